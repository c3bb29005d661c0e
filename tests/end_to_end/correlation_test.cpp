/*
 * Runs the correlation programs from the menu over a small market and compares what they show with
 * values that the tests work out through expected and expected_pair_lines. The pairs report reads
 * the file that the analysis of all stocks wrote just before, so the two have to run in this
 * order.
 */
#include "correlation/small_market.h"
#include "end_to_end/menu_session.h"
#include "sample/help_texts.h"

namespace orv::test {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;

class CorrelationProgram : public SmallMarket {
 protected:
  CorrelationProgram() { EXPECT_EQ(sample::write_help_files(), Result::Ok); }
};

TEST_F(CorrelationProgram, AnalysesPrintsAndReturnsToTheMenu) {
  MenuSession session{files};
  session.choose("Stock to All Stocks");
  // An unknown name is refused and asked for again. The second answer shows that a leading blank
  // and small letters are accepted.
  session.type("oil\r");
  EXPECT_THAT(session.screen(), HasSubstr("Not a Stock"));
  session.type(" acme\r" + kDaily.keys);

  // The line is used as a regular expression, in which \" +\" stands for any run of blanks.
  const std::string line =
      std::to_string(expected("ACME", "BOLT", kDaily)) + " +BOLT +Name of BOLT";
  EXPECT_THAT(session.row(1), HasSubstr("Stock to All Stocks (12/28/99 - 01/14/00)"));
  EXPECT_THAT(session.screen(), ContainsRegex(line));
  session.press("C-p");
  EXPECT_THAT(session.row(10), HasSubstr("Starting date                12/28/99"));
  EXPECT_THAT(printed_lines(), Contains(ContainsRegex(line)));

  session.press("Escape");
  EXPECT_EQ(session.highlighted_entry(), "Stock to All Stocks");
  session.leave_and_expect_a_clean_end();
}

TEST_F(CorrelationProgram, WritesThePairsAndShowsARangeOfThem) {
  MenuSession session{files};
  session.choose("All Stocks to All Stocks");
  session.type("pairs.txt\r" + kWeekly.keys);
  EXPECT_EQ(session.highlighted_entry(), "All Stocks to All Stocks");

  session.choose("Pairs File Report");
  session.type("\rout.txt\r\r0\r");
  const std::string screen = session.screen();
  EXPECT_THAT(screen, HasSubstr("Data Range (0 - 1000)"));
  for (const std::string& line : expected_pair_lines(kStocks, kWeekly)) {
    // With 0 as the lower bound a line with a minus sign must be absent and each other line
    // present, so one comparison checks both.
    EXPECT_EQ(screen.find(line) != screen.npos, line.find('-') == line.npos) << line;
  }
  session.press("Escape");
  EXPECT_EQ(session.highlighted_entry(), "Pairs File Report");
  session.leave_and_expect_a_clean_end();
}

}  // namespace
}  // namespace orv::test
