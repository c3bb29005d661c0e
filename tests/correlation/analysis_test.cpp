/*
 * Plays whole sessions of the correlation program against a small made-up market and checks what
 * they leave on the screen and on disk. A test queues keys, screen checks and disk actions with
 * script, then starts a run, which uses them up in order as it goes from the form through the
 * table build to the report. The table and the saved request in GROUPS outlive a run, so a later
 * run in the same test can reuse them, and several tests delete or restore files in between. The
 * later tests take away a series, a list or the disk itself, and check that the saved request is
 * then left invalid, or is not written.
 */
#include <cstdlib>
#include <set>

#include "correlation/correlation_main.h"
#include "correlation/series_building.h"
#include "correlation/small_market.h"
#include "dbase/workspace.h"

namespace orv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
namespace help = correlation::help;
namespace message = correlation::message;

class Analysis : public SmallMarket {
 protected:
  // ORV.EXE is the program that a run chains to when it ends, and an empty file is enough for it.
  // The test that leaves it out, and passes T instead of X, gets a "Function not installed." box.
  Ending start(std::string_view code) {
    files.write("ORV.EXE", "");
    restart();
    const std::string_view arguments[] = {"X", code};
    return run_to_end([&] { correlation::correlation_main(arguments); });
  }

  // Each series once, in the order of its records; a deleted one with a star.
  Symbols series_in_table() const {
    Symbols series;
    for (const TableRecord& record : table_records()) {
      const std::string name = (record.deleted ? "*" : "") + record.ticker;
      // Only neighbours are merged. A ticker whose records were split by another series would be
      // listed twice, so a comparison with this list also shows that the records of a series lie
      // together.
      if (series.empty() || series.back() != name) series.push_back(name);
    }
    return series;
  }

  // A close of zero counts as no close. Counting starts at 1 because days[0] is the base day,
  // without whose close a series is dropped at once. Of the 14 daily periods, 7 may lack a close;
  // with 8 the series is ignored.
  static std::map<DayNumber, double> without_first_closes(std::size_t count) {
    std::map<DayNumber, double> closes;
    for (std::size_t period = 1; period <= count; ++period) closes[kDaily.days[period]] = 0;
    return closes;
  }
};

TEST_F(Analysis, RunsEveryKindWithAReportFromItsFunctionCode) {
  using enum Measure;
  // The line feed opens the list of tickers, each Enter takes one ticker, and the last Enter, on
  // an empty cell, closes the list.
  const std::string list = "\nRAIL\rBOLT\rCORN\r\r";
  const Symbols listed{"RAIL", "BOLT", "CORN"};
  const struct {
    const char* code;
    const char* title;
    std::string reference;
    std::string more_keys;
    Symbols compared;
    // The index kinds override this with Plain: their changes are not set against the market, and
    // their report titles run straight into the border instead of an opening parenthesis.
    Measure measure = AgainstMarket;
  } cases[] = {
      {"1649", "Stock to Ticker (", "FUND", list, listed},
      {"1650", "Stock to All Stocks (", "BOLT", "", kStocks},
      {"1651", "Stock to All Groups (", "DJI", "", kGroups},
      {"1666", "All Stocks in Group (", "OIL", "", {"ACME", "COGS"}},
      {"1665", "Group to Ticker (", "GAS", list, listed},
      {"1667", "Group to All Stocks (", "OIL", "", kStocks},
      {"1668", "Group to All Sectors (", "RAIL", "", kSectors},
      {"1681", "All Groups in Sector (", "ENRGY", "", {"OIL", "GAS"}},
      {"1682", "Sector to All Groups (", "TRANS", "", kGroups},
      {"1669", "Group to All Groups (", "GAS", "", kGroups},
      {"1697", "Index to Ticker ═", "DJI", list, listed, Plain},
      {"1698", "Index to All Stocks ═", "SPX", "", kStocks, Plain},
      {"1699", "Index to All Groups ═", "DJI", "", kGroups, Plain},
      {"1700", "Index to All Sectors ═", "SPX", "", kSectors, Plain},
  };
  for (const auto& [code, title, reference, more_keys, compared, measure] : cases) {
    for (const Dates& dates : {kDaily, kWeekly}) {
      SCOPED_TRACE(title + dates.keys);
      Coefficients shown;
      // The coefficients have to be read while the report is up, between the check of its title
      // and the two Escapes that leave it and the form.
      script(reference + '\r' + more_keys + dates.keys, sees(title),
             Action{[&] { shown = coefficients_on_screen(); }}, Key::Escape, Key::Escape);
      EXPECT_EQ(start(code).started, std::string{"ORV.EXE X "} + code);
      EXPECT_EQ(shown, expected(reference, compared, dates, measure));
      // Compared with the screen, which the line above has already checked against the expected
      // values, so report and table must agree.
      EXPECT_EQ(stored_coefficients(), shown);
    }
  }
  // Nothing was logged in any of the 28 runs: 14 kinds, each by days and by weeks.
  EXPECT_FALSE(files.has("COMM.ER"));
}

