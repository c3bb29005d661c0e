/*
 * Runs the index builder as one link in a chain of programs: the report program writes its tables
 * and starts it, it indexes them, and it starts the report program again to show the result. The
 * tests call each program in turn and compare the command line it leaves for the next one. They
 * also read the indexes back, and check which files remain after a refusal or a failure.
 */
#include "closed_index/index_builder.h"

#include "closed_report/report_test.h"

namespace orv::test {
namespace {

using closed_index::index_builder_main;

class IndexBuilder : public ReportTest {
 protected:
  static constexpr std::string_view kToReport = "ORVMOD6D.EXE T 868";

  IndexBuilder() { write_five_accounts(); }

  std::string key_expression(const std::string& index) const {
    // The key expression of an NDX file starts at byte 24 and ends at a NUL; going through c_str
    // cuts off the rest of the file.
    return files.read("REPORTS/" + index).substr(24).c_str();
  }
};

TEST_F(IndexBuilder, OrdersTheSalesByDateInEveryDateOrder) {
  struct Case {
    DateFormat format;
    std::string_view starts;  // Of the year, the month and the day.
    std::string report_date;
  };
  const Case cases[] = {
      {{{'M', 'D', 'Y'}, '/'}, "714", "06/30/99"}, {{{'D', 'M', 'Y'}, '.'}, "741", "30.06.99"},
      {{{'Y', 'M', 'D'}, '-'}, "147", "99-06-30"}, {{{'Y', 'D', 'M'}, '/'}, "174", "99/30/06"},
      {{{'M', 'Y', 'D'}, '/'}, "417", "06/99/30"}, {{{'D', 'Y', 'M'}, '/'}, "471", "30/99/06"}};
  for (const auto& [format, starts, report_date] : cases) {
    write_bare_market(format);
    // A finished report would be shown as it is, so it has to go before the tables are built with
    // the new date format.
    closed_report::discard_report();
    ASSERT_EQ(start_report(), kToIndexBuilder);
    ASSERT_EQ(start(index_builder_main), kToReport);

    std::string expected = "TRX_ACCT+ORDER";
    // SUBSTR counts from 1. In 06/30/99 the year is at 7, the month at 1 and the day at 4, so
    // "714" sorts by year, then month, then day.
    for (const char place : starts) expected += std::string{"+SUBSTR(SOLD_DATE,"} + place + ",2)";
    EXPECT_EQ(key_expression("ORVCLSX.NDX"), expected);
    EXPECT_EQ(key_expression("ORVCLSH.NDX"), "ACCOUNT");
    // The table itself begins with ACME. By date, BOLT of 12/31/98 comes first; the two rows after
    // SPREAD are its legs.
    script(sees("as of " + report_date), Key::PageDown, sees({8, 5}, "BOLT"),
           sees({9, 5}, "SPREAD"), sees({12, 5}, "ACME"), sees({13, 5}, "NEARLY"), Key::Escape);
    start_report();
  }
}

TEST_F(IndexBuilder, GoesBackToTheMenuOnlyForT) {
  start_report();
  EXPECT_EQ(start(index_builder_main, "X"), "ORVMOD6D.EXE X 868");
  files.remove("ORVMOD6D.EXE");
  // One Enter for each of the two starts below, as both find the program missing.
  script(sees("Function not installed."), Key::Enter, Key::Enter);
  EXPECT_EQ(start(index_builder_main, "X"), "");
  EXPECT_EQ(start(index_builder_main, "T"), kToMenu);
}

TEST_F(IndexBuilder, RefusesWrongArgumentsAndTouchesNothing) {
  start_report();
  const std::vector<std::vector<std::string_view>> cases = {{"T", "869"}, {"Q", "868"}, {"X"}};
  for (const auto& arguments : cases) {
    restart();
    const Ending ending = run_to_end([&] { index_builder_main(arguments); });
    EXPECT_EQ(ending.started, "") << arguments[0];
    EXPECT_EQ(ending.exit_code, 0);
    // Taking the output empties it, so that the next case doesn't see this one's line.
    EXPECT_EQ(std::exchange(terminal().output, {}),
              "Please type CORV <CR> to Start VEK Orvandis\n");
    EXPECT_FALSE(files.has("REPORTS/ORVCLSH.NDX"));
    EXPECT_TRUE(has_report());
  }
}

TEST_F(IndexBuilder, StopsAtTheFirstMissingTable) {
  for (const std::string table : {"ORVCLSH.DBF", "ORVCLSX.DBF"}) {
    start_report();
    files.remove("REPORTS/" + table);
    script(sees("FILE OPEN ERROR - REPORTS\\" + table), Key::Enter);
    EXPECT_EQ(start(index_builder_main), kToMenu);
    // The accounts are indexed before the sales, so their index exists just when the sales table
    // is the one missing.
    EXPECT_EQ(files.has("REPORTS/ORVCLSH.NDX"), table == "ORVCLSX.DBF");
    EXPECT_FALSE(files.has("REPORTS/ORVCLSX.NDX"));
  }
}

TEST_F(IndexBuilder, AfterAnyFailingWriteTheNextStartBuildsAgain) {
  // Enough sales to spread the index over many writes, each of which gets its turn to fail.
  write_account({"E"}, plain_trades(1500));
  const auto build = [&] {
    closed_report::discard_report();
    start_report();
  };
  check_each_failing_write(index_builder_main, build, [&](std::string_view started) {
    EXPECT_EQ(started, kToMenu);
    // An index is completed by the last write of all, so the second is never whole.
    dbase::Workspace db;
    ASSERT_NE(db.table_open("REPORTS\\ORVCLSX.DBF"), dbase::kNoHandle);
    EXPECT_EQ(db.index_open("REPORTS\\ORVCLSX.NDX"), dbase::kNoHandle);
    // A broken index must count as no index; otherwise the report would be shown from it.
    EXPECT_EQ(start_report(), kToIndexBuilder);
  });
}

}  // namespace
}  // namespace orv::test
