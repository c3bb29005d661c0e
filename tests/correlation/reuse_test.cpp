/*
 * Checks that an analysis table built for one request can serve another without being built again.
 * Each step runs an analysis from scripted keys and compares the screen, the stored table or the
 * pairs file with coefficients worked out from the closes that SmallMarket keeps in memory.
 * Damaging a price file after the build separates reuse from a silent rebuild. Further tests cover
 * regeneration, damaged tables and the rule that decides which requests may share a table.
 */
#include "correlation/saved_request.h"
#include "correlation/small_market.h"

namespace orv::test {
namespace {

using testing::ElementsAre;

class Reuse : public SmallMarket {
 protected:
  // For Kind::AllPairs the reference is the name of the output file, not a symbol.
  struct Step {
    Kind kind;
    std::string reference;
  };

  // Builds the first, then reuses its table for each of the others, and expects each step to give
  // the coefficients of its own build. A compared series is spoilt after the build, so that another
  // build would not give its coefficient.
  void expect_steps_served(const std::vector<Step>& steps, const Symbols& compared,
                           const char* spoilt, Measure measure = Measure::AgainstMarket) {
    std::string keys = kWeekly.keys;
    for (const auto& [kind, reference] : steps) {
      SCOPED_TRACE(reference);
      if (kind == Kind::AllPairs) {
        // Without this, the lines of an earlier pairs step could pass for the result of this one.
        files.remove("GROUPS/PAIRS.TXT");
        script(reference + '\r' + keys);
        correlation::run_analysis(kind);
        EXPECT_EQ(pair_lines(), expected_pair_lines(compared, kWeekly));
      } else {
        // The expected values do not depend on the spoilt file, since they come from closes_ and
        // not from the disk.
        const Coefficients wanted = expected(reference, compared, kWeekly, measure);
        EXPECT_EQ(report_of(kind, reference + '\r' + keys), wanted);
        EXPECT_EQ(stored_coefficients(), wanted);
      }
      files.write(spoilt, "");
      // Later steps accept the period and both dates as they stand, and answer N to the question
      // whether to regenerate.
      keys = "\r\r\rN";
    }
  }
};

TEST_F(Reuse, ServesEveryStepBetweenTheKindsOfAllStocks) {
  const Step pairs{Kind::AllPairs, "PAIRS.TXT"};
  const auto stock = [](const char* symbol) { return Step{Kind::StockToAllStocks, symbol}; };
  const auto group = [](const char* symbol) { return Step{Kind::GroupToAllStocks, symbol}; };
  // The order takes in all nine changes between group, stock and pairs, each kind following itself
  // included.
  expect_steps_served({group("OIL"), group("OIL"), group("GAS"), stock("ACME"), stock("SPX"),
                       group("OIL"), pairs, pairs, stock("BOLT"), pairs, group("GAS")},
                      kStocks, "STOCKS/COGS.DTA");
}

TEST_F(Reuse, ServesEveryStepBetweenTheKindsOfAllGroups) {
  const auto sector = [](const char* symbol) { return Step{Kind::SectorToAllGroups, symbol}; };
  const auto group = [](const char* symbol) { return Step{Kind::GroupToAllGroups, symbol}; };
  expect_steps_served(
      {group("OIL"), group("GAS"), sector("ENRGY"), sector("TRANS"), sector("ENRGY"), group("OIL")},
      kGroups, "GROUPS/RAIL.IDD");
}

TEST_F(Reuse, ServesIndexToAllStocks) {
  // Index requests are measured by plain changes, not by changes relative to SPX.
  expect_steps_served({{Kind::IndexToAllStocks, "SPX"}, {Kind::IndexToAllStocks, "DJI"}}, kStocks,
                      "STOCKS/COGS.DTA", Measure::Plain);
}

TEST_F(Reuse, ServesIndexToAllGroupsForItsOwnIndexOrAGroup) {
  const Kind kind = Kind::IndexToAllGroups;
  expect_steps_served({{kind, "DJI"}, {kind, "DJI"}, {kind, "OIL"}, {kind, "GAS"}, {kind, "DJI"}},
                      kGroups, "GROUPS/RAIL.IDD", Measure::Plain);

  // The table was built with DJI as its index and has no series for SPX, so N cannot be honoured.
  // The refused request is saved all the same, and the table must still serve OIL afterwards.
  script("SPX\r\r\r\rN", sees_message(correlation::message::kSeriesUnavailable), " ");
  correlation::run_analysis(kind);
  EXPECT_THAT(saved_request(), ElementsAre("14", "7273", "7330", "1", "SPX"));
  EXPECT_EQ(report_of(kind, "OIL\r\r\r\rN"), expected("OIL", kGroups, kWeekly, Measure::Plain));
}

TEST_F(Reuse, KeepsAReferenceThatIsAListEntryToo) {
  // OIL is now a group and an entry in the lists too. Its records must outlive its turn as
  // reference, because ACME and GAS are compared with it.
  const PriceFileHeader entry{.ticker = "OIL"};
  ASSERT_EQ(sample::add_to_lists({&entry, 1}), Result::Ok);
  Symbols stocks = kStocks;
  stocks.push_back("OIL");
  expect_steps_served({{Kind::GroupToAllStocks, "OIL"},
                       {Kind::StockToAllStocks, "ACME"},
                       {Kind::GroupToAllStocks, "OIL"},
                       {Kind::GroupToAllStocks, "GAS"}},
                      stocks, "STOCKS/COGS.DTA");
}

TEST_F(Reuse, RanksANewReferenceByTheValueOfItsChanges) {
  // The step from 100 to 2000 is a change of 20, and still above 11 once divided by that of SPX,
  // whose closes stay within 500 to 899. It must rank by its size as a number, above changes with
  // a single digit before the point.
  add({.ticker = "GAS", .kind = GroupType::Group},
      {{kWeekly.days[2], 100}, {kWeekly.days[3], 2000}, {kWeekly.days[4], 9000}});
  expect_steps_served({{Kind::StockToAllStocks, "ACME"}, {Kind::GroupToAllStocks, "GAS"}}, kStocks,
                      "STOCKS/COGS.DTA");
}

TEST_F(Reuse, GivesWayToRegeneration) {
  const Coefficients before = report_of(Kind::StockToAllStocks, "ACME\r" + kWeekly.keys);
  // Rewrites the history behind the table's back; the assertion below makes sure that old and new
  // coefficients can be told apart.
  add({.ticker = "BOLT"}, {{kWeekly.days[3], 5}});
  const Coefficients after = expected("ACME", kStocks, kWeekly);
  ASSERT_NE(before, after);

  script("ACME\r\r\r\r", sees({18, 21}, "Regenerate?                  N"));
  // Enter takes the default N, so the old table answers even though the prices have changed.
  EXPECT_EQ(report_of(Kind::StockToAllStocks, "\r"), before);
  EXPECT_EQ(report_of(Kind::StockToAllStocks, "ACME\r\r\r\rY"), after);

  // Escape at the question must leave the saved request as it was, with ACME in it.
  script("BOLT\r\r\r\r", Key::Escape);
  correlation::run_analysis(Kind::StockToAllStocks);
  EXPECT_EQ(saved_request().back(), "ACME");
}

TEST_F(Reuse, RefusesATableThatIsDamagedOrGone) {
  const auto refuses = [&](const Action& damage) {
    report_of(Kind::StockToAllStocks, "ACME\r" + kWeekly.keys);
    damage();
    script("ACME\r\r\r\rN", sees("FILE OPEN ERROR - GROUPS\\"), " ");
    run_until_form(Kind::StockToAllStocks);
    EXPECT_TRUE(saved_request_is_invalid());
  };
  // Puts 30000 into the rank field of the first record, at offset 67 behind the header of 257
  // bytes. kWeekly gives only 8 changes to rank.
  refuses([&] { files.patch("GROUPS/ANAL.DBF", 257 + 67, " 30000"); });
  // An asterisk in a record's first byte marks it as deleted.
  refuses([&] { files.patch("GROUPS/ANAL.DBF", 257, "*"); });
  refuses([&] { files.remove("GROUPS/ANAL.DBF"); });
  refuses([&] { files.remove("GROUPS/TANAL.NDX"); });
}

TEST(ReuseTest, PassesOnlyWithinAFamilyAndForTheSameTimeframe) {
  using namespace correlation;
  const Timeframe timeframe{100, 200, Period::Daily};
  std::string passing;
  // Goes beyond the wanted kinds at both ends; -1 is what an invalidated request holds.
  for (int saved = -1; saved <= 16; ++saved) {
    for (int wanted = 1; wanted <= 15; ++wanted) {
      if (can_reuse_analysis_database({Kind{saved}, timeframe}, {Kind{wanted}, timeframe})) {
        passing += std::to_string(saved) + '>' + std::to_string(wanted) + ' ';
      }
    }
  }
  // Kinds 2, 6 and 11 serve one another, as do 9 and 10, while 13 and 14 serve only themselves.
  EXPECT_EQ(passing, "2>2 2>6 2>11 6>2 6>6 6>11 9>9 9>10 10>9 10>10 11>2 11>6 11>11 13>13 14>14 ");

  for (const Timeframe other : {Timeframe{101, 200, Period::Daily},
                                {100, 201, Period::Daily},
                                {100, 200, Period::Weekly}}) {
    EXPECT_FALSE(can_reuse_analysis_database({Kind::AllPairs, timeframe}, {Kind::AllPairs, other}));
  }
}

}  // namespace
}  // namespace orv::test
