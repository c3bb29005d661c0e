#include "correlation/small_market.h"
#include "end_to_end/programs.h"
#include "sample/help_texts.h"
#include "support/tmux_session.h"

namespace orv::test {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;

class CorrelationProgram : public SmallMarket {
 protected:
  CorrelationProgram() {
    EXPECT_EQ(sample::write_help_files(), Result::Ok);
    install_programs(files, {"ORVCORR.EXE"});
  }
};

TEST_F(CorrelationProgram, AnalysesPrintsAndReturnsToTheMenu) {
  TmuxSession session{files.path(), "./ORVCORR.EXE T 1650"};
  session.type("oil\r");
  EXPECT_THAT(session.screen(), HasSubstr("Not a Stock"));
  session.type(" acme\r" + kDaily.keys);

  const std::string line =
      std::to_string(expected("ACME", "BOLT", kDaily)) + " +BOLT +Name of BOLT";
  EXPECT_THAT(session.row(1), HasSubstr("Stock to All Stocks (12/28/99 - 01/14/00)"));
  EXPECT_THAT(session.screen(), ContainsRegex(line));
  session.press("C-p");
  EXPECT_THAT(session.row(10), HasSubstr("Starting date                12/28/99"));
  EXPECT_THAT(printed_lines(), Contains(ContainsRegex(line)));

  session.press("Escape");
  EXPECT_EQ(session.wait_for_exit(), 0);
  EXPECT_EQ(files.read("MENU.TXT"), "T 1650\n");
  EXPECT_TRUE(session.terminal_is_restored());
}

TEST_F(CorrelationProgram, WritesThePairsAndShowsARangeOfThem) {
  TmuxSession pairs{files.path(), "./ORVCORR.EXE T 1652"};
  pairs.type("pairs.txt\r" + kWeekly.keys);
  EXPECT_EQ(pairs.wait_for_exit(), 0);

  TmuxSession report{files.path(), "./ORVCORR.EXE X 1653"};
  report.type("\rout.txt\r\r0\r");
  const std::string screen = report.screen();
  EXPECT_THAT(screen, HasSubstr("Data Range (0 - 1000)"));
  for (const std::string& line : expected_pair_lines(kStocks, kWeekly)) {
    EXPECT_EQ(screen.find(line) != screen.npos, line.find('-') == line.npos) << line;
  }
  report.press("Escape");
  EXPECT_EQ(report.wait_for_exit(), 0);
  EXPECT_EQ(files.read("MENU.TXT"), "X 1653\n");
}

}  // namespace
}  // namespace orv::test
