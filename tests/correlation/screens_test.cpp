/*
 * Checks the correlation screens and printouts character by character. Tests fill an analysis
 * table or a rank table by hand, or build one from damaged files, then call the display function
 * directly and read back the screen or the printed lines. The fixture's request supplies the
 * headings, and tests change its kind or ticker where they need another layout. Keys must be
 * queued before the display call, which consumes them.
 */
#include "correlation/analysis_table.h"
#include "correlation/coefficients.h"
#include "correlation/pairs_file.h"
#include "correlation/result_screens.h"
#include "correlation/small_market.h"

namespace orv::test {
namespace {

using namespace correlation;
using testing::ElementsAre;
using testing::StartsWith;

class Screens : public SmallMarket {
 protected:
  // The report of series named "T" and a number from 100 on, with these coefficients.
  void show_report(const std::vector<int>& coefficients) {
    AnalysisTable table;
    ASSERT_EQ(create_analysis_database(table), Result::Ok);
    ASSERT_EQ(open_analysis_index(table, AnalysisFile::ByCoefficient), Result::Ok);
    int number = 100;
    for (const int coefficient : coefficients) {
      table.db.record_clear();
      // 'T' + std::to_string() joins strings, so the first coefficient belongs to T100, the second
      // to T101.
      table.db.field_put_string(table.fields.ticker, 'T' + std::to_string(number++));
      table.db.field_put_string(table.fields.description, "A description of thirty-two long");
      // The first record of each series has no coefficient. The buffer is not cleared before the
      // second append, which therefore repeats the ticker and description; a report must list the
      // series once, from that second record.
      ASSERT_EQ(table.db.record_append(), Result::Ok);
      table.db.field_put_int(table.fields.coefficient, coefficient);
      ASSERT_EQ(table.db.record_append(), Result::Ok);
    }
    show_correlation_report(table, request);
  }

  static std::string spaces(std::size_t count) { return std::string(count, ' '); }

