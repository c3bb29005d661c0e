/*
 * Checks the screen form of the closed positions report: what it shows, how the keys move through
 * it, and what happens when its tables are damaged. Each test builds the report and scripts keys
 * mixed with looks at the screen; start_report() then plays the script and gives the program
 * started next. A damaged report is discarded after its message, so a later start can build it
 * again, and the tests rely on this when they build repeatedly.
 */
#include "closed_report/report_programs.h"
#include "closed_report/report_test.h"

namespace orv::test {
namespace {

class ReportViewer : public ReportTest {
 protected:
  // Expects the account, the tickers at the top and the bottom, and the beeps since the last look.
  Action shows(std::string account, std::string top, std::string bottom, int beeps) {
    // The look runs later, in the middle of the script, so the expected values are copied. Rows 8
    // to 18 hold the trades, eleven at a time.
    return [=, this] {
      SCOPED_TRACE("look " + std::to_string(++looks_));
      EXPECT_EQ(text_at({3, 3}, 5), account);
      EXPECT_EQ(text_at({8, 5}, 8), top);
      EXPECT_EQ(text_at({18, 5}, 8), bottom);
      // Resets the beeps, so that each look counts those since the one before.
      EXPECT_EQ(std::exchange(terminal().bells, 0), beeps);
    };
  }

