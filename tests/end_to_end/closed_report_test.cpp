/*
 * Runs the closed positions report in a terminal, from the menu and by itself, over five written
 * accounts, and checks its totals, its regeneration and where it returns to.
 */
#include "closed_report/books.h"
#include "end_to_end/menu_session.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ReportChain : public MachineTest {
 protected:
  ReportChain() {
    write_bare_market();
    write_five_accounts();
  }
};

TEST_F(ReportChain, BuildsIndexesShowsRegeneratesPrintsAndReturnsToTheMenu) {
  MenuSession session{files};
  session.choose("Closed Positions Report");
  EXPECT_THAT(session.row(22), HasSubstr("10508.50    7380.00   87.75    3040.75"));
  session.press("NPage");
  EXPECT_THAT(session.row(20), HasSubstr("5508.50    5380.00   57.75      70.75"));

  // The account is written while the report is open, so it appears only after g. Its twelve trades
  // add 36.00 to the sales, 24.00 to the cost and nothing to the fees, hence 12.00 to the profit:
  // 3040.75 becomes 3052.75.
  write_account({"E", "Latest"}, plain_trades(12));
  session.press({"g", "C-End", "Down"});
  EXPECT_THAT(session.row(3), HasSubstr("Latest"));
  EXPECT_THAT(session.row(18), HasSubstr("T12"));
  EXPECT_THAT(session.row(22), HasSubstr("10544.50    7404.00   87.75    3052.75"));

  session.press("p");
  EXPECT_EQ(session.highlighted_entry(), "Closed Positions Report");
  EXPECT_THAT(printed_lines(), Contains(HasSubstr("10544.50    7404.00   87.75    3052.75")));
  session.leave_and_expect_a_clean_end();
}

TEST_F(ReportChain, EndsWithoutTheMenuInModeX) {
  TmuxSession session{with_programs(files), "./ORVMOD6D.EXE X 868"};
  EXPECT_THAT(session.row(1), HasSubstr(" Close Positions as of 06/30/99 "));
  session.press("Escape");
  EXPECT_EQ(session.wait_for_exit(), 0);
  EXPECT_TRUE(session.terminal_is_restored());
}

}  // namespace
}  // namespace orv::test
