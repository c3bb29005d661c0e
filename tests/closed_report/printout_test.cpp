/*
 * Checks the printed form of the closed positions report. Most tests write accounts, build and
 * index the report tables, and then print by pressing P in the viewer, so the whole path from
 * account file to paper is run. The result is read back from LPT1.PRN, either in full or as the
 * short outline that makes page breaks easy to compare. The tables must be built and indexed
 * before printing, and a report that still exists must be discarded before another can be built.
 */
#include "closed_report/pages.h"
#include "closed_report/report_test.h"
#include "lib/print/printer.h"

namespace orv::test {
namespace {

using testing::Contains;
using testing::EndsWith;

class ReportPrintout : public ReportTest {
 protected:
  void print() {
    // The old printout goes first, so that the lines read afterwards come from this run alone.
    // Printing also ends the viewer, so one key is enough to reach the menu.
    files.remove("LPT1.PRN");
    script("p");
    EXPECT_EQ(start_report(), kToMenu);
  }

  // The printout in brief: "|" for a form feed, an account's code ("+" when continued), "S" or "L"
  // for a section, the number of its rows, and "=S", "=L", "=A" or "=P" for a total.
  std::string outline() const {
    // Case matters here: "SHORT-TERM" is the heading of a section and "Short-Term" the start of
    // its total. The line of a term's total does not count as "Account Total" as well, because the
    // words must stand first after the blanks.
    const std::pair<std::string_view, std::string_view> marks[] = {
        {"\f", "|"},         {"SHORT-TERM", "S"},     {"LONG-TERM", "L"}, {"Short-Term", "=S"},
        {"Long-Term", "=L"}, {"Account Total", "=A"}, {"PORTFOLIO", "=P"}};
    std::string text;
    int rows = 0;
    for (const std::string& line : printed_lines()) {
      // A row is a plain trade of type S whose ticker begins with T, so tests that use the outline
      // must name their tickers that way.
      if (line.starts_with("  S T")) {
        ++rows;
        continue;
      }
      // The count is written when a line of another sort follows. Rows at the very end would be
      // lost, but the closing form feed comes after them.
      if (rows > 0) text += ' ' + std::to_string(std::exchange(rows, 0));
      // Column 6 follows the two blanks, the three stars and one more blank. A single letter is
      // taken, so accounts should have codes of one letter.
      if (line.starts_with("  ***")) text += ' ' + line.substr(6, 1);
      if (line.ends_with("(continued)")) text += '+';
      for (const auto& [words, mark] : marks) {
        if (trim_left(line).starts_with(words)) text.append(" ").append(mark);
      }
    }
    // Drops the blank before the first mark. On a printout without marks the text is empty and
    // substr throws.
    return text.substr(1);
  }
};

TEST_F(ReportPrintout, HasEachAccountWithItsTermsAndTotals) {
  // In AB the legs, marked E, are left out of the totals, because their strategy already carries
  // the net: 600 - 150 = 450, and 152.50 + 450 + 1200 + 6 = 1808.50. YEAR, held from 06/30/98 to
  // 06/30/99, is long-term, while NEARLY, bought a day later, is short-term. The empty accounts A
  // and B stand under the term with which the next account begins.
  write_five_accounts();
  build_and_index();
  print();
  std::string text = "\n";
  for (const std::string& line : printed_lines()) text += line + '\n';
  EXPECT_EQ(text,
            "\n\33@"
            R"(
                                 VEK Orvandis
                        Closed Positions as of 06/30/99                Page 1


  *** A        Unused                   Nobody


  SHORT-TERM
                      date     date         sales                         gain/
  i symbol      qty acquired   sold         price       cost    fees      loss
                                       ========== ========== ======= ==========
      Short-Term Account Total               0.00       0.00    0.00       0.00

                                       ========== ========== ======= ==========
  Account Total                              0.00       0.00    0.00       0.00


  *** AB       Growth and Income Ho     Hale & Sons


  SHORT-TERM
                      date     date         sales                         gain/
  i symbol      qty acquired   sold         price       cost    fees      loss
  S BOLT         10 01/02/98 12/31/98      152.50     125.00    2.50      25.00
  P SPREAD        1 01/04/99 02/01/99      450.00     250.00   40.00     160.00
  E ACMAA         2                        600.00     350.00
  E ACMAB         1                        150.00     100.00
  S ACME        100 01/04/99 03/01/99     1200.00    1000.00   15.00     185.00
  S NEARLY        1 07/01/98 06/30/99        6.00       5.00    0.25       0.75
                                       ========== ========== ======= ==========
      Short-Term Account Total            1808.50    1380.00   57.75     370.75

  LONG-TERM
                      date     date         sales                         gain/
  i symbol      qty acquired   sold         price       cost    fees      loss
  M YEAR        200 06/30/98 06/30/99     3700.00    4000.00    0.00    -300.00
                                       ========== ========== ======= ==========
      Long-Term Account Total             3700.00    4000.00    0.00    -300.00

                                       ========== ========== ======= ==========
  Account Total                           5508.50    5380.00   57.75      70.75


  *** B        Dormant                  Nobody


  LONG-TERM
                      date     date         sales                         gain/
  i symbol      qty acquired   sold         price       cost    fees      loss
                                       ========== ========== ======= ==========
      Long-Term Account Total                0.00       0.00    0.00       0.00

                                       ========== ========== ======= ==========
  Account Total                              0.00       0.00    0.00       0.00
)"
            "\f"
            R"(
                                 VEK Orvandis
                        Closed Positions as of 06/30/99                Page 2


  *** C        Pension                  Orr Brothers


  LONG-TERM
                      date     date         sales                         gain/
  i symbol      qty acquired   sold         price       cost    fees      loss
  S OLD          50 03/01/95 05/03/99     5000.00    2000.00   30.00    2970.00
                                       ========== ========== ======= ==========
      Long-Term Account Total             5000.00    2000.00   30.00    2970.00

                                       ========== ========== ======= ==========
  Account Total                           5000.00    2000.00   30.00    2970.00


                                       ========== ========== ======= ==========
  PORTFOLIO TOTAL                        10508.50    7380.00   87.75    3040.75
)"
            "\f\n");
}