  // The description has 32 characters, so the narrower places on the screen have to cut it.
  Request request{Kind::SectorToAllGroups,
                  {on(12, 28, 1999), on(1, 14, 2000), Period::Weekly},
                  {"ENRGY", "Energy and all that goes with it"}};
};

TEST_F(Screens, ShowTheRequestAndTheSeriesWhileBuilding) {
  // The dates are still expected as month/day/year, so this setting must not reach the status
  // screen.
  parameters().date_format = {{'D', 'M', 'Y'}, '.'};
  add({.ticker = "ENRGY", .name = "Energy and all that goes with it", .kind = GroupType::Sector});
  // A missing file and an empty one differ: GAS is reported as ignored and the build goes on to
  // OIL, while RAIL ends it with IoError.
  files.remove("GROUPS/GAS.IDD");
  files.write("GROUPS/RAIL.IDD", "");
  script(sees("FILE OPEN ERROR"), " ");
  SeriesBuild build{request};
  show_analysis_status(request);
  show_status(request.kind, status::kBuilding);
  EXPECT_EQ(build_analysis_series(build), Result::IoError);

  std::vector<std::string> rows;
  for (int row = 2; row <= 13; ++row) rows.push_back(text_at({row, 2}, 77));
  EXPECT_THAT(
      rows,
      ElementsAre("Status:    Building Data Base", StartsWith("───"),
                  "Request:   From date:  12/28/99       Sector:  ENRGY",
                  "           To date:    01/14/00                Energy and all that goes with",
                  "           Period:     Weekly", StartsWith("───"), "ticker      name",
                  "ENRGY       Energy and all that goes with it", "",
                  "GAS         Insufficient data for analysis - Ignored", "OIL         Name of OIL",
                  "RAIL"));
  // Row 13 is RAIL, the series in hand when the build stopped, so its name still blinks and has no
  // description.
  EXPECT_EQ(colours_at({2, 13}), colours().normal.blinking());
}

TEST_F(Screens, ScrollToTheLatestPairs) {
  RankTable ranked;
  // Equal ranks in all twenty series make every coefficient 1000; only the order of the pairs
  // matters here.
  for (char letter = 'A'; letter <= 'T'; ++letter) ranked.push_back({letter + spaces(7), {1, 2}});
  request = {Kind::AllPairs, request.timeframe, {"PAIRS.TXT"}};
  show_analysis_status(request);
  script(WhileBusy{Key::Escape, 1});
  EXPECT_EQ(write_all_pairs_file(ranked, request), Result::Failed);

  EXPECT_EQ(text_at({4, 40}, 39), "Output file:  PAIRS.TXT");
  EXPECT_EQ(text_at({8, 2}, 77), "  tickers      coefficient");
  // Rows 9 to 22 hold 14 pairs, so the last ones, B with G to B with T, remain after scrolling.
  EXPECT_EQ(text_at({9, 2}, 77), "B         G           1000");
  EXPECT_EQ(text_at({22, 2}, 77), "B         T           1000");
  // A is paired with the 19 letters after it and B with 18. Escape thus stops the work after a
  // whole series, not in the middle of one.
  EXPECT_EQ(pair_lines().size(), 19U + 18);
}

TEST_F(Screens, ListTheHighestOnTheLeftAndTheLowestOnTheRight) {
  // Enter, Down and x must neither close the report nor print it.
  script(Key::Enter, Key::Down, "x", Key::Escape);
  show_report({0, -1000, 1000, -1, 37});
  std::vector<std::string> rows;
  for (const int row : {1, 2, 3, 4, 5, 6, 7, 23, 24}) rows.push_back(row_text(row));
  // The left side runs down from 1000 and includes 0; the right side runs up from -1000 to -1.
  // Descriptions are cut to 21 characters.
  EXPECT_THAT(
      rows, ElementsAre(
                "╒═══ Weekly Kinsight Analysis - Sector to All Groups (12/28/99 - 01/14/00) ════╕",
                "│ Coef Group    vs ENRGY                  Coef Group    vs ENRGY               │",
                "├───────────────────────────────────────┬──────────────────────────────────────┤",
                "│1000  T102     A description of thir   │-1000 T101     A description of thir  │",
                "│  37  T104     A description of thir   │  -1  T103     A description of thir  │",
                "│   0  T100     A description of thir   │                                      │",
                "│                                       │                                      │",
                "╘═══════════════════════════════════════╧══════════════════════════════════════╛",
                "                Press Ctrl P to print report or ESCape to exit."));
  EXPECT_FALSE(files.has("LPT1.PRN"));
}

TEST_F(Screens, ShowNineteenAndPrintFiftyOfEachSign) {
  std::vector<int> coefficients;
  for (int coefficient = -10; coefficient < 60; ++coefficient) coefficients.push_back(coefficient);
  // The 19th row from the top holds 59 - 18 = 41. That is the 52nd coefficient counted from -10,
  // hence T151.
  script(sees({22, 1}, "  41  T151"), sees({23, 0}, "╘═"), Key::CtrlP);
  show_report(coefficients);

  const std::vector<std::string> lines = printed_lines();
  // Page one has 10 heading lines, the values 59 to 10 and a blank line. Page two has 10 heading
  // lines, the 10 negative values and a closing form feed.
  ASSERT_EQ(lines.size(), 10U + 50 + 1 + 10 + 10 + 1);
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 11),
              ElementsAre("\x1B@", spaces(33) + "VEK Kinsight", spaces(32) + "Weekly Analysis",
                          spaces(29) + "Sector to All Groups", spaces(30) + "12/28/99 - 01/14/00",
                          "", spaces(19) + "ENRGY   Energy and all that goes with it", "",
                          "          Coefficient    Group", "",
                          "                  59     T169     A description of thirty-two long"));
  EXPECT_THAT(lines[59], StartsWith("                  10 "));
  EXPECT_EQ(lines[60], "");
  // The form feed is the first of the second page's heading lines, where page one has the printer
  // reset ESC @.
  EXPECT_EQ(lines[61], "\f");
  EXPECT_THAT(lines[71], StartsWith("                 -10 "));
  EXPECT_EQ(lines.back(), "\f");
}

TEST_F(Screens, HaveNoCoefficientForAPairThatTheTableLacks) {
  AnalysisTable table;
  const RankTable ranked{{"ENRGY   ", {1, 2}}};
  // Both cases give 0, which is also a possible coefficient, so a caller has to look at the result
  // to tell ACME from OIL.
  for (const auto& [ticker, wanted] : {std::pair{"ACME", kSeriesAbsent}, {"OIL", Result::Ok}}) {
    request.ticker = {ticker};
    const auto [result, coefficient] = correlate_pair(table, ranked, request);
    EXPECT_EQ(result, wanted);
    EXPECT_EQ(coefficient, 0);
  }
}

TEST_F(Screens, PrintASinglePair) {
  parameters().date_format = {{'D', 'M', 'Y'}, '.'};
  request.kind = Kind::IndexToTicker;
  request.ticker = {"ACME", "Acme Tools"};
  script("p");
  show_pair_coefficient(request, -513);
  // The labels Index and Ticker follow the request's kind, although the reference is still the
  // sector ENRGY. The dates again ignore the configured format.
  EXPECT_THAT(
      printed_lines(),
      ElementsAre("\x1B@", spaces(27) + "Weekly Data Base Analysis", spaces(32) + "Index to Ticker",
                  spaces(30) + "12/28/99 - 01/14/00", "", "", spaces(16) + "Index           ENRGY",
                  spaces(32) + "Energy and all that goes with it", "",
                  spaces(16) + "Ticker          ACME", spaces(32) + "Acme Tools", "",
                  spaces(16) + "Coefficient     -513", "\f"));
}

}  // namespace
}  // namespace orv::test