TEST_F(Analysis, WritesEveryPairOnceAndEnds) {
  // More series than one batch, and a last batch that isn't full.
  Symbols stocks = kStocks;
  // Thirteen tickers of eight equal letters, AAAAAAAA to MMMMMMMM, join the six stocks of the
  // market. They fill the whole width of a ticker, and AAAAAAAA sorts ahead of ACME, as the start
  // of the report below expects.
  for (char letter = 'A'; letter <= 'M'; ++letter) add({.ticker = stocks.emplace_back(8, letter)});
  std::ranges::sort(stocks);
  // Eight of 14 closes are missing, one more than is allowed, so DUD must not turn up in any pair.
  // It is left out of stocks for that reason.
  add({.ticker = "DUD"}, without_first_closes(8));

  script("PAIRS.TXT\r" + kDaily.keys);
  EXPECT_EQ(start("1652").started, "ORV.EXE X 1652");
  EXPECT_THAT(files.read("GROUPS/PAIRS.TXT"),
              StartsWith(" Daily Data Base Analysis \r\nAll Stocks to All Stocks\r\n"
                         "12/28/99 - 01/14/00\r\n\r\nAAAAAAAA  ACME    "));
  // 19 stocks make 19 * 18 / 2 = 171 pairs.
  EXPECT_EQ(pair_lines(), expected_pair_lines(stocks, kDaily));
  // This kind writes its coefficients to the text file and stores none in the table.
  EXPECT_THAT(stored_coefficients(), IsEmpty());
  // The number of the kind, the first and last day, the period (0 for daily) and the name that was
  // entered. 7302 is 12/28/99 and 7319, 17 days later, is 01/14/00.
  EXPECT_THAT(saved_request(), ElementsAre("11", "7302", "7319", "0", "PAIRS.TXT"));
}

TEST_F(Analysis, ChainsBackAtOnceForAnUnknownCode) {
  // No keys are queued, so the run has to get to its end without a form. 1654 directly follows
  // 1653, which does have one.
  for (const char* code : {"1654", "0", "WORD"}) {
    EXPECT_EQ(start(code).started, std::string{"ORV.EXE X "} + code);
  }
}

TEST_F(Analysis, OpensItsHelpFileAndEndsWithAClearScreenWhenThereIsNoMenu) {
  restart();
  script(Key::F1, sees_message(help::kInputFile), " ", Key::Escape, sees("Function not installed."),
         " ");
  const std::string_view arguments[] = {"T", "1653"};
  EXPECT_EQ(correlation::correlation_main(arguments), 0);
  EXPECT_THAT(screen_text(), testing::Not(HasSubstr("FUNCTION ERROR")));
}

