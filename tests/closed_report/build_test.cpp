/*
 * Runs the report program on small sets of accounts and checks the three tables it writes, its
 * progress display and the program it starts next. A good build goes on to the index builder; a
 * build that is stopped, fails or finds nothing goes back to the menu and leaves no report. Tables
 * are read as raw bytes, so their layout is checked as well as their values. Tests that build more
 * than once discard the report in between, as a finished one would be used again.
 */
#include <tuple>

#include "closed_report/report_programs.h"
#include "closed_report/report_test.h"
#include "portfolio/account.h"

namespace orv::test {
namespace {

namespace message = closed_report::message;

class ReportBuild : public ReportTest {
 protected:
  // The records of a table, from the file's own bytes.
  std::vector<std::string> records(const std::string& table) const {
    const std::string file = files.read("REPORTS/" + table);
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    // A dBASE header holds the number of records at byte 4, its own length at byte 8 and the
    // length of a record at byte 10.
    const std::size_t header = get_u16(bytes, 8);
    const std::size_t length = get_u16(bytes, 10);
    std::vector<std::string> rows;
    for (std::size_t n = 0; n < get_u32(bytes, 4); ++n) {
      // The first byte of a record is its deletion mark, a space while the record is live, which
      // is why the expected rows begin with one.
      rows.push_back(file.substr(header + n * length, length));
    }
    return rows;
  }

