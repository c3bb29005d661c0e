/*
 * Feeds randomly distorted keystrokes to the suite's programs and checks that the account files
 * stay sound. An entry of the table becomes one test, which is tried with a series of seeds; a
 * trial makes several visits in a row on the same data, then checks the accounts and reads the
 * printer file. What the screens and that file held is searched for the entry's landmarks, and
 * those found are crossed off one list that lasts through all the seeds.
 */
#include "robustness/trial.h"

namespace orv::test {
namespace {

struct Exercise {
  const char* name;
  std::vector<Visit> visits;
  // Each must be shown or printed in some trial, or the keys don't get far enough to prove much.
  std::vector<std::string_view> landmarks;
};

// Angle brackets name keys or phrases that the typist fills in by chance, so one visit stands for
// many inputs. "Exit code 0" can be a landmark because TrialTest::start adds such a line to the
// screens after a program ends.
const Exercise kExercises[] = {
    {"PairForm",
     {{"ORVCORR.EXE T 1649", "<stock><tickers><timeframe><result><stock><tickers><timeframe>P"},
      {"ORVCORR.EXE T 1665", "<group><tickers><timeframe><result>"},
      {"ORVCORR.EXE X 1697", "SPX\r<tickers><timeframe><result>"}},
     {"List of Tickers", "Coefficient", "Daily Kinsight Analysis", "\f"}},
    {"StockForms",
     {{"ORVCORR.EXE T 1650", "<stock><timeframe><result><stock><timeframe><result>"},
      {"ORVCORR.EXE T 1667", "<group><timeframe><result><group><timeframe><result>"},
      {"ORVCORR.EXE T 1698", "<stock><timeframe><result><group><timeframe><result>"},
      {"ORVCORR.EXE T 1652", "<file><timeframe>N<Esc>"}},
     {"Regenerate?", "Analysis - Group to All Stocks", "Analysis - Index to All Stocks", "\f"}},
    {"GroupForms",
     {{"ORVCORR.EXE T 1651", "<stock><timeframe><result>"},
      {"ORVCORR.EXE T 1666", "<group><timeframe><result>"},
      {"ORVCORR.EXE T 1668", "<group><timeframe><result>"},
      {"ORVCORR.EXE T 1669", "<group><timeframe><result><group><timeframe><result>"},
      {"ORVCORR.EXE T 1681", "<sector><timeframe><result>"},
      {"ORVCORR.EXE T 1682", "<sector><timeframe><result><sector><timeframe><result>"},
      {"ORVCORR.EXE T 1699", "<stock><timeframe><result><group><timeframe><result>"},
      {"ORVCORR.EXE T 1700", "<stock><timeframe><result>"}},
     {"Regenerate?", "Analysis - All Groups in Sector", "Analysis - Index to All Groups", "\f"}},
    {"PairsReport",
     {{"ORVCORR.EXE T 1653", "PAIRS\r<file><limit><limit><moves><^P><moves>"},
      {"ORVCORR.EXE T 1653", "<file><file><limit><limit><moves><^D>"}},
     {"ALWI      BRME", "(The File is Empty)", "\f"}},
    {"AccountManager",
     {{"ORVCLSMG.EXE T 1104", "<account><task><task><task><task><task><task>"}},
     {"1064", "Enter Strategy Position", "Number of Contracts", "Continue?", "\f"}},
    {"Report",
     {{"ORVMOD6D.EXE T 868", "<moves><moves>G<moves><moves>P<Esc>"},
      {"ORVMOD6D.EXE X 868", "<moves>GG<^P><Esc>"},
      {"ORVMOD6E.EXE T 868", "<moves><moves>"},
      {"ORVCLSMG.EXE T 1104", "<account>\r<trade><task>"}},
     {"Active Trading", "\f"}},
    {"QuoteImport", {{kQuoteImport, "<answer><answer><answer>"}}, {"Exit code 0", "Exit code 1"}},
    {"Menu",
     {{"ORV.EXE", "<moves>\r<word>\r\r\r\r<Esc><Esc><moves>\r<word>"},
      {"ORV.EXE", "<Up><Up>\r<account><task><Esc><Esc><Down>\rG<moves>P<Down>\r<stock>"}},
     {"Enter symbol", "Account code", "Close Positions as of"}},
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes it part of
// the test's name, so a name must be unique in the table and hold only letters, digits and
// underscores.
void PrintTo(const Exercise& exercise, std::ostream* out) {
  *out << exercise.name;
}

class RandomKeys : public TrialTest, public testing::WithParamInterface<Exercise> {};

TEST_P(RandomKeys, DoNoHarm) {
  constexpr int kSeeds = 25;
  // Each finds the files as the one before has left them.
  constexpr int kVisitsInATrial = 5;

  const Exercise& exercise = GetParam();
  std::vector<std::string_view> unseen = exercise.landmarks;
  const bool tried_enough = for_each_seed(exercise.name, kSeeds, [&](Chance& chance) {
    std::string seen;
    for (int visit = 0; visit < kVisitsInATrial; ++visit) {
      // Drawn anew for each visit, so a trial may repeat one and leave out another.
      const auto [command, keys] = chance.pick(exercise.visits);
      seen += run(command, type_carelessly(keys, chance));
    }
    expect_sound_accounts();
    seen += files.read(in_data("LPT1.PRN"));
    // The views point to string literals in the table, so they outlast the text that is searched.
    std::erase_if(unseen, [&](std::string_view text) { return seen.find(text) != seen.npos; });
  });
  // With ORV_SEEDS=1, say, a landmark may be missing merely for want of trials, so the list counts
  // only after a full series from seed 0.
  if (tried_enough) {
    EXPECT_THAT(unseen, testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Into, RandomKeys, testing::ValuesIn(kExercises),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace orv::test