TEST_F(Analysis, StoresChangesRanksAndTheCoefficientAsWorkedOutByHand) {
  // Against a market that doubles and then stays: +150 %, +0.5 %, unchanged twice, -75 %.
  const auto closes = [](std::vector<double> values) {
    std::map<DayNumber, double> by_day;
    for (std::size_t i = 0; i < values.size(); ++i) by_day[kDaily.days[i]] = values[i];
    return by_day;
  };
  add({.ticker = "SPX", .kind = SecurityKind::Index}, closes({64, 128, 128, 128, 128, 128}));
  // The market is divided out, not subtracted. ACME grows fivefold on the first day while the
  // market doubles: 5 / 2 = 2.5, or +150 %, where a subtraction would give +300 %.
  add({.ticker = "ACME"}, closes({160, 800, 804, 804, 804, 201}));
  // Against the same market this gives -50 %, +10 %, -10 %, +100 % and about +0.505 %, hence the
  // ranks 5 2 4 1 3.
  add({.ticker = "ENRGY", .kind = GroupType::Sector}, closes({100, 100, 110, 99, 198, 199}));

  // Ranks 1 2 3 4 5 against 5 2 4 1 3: 1 - 6 * 30 / 120.
  script("ACME\rENRGY\rD122899010300", sees({18, 14}, "Coefficient       -500 "), Key::Escape);
  run_until_form(Kind::StockToTicker);

  const std::vector<TableRecord> records = table_records();
  // Two series of five periods each. The close of the base day gives the first change its start
  // but has no record of its own.
  ASSERT_EQ(records.size(), 10U);
  const double changes[] = {150, 0.5, 0, 0, -75};
  for (std::size_t i = 0; i < 5; ++i) {
    // A stored change may lie anywhere from the exact value to one unit of the fifth decimal above
    // it. The expected value is therefore shifted by half a unit, with a tolerance of half a unit
    // and a little slack.
    EXPECT_NEAR(std::stod(records[i].change), changes[i] + 0.000005, 0.0000051);
    EXPECT_EQ(records[i].rank, std::to_string(i + 1));
  }
  // No change is stored as one unit of the last decimal, not as zero.
  EXPECT_EQ(records[2].change, "0.00001");
  // The last record in full: 198 to 199 is 0.50505... %, stored as 0.50506, with rank 3 and the
  // coefficient. The blank in front is dBase's flag for a record that is not deleted, and 1A is
  // the end-of-file mark.
  EXPECT_THAT(files.read("GROUPS/ANAL.DBF"),
              testing::EndsWith(" ENRGY   Name of ENRGY                          20000103"
                                "    0.50506     3X -500\x1A"));
  EXPECT_EQ(stored_coefficients(), (Coefficients{{"ENRGY", -500}}));
  // With a single ticker the list file is still written, but empty.
  EXPECT_EQ(files.read("ANALLIST.TXT"), "");
}