// A page has 58 lines, of which the three headers take 11. The totals take 2, 3 and 4.
TEST_F(ReportPrintout, BreaksItsPagesWhereABlockWouldNotFit) {
  struct Case {
    std::vector<std::pair<int, int>> accounts;  // The short- and long-term rows of A, B, ...
    std::string_view outline;
  };
  // With 38 rows, 11 + 38 + 2 + 3 + 4 = 58 just fits, and with 39 the portfolio total moves on. A
  // later section takes 4 lines and needs room for a row as well: 11 + 40 + 2 + 4 + 1 = 58 fits,
  // 41 rows do not. Another account takes 8 lines before its first row. An empty account stays
  // together with its totals as 13 lines: 11 + 29 + 5 + 13 = 58.
  const Case cases[] = {
      {{{38, 0}}, "A S 38 =S =A =P |"},
      {{{39, 0}}, "A S 39 =S =A | =P |"},
      {{{42, 0}}, "A S 42 =S =A | =P |"},
      {{{43, 0}}, "A S 43 =S | A+ S =A =P |"},
      {{{45, 0}}, "A S 45 =S | A+ S =A =P |"},
      {{{46, 0}}, "A S 46 | A+ S =S =A =P |"},
      {{{0, 95}}, "A L 47 | A+ L 47 | A+ L 1 =L =A =P |"},
      {{{40, 2}}, "A S 40 =S L 1 | A+ L 1 =L =A =P |"},
      {{{41, 2}}, "A S 41 =S | A+ L 2 =L =A =P |"},
      {{{46, 2}}, "A S 46 | =S L 2 =L =A =P |"},
      {{{47, 2}}, "A S 47 | =S L 2 =L =A =P |"},
      {{{33, 0}, {0, 1}}, "A S 33 =S =A B L 1 | B+ L =L =A =P |"},
      {{{34, 0}, {0, 1}}, "A S 34 =S =A | B L 1 =L =A =P |"},
      {{{29, 0}, {0, 0}, {1, 0}}, "A S 29 =S =A B S =S =A | C S 1 =S =A =P |"},
      {{{30, 0}, {0, 0}, {1, 0}}, "A S 30 =S =A | B S =S =A C S 1 =S =A =P |"},
  };
  for (const Case& each : cases) {
    // Accounts of an earlier case with more of them would otherwise stay and be printed too.
    std::filesystem::remove_all(files.path() / "ACCOUNTS");
    files.make_directory("ACCOUNTS");
    char code = 'A';
    for (const auto& [short_term, long_term] : each.accounts) {
      write_account({{code++}}, plain_trades(short_term, long_term));
    }
    // With a report at hand the program would open it instead of asking for the index builder, and
    // build_and_index would fail.
    closed_report::discard_report();
    build_and_index();
    print();
    EXPECT_EQ(outline(), each.outline);
  }
}