 private:
  int looks_ = 0;
};

TEST_F(ReportViewer, ShowsAnAccountInOrderOfTermAndSale) {
  write_five_accounts();
  build_and_index();
  // The report opens at account A, so one page down reaches AB. Its short-term trades come first,
  // by date of sale, with legs directly below their strategy, and the long-term trade follows
  // although it was sold on the same day as NEARLY.
  script(Key::PageDown, [] {
    EXPECT_EQ("\n" + screen_text(), R"(
                                 VEK Orvandis
╒══════════════════════ Close Positions as of 06/30/99 ════════════════════════╕
│                                                                              │
│  AB       Growth and Income Ho      Hale & Sons                              │
│                                                                              │
│                     date     date         sales                         gain/│
│h i symbol     qty acquired   sold         price       cost    fees      loss │
├──────────────────────────────────────────────────────────────────────────────┤
│S S BOLT        10 01/02/98 12/31/98      152.50     125.00    2.50      25.00│
│S P SPREAD       1 01/04/99 02/01/99      450.00     250.00   40.00     160.00│
│  E ACMAA        2                        600.00     350.00                   │
│  E ACMAB        1                        150.00     100.00                   │
│S S ACME       100 01/04/99 03/01/99     1200.00    1000.00   15.00     185.00│
│S S NEARLY       1 07/01/98 06/30/99        6.00       5.00    0.25       0.75│
│L M YEAR       200 06/30/98 06/30/99     3700.00    4000.00    0.00    -300.00│
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
├──────────────────────────────────────────────────────────────────────────────┤
│  Account Total                          5508.50    5380.00   57.75      70.75│
├──────────────────────────────────────────────────────────────────────────────┤
│  PORTFOLIO TOTAL                       10508.50    7380.00   87.75    3040.75│
╘══════════════════════════════════════════════════════════════════════════════╛
       Press Up/Down Arrow, PgUp, PgDn, P to print, G to generate report.
)");
  });
  script(Key::PageDown, sees({3, 3}, "B        Dormant                   Nobody   "),
         sees({20, 39}, "      0.00       0.00    0.00       0.00"), Key::Escape);
  EXPECT_EQ(start_report(), kToMenu);

  script(Key::Escape);
  // Started with X instead of T, the viewer ends without starting another program.
  EXPECT_EQ(start_report("X"), "");
}

TEST_F(ReportViewer, ScrollsWithinAnAccountAndPagesBetweenThem) {
  write_account({"A"});
  // Eleven trades fill the window exactly, so AB cannot scroll. B has 6 + 7 = 13 and can move down
  // by two.
  write_account({"AB"}, plain_trades(11));
  write_account({"B"}, plain_trades(6, 7));
  write_account({"C"}, plain_trades(1));
  write_account({"D"});
  build_and_index();
  using enum Key;
  // None of these six keys can do anything in the first account, so each gives one beep.
  script(shows("A", "", "", 0), Up, Down, PageUp, CtrlHome, "x", Break, shows("A", "", "", 6));
  script(PageDown, Down, Up, shows("AB", "T1", "T11", 2));
  // Two steps down reach T3 to T13, the end of B, and a third step beeps without moving.
  script(PageDown, Down, Down, shows("B", "T3", "T13", 0), Down, shows("B", "T3", "T13", 1));
  script(Up, Up, shows("B", "T1", "T11", 0), Up, Down, shows("B", "T2", "T12", 1));
  // Coming back to an account starts at its top again; B was left one row down.
  script(PageUp, PageDown, shows("B", "T1", "T11", 0));
  // CtrlEnd goes to the last account, where both keys for moving on beep.
  script(CtrlEnd, shows("D", "", "", 0), CtrlPageDown, PageDown, shows("D", "", "", 2));
  script(PageUp, shows("C", "T1", "", 0), CtrlPageUp, shows("A", "", "", 0), Escape);
  EXPECT_EQ(start_report(), kToMenu);
  EXPECT_FALSE(files.has("LPT1.PRN"));
}

TEST_F(ReportViewer, GBuildsTheReportAgain) {
  write_five_accounts();
  build_and_index();
  script("G");
  // The mode letter is handed on to the program that builds the index.
  EXPECT_EQ(start_report("X"), "ORVMOD6E.EXE X 868");
}

TEST_F(ReportViewer, GSaysWhenTheAccountListIsGone) {
  write_five_accounts();
  build_and_index();
  files.remove("ACCOUNTS/ACCLIST.DAT");
  script("G", sees_message(closed_report::message::kNoAccountList), Key::Enter);
  EXPECT_EQ(start_report(), kToMenu);
  EXPECT_THAT(files.lines("COMM.ER"), ElementsAre("Reports:  06/30/99 Account List not found"));
}

TEST_F(ReportViewer, AnAmountTooWideForItsColumnPassesForNoOther) {
  // The columns are ten wide, for fees seven. 12345678.25 needs eleven places and loses its
  // fraction, as does 12345.50, which is cut and not rounded. Amounts whose whole part does not
  // fit become stars. With a single trade, the row and both totals show the same.
  write_account({"A"}, {{"1000 ", 'S', "WIDE", 1, 12345678.25, 98765432101, 12345.5, -1234567890}});
  build_and_index();
  const std::string amounts = "**********   12345678   12345 **********│";
  script(sees({8, 39}, amounts), sees({20, 39}, amounts), sees({22, 39}, amounts), Key::Escape);
  start_report();
}

TEST_F(ReportViewer, TheNextStartRebuildsWhatCannotBeRead) {
  write_five_accounts();
  const auto spoil = [&](const char* name, std::size_t at, const char* bytes) {
    // The damage is done after the report is built, so the arguments are copied into the action.
    return [=, this] { files.patch(std::string{"REPORTS/"} + name, at, bytes); };
  };
  // In a dBASE file, byte 4 begins the number of records, here made larger than the table, and 4 *
  // 32 is the name of the fourth field. With 11 fields the header ends after 12 * 32 + 1 bytes, so
  // the last case changes the first character of the first record's account, which then disagrees
  // with the index.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { files.remove("REPORTS/ORVCLSH.NDX"); }, "FILE OPEN ERROR - REPORTS\\ORVCLSH.NDX"},
      {[&] { files.write("REPORTS/ORVCLSX.NDX", ""); }, "FILE OPEN ERROR - REPORTS\\ORVCLSX.NDX"},
      {spoil("ORVCLSX.DBF", 4, "\x7F"), "FILE OPEN ERROR - REPORTS\\ORVCLSX.DBF"},
      {spoil("ORVCLSH.DBF", 4 * 32, "OTHER"), "FILE OPEN ERROR - REPORTS\\ORVCLSH.DBF"},
      {spoil("CORVCLS.DBF", 0, "?"), "FILE OPEN ERROR - REPORTS\\CORVCLS.DBF"},
      {spoil("ORVCLSH.DBF", 12 * 32 + 2, "Z"), "INDEX DOES NOT FIT ITS TABLE"}};
  for (const auto& [damage, title] : cases) {
    build_and_index();
    damage();
    script(sees(title), Key::Enter);
    EXPECT_EQ(start_report(), kToMenu);
    // The discarded report is also what lets the next case build from the start.
    EXPECT_FALSE(has_report()) << title;
  }
}

TEST_F(ReportViewer, DamageMetOnALaterPageEndsItToo) {
  write_five_accounts();
  build_and_index();
  // One record of 142 bytes further on than in the test above, so account A still shows and the
  // damage is met at the second account.
  files.patch("REPORTS/ORVCLSH.DBF", 12 * 32 + 2 + 142, "Z");
  script(shows("A", "", "", 0), Key::PageDown, sees("INDEX DOES NOT FIT ITS TABLE"), Key::Enter);
  EXPECT_EQ(start_report(), kToMenu);
  EXPECT_FALSE(has_report());
}

TEST_F(ReportViewer, AnEmptyTableIsBuiltAgainWithoutAMessage) {
  write_five_accounts();
  // Four zero bytes for the number of records. A plain literal would end at its first zero.
  const std::string no_records(4, '\0');
  build_and_index();
  files.patch("REPORTS/ORVCLSX.DBF", 4, no_records);
  // The start inside must itself ask for the index builder, so the empty table is noticed and
  // replaced without a box. An empty CORVCLS.DBF below instead leads to the menu, with the report
  // discarded.
  build_and_index();

  files.patch("REPORTS/CORVCLS.DBF", 4, no_records);
  EXPECT_EQ(start_report(), kToMenu);
  EXPECT_FALSE(has_report());
}

}  // namespace
}  // namespace orv::test