TEST_F(Analysis, LeavesThreeIndexesThatHoldEveryRecord) {
  // From 1 to 2,000,000,000 is a rise of about 200 billion percent, far above the 9,999,999,999 at
  // which a stored change is capped, and the day after brings a fall of nearly 100 %. The indexes
  // must cope with both ends.
  add({.ticker = "WILD", .format = PriceFormat::Integer},
      {{kDaily.days[2], 1}, {kDaily.days[3], 2'000'000'000}, {kDaily.days[5], 9'000'000}});
  Symbols stocks = kStocks;
  stocks.push_back("WILD");
  report_of(Kind::GroupToAllStocks, "OIL\r" + kDaily.keys);
  // The three Enters keep the saved period and dates, and N declines to regenerate the table. The
  // run therefore adds GAS to the table that the OIL run built.
  EXPECT_EQ(report_of(Kind::GroupToAllStocks, "GAS\r\r\r\rN"), expected("GAS", stocks, kDaily));

  dbase::Workspace db;
  ASSERT_GE(db.table_open("GROUPS\\ANAL.DBF"), 0);
  for (const std::string name : {"TANAL", "RANAL", "CANAL"}) {
    ASSERT_GE(db.index_open("GROUPS\\" + name), 0);
    int records = 0;
    for (Result moved = db.record_top(); !failed(moved); moved = db.record_skip()) ++records;
    // Seven stocks with WILD, then OIL and GAS, make nine series of 14 records. An index that was
    // not kept up when GAS was added would come out short.
    EXPECT_EQ(records, 9 * 14) << name;
  }
}

TEST_F(Analysis, LogsMissingDataAndGoesOn) {
  add({.ticker = "SPX", .kind = SecurityKind::Index}, {{kDaily.days[2], 0}});
  add({.ticker = "EDGE"}, {}, kDaily.days[0]);
  add({.ticker = "LATE"}, {}, kDaily.days[1]);
  add({.ticker = "NOBASE"}, {{kDaily.days[0], 0}});
  add({.ticker = "HALF"}, without_first_closes(7));
  add({.ticker = "MORE"}, without_first_closes(8));
  // The members include the group itself and EDGE twice. Neither may lead to a second series.
  add({.ticker = "OIL",
       .kind = GroupType::Group,
       .members = {"MORE", "EDGE", "LATE", "OIL", "NOBASE", "HALF", "EDGE"}});

  EXPECT_EQ(report_of(Kind::AllStocksInGroup, "OIL\r" + kDaily.keys),
            expected("OIL", Symbols{"EDGE", "HALF"}, kDaily));
  // MORE is given up only after its records are written, so they stay behind as deleted ones. LATE
  // and NOBASE fail on the base day and leave no records.
  EXPECT_THAT(series_in_table(), ElementsAre("OIL", "*MORE", "EDGE", "HALF"));
  EXPECT_EQ(table_records().size(), 4U * 14);

  std::vector<std::string> log = files.lines("COMM.ER");
  EXPECT_THAT(log, Contains("Kinsight:  SPX 12/29/99 Missing close price"));
  EXPECT_THAT(log, Contains("Kinsight:  HALF 01/05/00 Missing close price"));
  // One line for SPX, seven for HALF and eight for MORE. They are taken out so that the rest can
  // be checked in order.
  EXPECT_EQ(std::erase_if(log, [](auto& line) { return line.ends_with("close price"); }), 16U);
  EXPECT_THAT(log,
              ElementsAre("Kinsight:  01/28/00", HasSubstr("because of missing SPX data"),
                          "Kinsight:  MORE 01/17/00 Insufficient data for analysis - Ignored",
                          "Kinsight:  LATE 12/27/99 Insufficient data for analysis - Ignored",
                          "Kinsight:  NOBASE 12/27/99 Insufficient data for analysis - Ignored",
                          "Kinsight:  HALF 01/28/00", HasSubstr("because of missing data")));
}

TEST_F(Analysis, IgnoresAComparedSeriesWithoutAPriceHistoryAndGoesOn) {
  const struct {
    Kind kind;
    std::string keys;
    const char* removed;
    Symbols compared;
  } cases[] = {
      {Kind::StockToAllStocks, "ACME\r", "STOCKS/COGS.DTA", {"BOLT", "DJI", "FUND", "SPX"}},
      {Kind::StockToAllGroups, "DJI\r", "GROUPS/GAS.IDD", {"OIL", "RAIL"}},
      {Kind::AllStocksInGroup, "OIL\r", "STOCKS/COGS.DTA", {"ACME"}},
      {Kind::StockToTicker, "FUND\r\nRAIL\rCOGS\rBOLT\r\r", "STOCKS/COGS.DTA", {"RAIL", "BOLT"}},
  };
  for (const auto& [kind, keys, removed, compared] : cases) {
    SCOPED_TRACE(keys);
    const std::string reference = keys.substr(0, keys.find('\r'));
    const std::string ticker = std::filesystem::path{removed}.stem().string();
    const std::string history = files.read(removed);
    // Removed after the form, which checks each ticker of a list as it is typed.
    script(keys, Action{[&] { files.remove(removed); }});
    EXPECT_EQ(report_of(kind, kDaily.keys), expected(reference, compared, kDaily));
    // A removed history fails on the base day, 12/27/99, like one that begins too late. The run
    // goes on, and this is its only line in the log.
    EXPECT_THAT(
        files.lines("COMM.ER"),
        ElementsAre("Kinsight:  " + ticker + " 12/27/99 Insufficient data for analysis - Ignored"));
    files.remove("COMM.ER");
    // The next case needs the complete market again, and an empty log.
    files.write(removed, history);
  }
}

// Without a series that it needs, a run fails: it leaves the saved request invalid and shows the
// form again. LATE begins after the base day, and so has no close there.
class AnalysisFails : public Analysis {
 protected:
  AnalysisFails() { add({.ticker = "LATE"}, {}, kDaily.days[1]); }

  // The keys and boxes must have been queued before the call. Removing the invalid request
  // afterwards lets the next run of the same test begin with a form that has no saved request to
  // start from.
  void fails(Kind kind) {
    run_until_form(kind);
    EXPECT_TRUE(saved_request_is_invalid());
    files.remove("GROUPS/ANALYSIS.IDX");
  }
};

TEST_F(AnalysisFails, WhenTheReferenceHasNoCloseOnTheBaseDay) {
  script("LATE\r" + kDaily.keys, sees({9, 2}, "LATE        Insufficient"),
         sees_message(message::kSeriesUnavailable), " ");
  fails(Kind::StockToAllGroups);
}

TEST_F(AnalysisFails, WhenAListedTickerHasNoCloseOnTheBaseDay) {
  script("ACME\rLATE\r" + kDaily.keys, sees({18, 14}, "Insufficient data"),
         sees_message(message::kSeriesUnavailable), " ");
  fails(Kind::StockToTicker);
}

// A price history that is gone by the time the series is built is not there to be ignored.
TEST_F(AnalysisFails, WhenAPriceHistoryIsGoneByTheTimeTheSeriesIsBuilt) {
  const std::string history = files.read("STOCKS/BOLT.DTA");
  const Action remove_bolt{[&] { files.remove("STOCKS/BOLT.DTA"); }};
  script("BOLT\r", remove_bolt, kDaily.keys, sees({9, 2}, "BOLT        Insufficient"),
         sees_message(message::kSeriesUnavailable), " ");
  fails(Kind::StockToAllGroups);
  files.write("STOCKS/BOLT.DTA", history);
  script("ACME\rBOLT\r", remove_bolt, kDaily.keys, sees({18, 14}, "Insufficient data"),
         sees_message(message::kSeriesUnavailable), " ");
  fails(Kind::StockToTicker);
  EXPECT_THAT(
      files.lines("COMM.ER"),
      Contains("Kinsight:  BOLT 12/27/99 Insufficient data for analysis - Ignored").Times(2));
}

// LATE is among the stocks, and what cannot be logged is not passed over like a series that is
// ignored.
TEST_F(AnalysisFails, WhenASeriesToBeIgnoredCannotBeLogged) {
  // A directory with the name of the log keeps it from being opened.
  std::filesystem::create_directory(files.path() / "COMM.ER");
  script("ACME\r" + kDaily.keys, sees("FILE OPEN ERROR"), " ");
  fails(Kind::StockToAllStocks);
}

// The build says which list is missing, unless the form has said it already.
TEST_F(AnalysisFails, WhenThereIsNoMasterList) {
  // DJI is an index, so the form has no need of the group list. Only the build looks for it, and
  // the box comes after the last key of the form.
  files.remove("GROUPS/GRPLIST.IDX");
  script("DJI\r" + kDaily.keys, sees_message(message::kNoGroupList), " ");
  fails(Kind::IndexToAllGroups);

  files.remove("STOCKS/TICLIST.IDX");
  // Here the form needs the ticker list to check ACME and gives the message before the dates are
  // typed. No second box is queued for the build.
  script("ACME\r", sees_message(message::kNoTickerList), " " + kDaily.keys);
  fails(Kind::StockToAllStocks);
  script("OIL\r" + kDaily.keys, sees_message(message::kNoTickerList), " ");
  fails(Kind::GroupToAllStocks);

  script("PAIRS.TXT\r" + kDaily.keys, sees_message(message::kNoTickerList), " ");
  // Called directly because this kind ends after a failure instead of showing its form again,
  // which fails would wait for.
  correlation::run_analysis(Kind::AllPairs);
  EXPECT_TRUE(saved_request_is_invalid());
  EXPECT_FALSE(files.has("GROUPS/PAIRS.TXT"));
}

TEST_F(AnalysisFails, WhenTheMarketCloseOfTheBaseDayIsMissing) {
  // A market close that is missing on a later day costs only that period. On the base day there is
  // nothing to measure the first change from, so the whole run fails.
  add({.ticker = "SPX", .kind = SecurityKind::Index}, {{kDaily.days[0], 0}});
  script("OIL\r" + kDaily.keys);
  fails(Kind::AllStocksInGroup);
}

// A market series that begins after the base day has no close there either, and says so.
TEST_F(AnalysisFails, WhenTheMarketSeriesBeginsAfterTheBaseDay) {
  add({.ticker = "SPX", .kind = SecurityKind::Index}, {}, kDaily.days[1]);
  script("ACME\r" + kDaily.keys);
  fails(Kind::StockToAllStocks);
  EXPECT_THAT(files.lines("COMM.ER"), ElementsAre("Kinsight:  SPX 12/27/99 Missing close price"));
}

// The form refuses a request without a market series, which may yet be gone by the time the series
// are built. It then lacks the close of the base day as well.
TEST_F(AnalysisFails, WhenTheMarketSeriesIsGoneByTheTimeTheSeriesAreBuilt) {
  files.remove("STOCKS/SPX.DTA");
  const correlation::Request request{
      Kind::StockToAllStocks,
      {kDaily.days[1], kDaily.days.back(), correlation::Period::Daily},
      {"ACME"}};
  // The request is built by hand and goes straight to the build, past the form that would refuse
  // it. Its first day is 12/28/99, so the base day, and the day in the log, is 12/27/99.
  correlation::SeriesBuild build{request};
  EXPECT_EQ(correlation::build_analysis_series(build), Result::Failed);
  EXPECT_THAT(files.lines("COMM.ER"), ElementsAre("Kinsight:  SPX 12/27/99 Missing close price"));
}

// Where a directory stands in the way of a file that an analysis writes, the box says so once.
Action sees_it_cannot_be_created(std::string path) {
  return Action{[path] {
    EXPECT_EQ(trim(text_at({8, 4}, 73)), "FILE OPEN ERROR - " + path);
    EXPECT_EQ(text_at({10, 17}, 47), "Attempted to open a read-only file for writing.");
  }};
}

TEST_F(Analysis, SaysOnceThatTheListOfTickersCannotBeCreatedAndShowsTheFormAgain) {
  files.make_directory("ANALLIST.TXT");
  script("ACME\rBOLT\r" + kDaily.keys, sees_it_cannot_be_created("ANALLIST.TXT"), " ");
  run_until_form(Kind::StockToTicker);
  EXPECT_TRUE(saved_request_is_invalid());
  EXPECT_FALSE(files.has("GROUPS/ANAL.DBF"));
}

TEST_F(Analysis, FailsWhenThePairsFileCannotBeCreatedAndEndsWhenTheRequestCannotBeSaved) {
  std::filesystem::create_directory(files.path() / "GROUPS/PAIRS.TXT");
  script("PAIRS.TXT\r" + kDaily.keys, sees_it_cannot_be_created("GROUPS\\PAIRS.TXT"), " ");
  correlation::run_analysis(Kind::AllPairs);
  EXPECT_TRUE(saved_request_is_invalid());

  files.remove("GROUPS/ANALYSIS.IDX");
  // Left over from the first half. Unless it is removed, the check at the end could not tell
  // whether the second run had created a table.
  files.remove("GROUPS/ANAL.DBF");
  std::filesystem::create_directory(files.path() / "GROUPS/ANALYSIS.IDX");
  // The directory gives two boxes: one when the last request is read, after which the form offers
  // its usual start of a year ago, and one when the new request is saved. The run ends there,
  // before it creates a table.
  script(sees("FILE OPEN ERROR"), " ", sees({10, 50}, "01/28/99"), "ACME\r" + kDaily.keys,
         sees("FILE OPEN ERROR"), " ");
  correlation::run_analysis(Kind::StockToAllStocks);
  EXPECT_FALSE(files.has("GROUPS/ANAL.DBF"));
}

// As in a directory that the user may not write: once the form is done, nothing can be created.
TEST_F(Analysis, SaysOnceThatTheRequestCannotBeSavedAndEnds) {
  // The last key is held back so that the disk becomes write-protected just before the form is
  // complete.
  const std::string keys = "ACME\r" + kDaily.keys;
  script(keys.substr(0, keys.size() - 1), Action{[this] { disk().write_protected = true; }},
         keys.substr(keys.size() - 1), sees("FILE OPEN ERROR - GROUPS\\ANALYSIS.IDX"),
         sees({10, 17}, "Attempted to open a read-only file for writing."), " ");
  EXPECT_EQ(start("1650").started, "ORV.EXE X 1650");
  EXPECT_FALSE(files.has("GROUPS/ANALYSIS.IDX"));
  EXPECT_FALSE(files.has("GROUPS/ANAL.DBF"));
}

TEST_F(Analysis, EndsTheRunButKeepsTheTableWhenTheReferenceIsNotListed) {
  // The last argument keeps NYA out of the ticker list although it has a history. The form accepts
  // it, but a build over all listed stocks does not reach it.
  add({.ticker = "NYA", .kind = SecurityKind::Index}, {}, kFirstDay, false);
  script("NYA\r" + kDaily.keys, sees_message(message::kSeriesUnavailable), " ");
  correlation::run_analysis(Kind::IndexToAllStocks);
  // Unlike after a failed build, the request stays valid, which is why the next run may answer N
  // and reuse the table.
  EXPECT_THAT(saved_request(), ElementsAre("13", "7302", "7319", "0", "NYA"));
  EXPECT_EQ(report_of(Kind::IndexToAllStocks, "DJI\r\r\r\rN"),
            expected("DJI", kStocks, kDaily, Measure::Plain));
}

TEST_F(Analysis, TakesAtMost4999Periods) {
  // 5001 closes make one base day and 5000 periods, one too many. All are equal, so every change
  // is the same, ties are ranked by date, both series get the ranks 1, 2, 3 and so on, and the
  // coefficient is 1000.
  const std::vector<DatedPrices> days =
      sample::daily_closes(on(1, 2, 1980), std::vector<double>(5001, 10));
  ASSERT_EQ(sample::write_history({.ticker = "SPX", .kind = SecurityKind::Index}, days),
            Result::Ok);
  ASSERT_EQ(sample::write_history({.ticker = "ACME"}, days), Result::Ok);
  // The start is 01/03/80, the day after the base, so the index of the last day is also the number
  // of periods.
  const auto keys_up_to = [&](std::size_t period) {
    return "D010380" + day_to_date_layout(DateLayout::MMDDYY, days[period].day);
  };

  for (const auto& [kind, symbols] :
       {std::pair{Kind::StockToTicker, "ACME\rSPX\r"}, {Kind::IndexToTicker, "SPX\rACME\r"}}) {
    script(symbols + keys_up_to(4999), sees("Coefficient       1000"), Key::Escape);
    script(symbols + keys_up_to(5000));
    run_until_form(kind);
    EXPECT_THAT(files.lines("COMM.ER"),
                ElementsAre("Kinsight:  01/28/00 Analysis period exceeds maximum allowable"));
    // The second kind expects a log with one line, so the line of the first has to go.
    files.remove("COMM.ER");
  }
}

TEST_F(Analysis, StopsAtEscapeInEveryLongStep) {
  std::set<std::string> stopped_at;
  // Each pass lets one more keyboard poll go by before Escape arrives, so every poll of the run is
  // tried in turn. The loop ends when a run finishes first and its Escape is left over.
  for (int polls = 0;; ++polls) {
    files.remove("GROUPS/ANALYSIS.IDX");
    script("PAIRS.TXT\r" + kDaily.keys, WhileBusy{Key::Escape, polls});
    correlation::run_analysis(Kind::AllPairs);
    if (!terminal().script_is_done()) break;
    EXPECT_TRUE(saved_request_is_invalid());
    // The heading names the step that was interrupted. The set keeps each name once, in
    // alphabetical order, not in the order of the steps.
    stopped_at.insert(text_at({2, 13}, 20));
  }
  // The unused Escape would otherwise be carried into the next run. That last pass ran to its end,
  // and left the valid table that is reused below.
  terminal().clear_script();
  EXPECT_THAT(stopped_at,
              ElementsAre("Building Data Base", "Creating Report", "Ranking Data Base"));

  // In a reused table: six polls while it is read, and then one for each coefficient.
  script("ACME\r\r\r\rN", WhileBusy{Key::Escape, 8});
  run_until_form(Kind::StockToAllStocks);
  EXPECT_TRUE(saved_request_is_invalid());
}

// From its n-th write on, nothing reaches the disk, and the program dies at the first box.
TEST_F(Analysis, LeavesNoValidRequestWhereverItIsKilled) {
  // Runs in the child process of the death test, which shares the files with the parent but not
  // its script or its memory. The exit code tells where the first box came up: 0 if the report was
  // on the screen, 1 if it was not.
  const auto run_and_die = [&](const char* regenerate, int write) {
    script("GAS\r\r\r\r", Action{[&] { fill_disk_at_write(write); }}, regenerate, Action{[] {
             std::_Exit(screen_text().find("Kinsight Analysis") == std::string::npos ? 1 : 0);
           }});
    correlation::run_analysis(Kind::GroupToAllStocks);
  };
  // Y builds the table anew, while N adds GAS to the one that is there.
  for (const char* regenerate : {"Y", "N"}) {
    bool reached_report = false;
    // ASSERT_EXIT calls this in the parent with the status of the child, so what it notes in
    // reached_report is seen by the loop.
    const auto note_ending = [&](int status) {
      reached_report = testing::ExitedWithCode{0}(status);
      return reached_report || testing::ExitedWithCode{1}(status);
    };
    int write = 0;
    while (!reached_report) {
      // Each round begins with a complete table and a valid request for OIL, whatever the last
      // child left behind.
      files.remove("GROUPS/ANALYSIS.IDX");
      report_of(Kind::GroupToAllStocks, "OIL\r" + kDaily.keys);
      ++write;
      ASSERT_EXIT(run_and_die(regenerate, write), note_ending, "");
      // The file may begin with 6, the number of this kind, only if the child got as far as the
      // report.
      EXPECT_EQ(files.read("GROUPS/ANALYSIS.IDX").starts_with("6\r\n"), reached_report) << write;
    }
    // Guards against a loop that ends too early, for instance because writes are no longer
    // counted.
    EXPECT_GT(write, 10);
    // Dying in front of the report has cost nothing.
    EXPECT_EQ(report_of(Kind::StockToAllStocks, "ACME\r\r\r\rN"),
              expected("ACME", kStocks, kDaily));
  }
}

}  // namespace
}  // namespace orv::test