TEST_F(ReportPrintout, LegsOnANewPageStayInTheirStrategysTerm) {
  std::vector<Trade> trades = plain_trades(47);
  // The 47 rows fill the first page, 11 + 47 = 58, and the last of them becomes the strategy, so
  // its leg is the first row of the next page.
  trades.back().key = "2000*";
  // Bought in 1990, the leg would be long-term by its own dates, yet it is expected under the
  // short-term heading of its strategy.
  trades.push_back({"2000A", 'S', "TLEG", 1, 1, 1, 0, 0, on(1, 4, 1990), kReportDay});
  write_account({"A"}, trades);
  build_and_index();
  print();
  EXPECT_EQ(outline(), "A S 47 | A+ S 1 =S =A =P |");
}

TEST_F(ReportPrintout, GivesEachAccountAPageWhenTheSettingAsks) {
  write_account({"A"}, plain_trades(1));
  write_account({"B"});
  write_account({"C"}, plain_trades(0, 1));
  build_and_index();
  // A small n and a blank line ask for separate pages just as Y does; the capital N of "No" below
  // turns them off. The report is built once, so the setting must be read at each printing.
  for (const char* setting : {"Y", "n\r\n", "\r\n"}) {
    files.write("REPORTS/KDPAGEBK.IDX", setting);
    print();
    EXPECT_EQ(outline(), "A S 1 =S =A | B L =L =A | C L 1 =L =A | =P |");
  }
  files.write("REPORTS/KDPAGEBK.IDX", "No");
  print();
  EXPECT_EQ(outline(), "A S 1 =S =A B L =L =A C L 1 =L =A =P |");
}

TEST_F(ReportPrintout, EscapeEndsItWithoutTotals) {
  write_account({"A"}, plain_trades(5));
  build_and_index();
  // Escape arrives while the printing is under way, after three of the five rows. The page is
  // still ejected, and the report is kept because stopping is not damage.
  script(Key::CtrlP, WhileBusy{Key::Escape, 2});
  EXPECT_EQ(start_report(), kToMenu);
  EXPECT_EQ(outline(), "A S 3 |");
  EXPECT_TRUE(has_report());
}

TEST_F(ReportPrintout, EndsAtARowWhoseAccountHasNoTotals) {
  for (const char* code : {"A", "B", "C"}) write_account({code}, plain_trades(1));
  // AA sorts just after A, so the printout ends there. Z sorts after C, so B loses its row and
  // prints as an empty account, and the end comes after C.
  for (const auto& [code, expected] :
       {std::pair{"AA", "A S 1 =S =A |"}, {"Z", "A S 1 =S =A B S =S =A C S 1 =S =A |"}}) {
    ASSERT_EQ(start_report(), kToIndexBuilder);
    // A dBASE table has a header of 32 bytes, 32 for each field and one end byte, here with 12
    // fields. Skipping a record of 81 bytes and the deletion mark leads to the account code in the
    // second record. This comes before the indexing, so that the index agrees with the changed
    // code.
    files.patch("REPORTS/ORVCLSX.DBF", 13 * 32 + 1 + 81 + 1, code);
    dbase::Workspace db;
    ASSERT_EQ(closed_report::build_closed_position_indexes(db), Result::Ok);
    files.remove("LPT1.PRN");
    script("P", sees("NO SUCH RECORD - REPORTS\\ORVCLSH.DBF"), Key::Enter);
    // The report is discarded after the error, which lets the next turn of the loop build a new
    // one.
    EXPECT_EQ(start_report(), kToMenu);
    EXPECT_EQ(outline(), expected);
    EXPECT_FALSE(has_report());
  }
}

TEST_F(ReportPrintout, APageNumberOfFourDigitsStaysOnItsLine) {
  EXPECT_EQ(run_print_job([] {
              closed_report::ReportPages pages{"06/30/99", closed_report::Paging::PagePerAccount};
              // With a page for each account, a thousand empty accounts give a thousand pages
              // without any tables.
              for (int page = 1; page <= 1000; ++page) pages.print_empty_account({}, {});
            }),
            Result::Ok);
  // The number grows to the left: page 1000 has one blank less before "Page", so the line keeps
  // its width.
  EXPECT_THAT(printed_lines(), Contains(EndsWith("06/30/99                Page 999")));
  EXPECT_THAT(printed_lines(), Contains(EndsWith("06/30/99               Page 1000")));
}

}  // namespace
}  // namespace orv::test