  void expect_no_report() {
    EXPECT_EQ(start_report(), kToMenu);
    EXPECT_FALSE(has_report());
  }
};

TEST_F(ReportBuild, StoresTheSalesUpToTheReportDayAndTheirSums) {
  write_five_accounts();
  EXPECT_EQ(start_report(), kToIndexBuilder);
  // After the account, A marks a short-term sale and B a long-term one, so that sorting puts the
  // short-term sales first. The legs have the sale date of their strategy, with no purchase date,
  // fees or gain.
  EXPECT_THAT(
      records("ORVCLSX.DBF"),
      ElementsAre(
          " AB   ASSACME      10001/04/9903/01/99     1200.00     1000.00  15.00      185.00",
          " AB   ASSBOLT       1001/02/9812/31/98      152.50      125.00   2.50       25.00",
          " AB   BLMYEAR      20006/30/9806/30/99     3700.00     4000.00   0.00     -300.00",
          " AB   ASPSPREAD      101/04/9902/01/99      450.00      250.00  40.00      160.00",
          " AB   AXEACMAA       2        02/01/99      600.00      350.00                   ",
          " AB   AXEACMAB       1        02/01/99      150.00      100.00                   ",
          " AB   ASSNEARLY      107/01/9806/30/99        6.00        5.00   0.25        0.75",
          " C    BLSOLD        5003/01/9505/03/99     5000.00     2000.00  30.00     2970.00"));
  const auto accounts = records("ORVCLSH.DBF");
  // Stops here if the count is wrong, since accounts[1] would then be out of range.
  ASSERT_EQ(accounts.size(), 5);
  // The title is cut to the 20 characters of its field. Short-term sums come first, then long-term
  // ones.
  EXPECT_EQ(accounts[1],
            " AB   Growth and Income HoHale & Sons         "
            "     1808.50     1380.00       57.75      370.75"
            "     3700.00     4000.00        0.00     -300.00");
  // The 750.00 of the two legs isn't in these sales; with it they would be 11258.50.
  EXPECT_THAT(records("CORVCLS.DBF"),
              ElementsAre(" 19990630    10508.50     7380.00       87.75     3040.75"));
}

TEST_F(ReportBuild, ShowsItsProgress) {
  write_five_accounts();
  start_report();
  const std::pair<int, std::string_view> rows[] = {
      {0, "                                 VEK Orvandis"},
      {1, "╒═════════╤════════════ Generating Close Positon Report ═══════════════════════╕"},
      {2, "│ account │    ticker   │      sales         cost          fees     gain/loss  │"},
      {3, "├─────────┼─────────────┼──────────────────────────────────────────────────────┤"},
      {5, "│ A       │             │                                                      │"},
      {6, "│ AB      │ ACME        │    1200.00      1000.00         15.00        185.00  │"},
      {10, "│         │    ACMAA    │     600.00       350.00                              │"},
      {14, "│ B       │             │                                                      │"},
      {23, "╘═════════╧═════════════╧══════════════════════════════════════════════════════╛"}};
  for (const auto& [row, text] : rows) EXPECT_EQ(row_text(row), text);

  write_account({"E"}, plain_trades(30));
  closed_report::discard_report();
  start_report();
  EXPECT_EQ(text_at({4, 0}, 25), "│         │ T13         │");
  EXPECT_EQ(text_at({21, 0}, 25), "│         │ T30         │");
  EXPECT_EQ(text_at({22, 0}, 25), "│         │             │");
}

TEST_F(ReportBuild, StartsTheIndexBuilderInEitherModeAndTheMenuOnlyForT) {
  write_five_accounts();
  EXPECT_EQ(start_report("X"), "ORVMOD6E.EXE X 868");

  // Without the index builder, mode T still has the menu to return to, while X simply ends.
  files.remove("ORVMOD6E.EXE");
  for (const auto& [mode, next] : {std::pair{"T", "ORV.EXE T 868"}, {"X", ""}}) {
    closed_report::discard_report();
    script(sees("Function not installed."), Key::Enter);
    EXPECT_EQ(start_report(mode), next);
  }
}

TEST_F(ReportBuild, RefusesAnotherFunctionCode) {
  const std::string_view arguments[] = {"T", "869"};
  EXPECT_EQ(run_to_end([&] { closed_report::report_main(arguments); }).started, "");
  EXPECT_EQ(terminal().output, "Please type CORV <CR> to Start VEK Orvandis\n");
}

TEST_F(ReportBuild, EscapeStopsItAfterAnyRowOrAccount) {
  write_five_accounts();
  // There is one poll for each of the six sales, legs not counted, and one for each of the five
  // accounts. Escape is tried at every one of them.
  for (int polls = 0; polls < 6 + 5; ++polls) {
    script(WhileBusy{Key::Escape, polls});
    expect_no_report();
  }
  // The last Escape came after all five accounts had been written, and even then there was no
  // report.
  EXPECT_EQ(records("ORVCLSH.DBF").size(), 5);
  // Another key at the same moment doesn't stop the build.
  script(WhileBusy{Key::Space});
  EXPECT_EQ(start_report(), kToIndexBuilder);
}

TEST_F(ReportBuild, SaysWhenThereIsNothingToReport) {
  script(sees_message(message::kNoAccountList), Key::Enter);
  expect_no_report();

  // A list without accounts, as a lookup leaves it when there was none.
  std::ignore = portfolio::find_account(0, "A");
  // An empty list gets a different message from a missing one.
  script(sees_message(message::kNothingToReport), Key::Enter);
  expect_no_report();
  // Both messages were really shown; a script left over would mean that one was skipped.
  EXPECT_TRUE(terminal().script_is_done());

  write_account({"A"});
  script(sees_message(message::kNothingToReport), Key::Enter);
  expect_no_report();
  EXPECT_THAT(files.lines("COMM.ER"),
              ElementsAre("Reports:  06/30/99 Account List not found",
                          "Reports:  06/30/99 No data for Close Positions Report",
                          "Reports:  06/30/99 No data for Close Positions Report"));
}

TEST_F(ReportBuild, NeedsNoPriceFiles) {
  // The amounts come from the accounts alone, so the market's closes aren't needed.
  files.remove("STOCKS/SPX.DTA");
  write_five_accounts();
  ASSERT_EQ(start_report(), kToIndexBuilder);
  EXPECT_THAT(records("CORVCLS.DBF"), ElementsAre(HasSubstr("10508.50")));
}

TEST_F(ReportBuild, RemovesTheOldIndexesEvenWhenItGetsNoFurther) {
  write_five_accounts();
  build_and_index();
  // G asks for a new report in place of the finished one. With no free space the build ends at a
  // warning, but the old indexes have to be gone by then, as they wouldn't fit tables written
  // later.
  script("g", sees(" WARNING "), Key::Enter);
  EXPECT_EQ(start(closed_report::report_main, "T", [&] { disk().pretended_free_space['C'] = 0; }),
            kToMenu);
  EXPECT_FALSE(has_report());
  EXPECT_FALSE(files.has("REPORTS/ORVCLSH.NDX"));
  EXPECT_FALSE(files.has("REPORTS/ORVCLSX.NDX"));
}

TEST_F(ReportBuild, AnAccountFileThatDoesNotOpenCountsAsEmpty) {
  write_five_accounts();
  files.write("ACCOUNTS/CLSAB.IDX", "damaged");
  script(sees("FILE OPEN ERROR - ACCOUNTS\\CLSAB"), Key::Enter);
  EXPECT_EQ(start_report(), kToIndexBuilder);
  // Only account C is left in the sums: 10508.50 less the 5508.50 of AB.
  EXPECT_THAT(records("CORVCLS.DBF"), ElementsAre(HasSubstr("5000.00     2000.00")));
}

TEST_F(ReportBuild, DamagedAccountsGiveNoReport) {
  write_five_accounts();
  // The index stays whole and still points to the lost records. Position records have 108 bytes,
  // so five of them end after ACMAA; account records have 128, so three of them leave out C and D.
  // Unlike a file that doesn't open, one that breaks off while being read ends the build.
  const std::pair<std::string, std::size_t> cut_files[] = {
      {"CLSAB.DAT", 2 * 108},  // After two transactions.
      {"CLSAB.DAT", 5 * 108},  // Between a strategy's legs.
      {"ACCLIST.DAT", 3 * 128}};
  for (const auto& [name, size] : cut_files) {
    SCOPED_TRACE(name);
    const std::string whole = files.read("ACCOUNTS/" + name);
    files.write("ACCOUNTS/" + name, whole.substr(0, size));
    script(sees("ERROR - ACCOUNTS\\" + name.substr(0, 5)), Key::Enter);
    expect_no_report();
    // Restored so that the next case has a single damaged file.
    files.write("ACCOUNTS/" + name, whole);
  }

  files.write("ACCOUNTS/ACCLIST.IDX", "damaged");
  script(sees("FILE OPEN ERROR"), Key::Enter, sees_message(message::kNothingToReport), Key::Enter);
  expect_no_report();
}

TEST_F(ReportBuild, AnAmountTooWideForItsFieldFailsIt) {
  // Each sale fits; the sum of all accounts doesn't.
  write_account({"A"}, {{"1000 ", 'S', "HUGE", 1, 1, 6e11}});
  write_account({"B"}, {{"1000 ", 'S', "HUGE", 1, 1, 6e11}});
  script(sees("NUMBER TOO WIDE FOR ITS FIELD - REPORTS\\CORVCLS.DBF"), Key::Enter);
  expect_no_report();

  // Replaces the sale of A under the same key. Fees have seven places and 10000000 needs eight, so
  // this already fails in the table of sales.
  write_account({"A"}, {{"1000 ", 'S', "FEES", 1, 1, 1, 1e7}});
  script(sees("NUMBER TOO WIDE FOR ITS FIELD - REPORTS\\ORVCLSX.DBF"), Key::Enter);
  expect_no_report();
}

TEST_F(ReportBuild, NoFailingWriteGivesAWrongReportOrHarmsTheAccounts) {
  write_five_accounts();
  write_account({"E"}, plain_trades(1500));
  start_report();
  // The tables of an undisturbed build, as the standard for each later one.
  const auto sound_tables = contents_of("REPORTS");

  int failed_builds = 0;
  check_each_failing_write(closed_report::report_main, closed_report::discard_report,
                           [&](std::string_view started) {
                             // An account file that cannot be stamped with the date is still read.
                             if (started == kToMenu) {
                               ++failed_builds;
                               // The failed build must leave the accounts readable, so the next
                               // start succeeds without any repair.
                               EXPECT_EQ(start_report(), kToIndexBuilder);
                             }
                             // A build that went on in spite of a failure has to match the
                             // standard just as a repeated one does.
                             EXPECT_TRUE(contents_of("REPORTS") == sound_tables);
                           });
  // Without this the test would also pass if no write had ever made a build fail.
  EXPECT_GT(failed_builds, 0);
}

}  // namespace
}  // namespace orv::test
