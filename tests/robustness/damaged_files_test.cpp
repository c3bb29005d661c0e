/*
 * Runs the programs on damaged data files and checks that they get through and leave the trading
 * records sound. kExposures ties the files to the uses that read them, and each entry becomes one
 * test. The test first proves on undamaged files that the uses reach their landmarks, can be
 * repeated and depend on each file; then it damages one file per seed and goes through the uses
 * again. The uses of an entry run in order on the same data, so a later one sees what an earlier
 * one wrote.
 */
#include "robustness/damage.h"
#include "robustness/trial.h"

namespace orv::test {
namespace {

using testing::HasSubstr;

// A piece of work, and a text that shows when it has been done on undamaged files.
struct Use {
  Visit visit;
  // Looked for on undamaged files alone; with damage, any output will do.
  std::string_view landmark;
  std::string_view without{};  // A file that is removed first.
};

constexpr Use kOpenMenu{{"ORV.EXE"}, "Account Manager"};
constexpr Use kShowEveryMessage{{kEveryMessage}, "Date Out of Range"};
constexpr Use kStockToAllStocks{{"ORVCORR.EXE T 1650", "<F1>ALWI\r<F1>D<F1>\r\rP"},
                                "Daily Kinsight"};
constexpr Use kIndexToAllGroups{{"ORVCORR.EXE T 1699", "ALWI\r\r\r\rP"}, "Analysis - Index"};
constexpr Use kAllStocksInGroup{{"ORVCORR.EXE T 1666", "SOFT\r\r\r\rP"}, "Analysis - All Stocks"};
// The removal makes this use start without a request that the data or another use has left behind.
constexpr Use kStockToTickerOnDefaultDates{
    {"ORVCORR.EXE T 1649", "ALWI\rBRME\r\r\r\rP"}, "Coefficient", "GROUPS/ANALYSIS.IDX"};
// The landmark is the question, which the N answers so that the table at hand is used.
constexpr Use kReuseTable{{"ORVCORR.EXE T 1667", "SOFT\r\r\r\rNP"}, "Regenerate?"};
constexpr Use kReuseForPairs{{"ORVCORR.EXE T 1652", "OUT\r\r\r\rN"}, "Regenerate?"};
constexpr Use kFilterPairs{
    {"ORVCORR.EXE T 1653", "PAIRS\rOUT\r\r<^D>-999\r<F1><PgDn><End><Up><^P>"}, "ALWI      BRME"};
constexpr Use kBrowseAccount{
    {"ORVCLSMG.EXE T 1104", "<F1>TRADE<PgDn>+<PgDn><^P>+<^End><PgUp><^P>+<^Home><^P>"}, "1062"};
constexpr Use kLastAccount{{"ORVCLSMG.EXE T 1104", "\r"}, "Active Trading"};
// The literals join into one run of keys, which enters trades for TRADE and, after <Esc>, for
// JOINT.
constexpr Use kEnterTrades{{"ORVCLSMG.EXE T 1104",
                            "TRADE\r<F1>010225<F1>070425B<F1>SALWI\r<F1>12.5\r14\r100\r<F1>\r"
                            "\r\r\rSEALWAB\r2\r1 1/2\r5\r\r"
                            "\r\r\rPBEALWCB\r5\r3\r4\r\rSSBRME\r100\r20\r21\r\r \r\r\r"
                            "<Esc>JOINT\r010225\rBIBRMMC\r2\r3\r5\r\r\r\r\rBSELCO\r9\r8\r50\r\r"},
                           "BLSPRD"};
constexpr Use kChangeTrades{{"ORVCLSMG.EXE T 1104",
                             "TRADE1000\r\r\r\r\r\r\r\r\r<Esc>TRADE1031\r\r\r\r\r\r\r\r\r<Esc>TRADE"
                             "1010<^Back>1011<^Back>1040<^Back><^Enter>Y2025<^D>\rY<^End>"},
                            "ALL ACCOUNTS"};
constexpr Use kViewReport{{"ORVMOD6D.EXE T 868", "<PgDn><Down><Down><^End><Down><Up><PgUp>P"},
                          "Active Trading"};
constexpr Use kBuildReport{{"ORVMOD6D.EXE T 868", "G<PgDn><PgDn><Down>P"}, "Active Trading"};
constexpr Use kIndexReport{{"ORVMOD6E.EXE T 868", "<^End>P"}, "Active Trading"};
// The command is one of those that the programs table adds for the trials. These give 1 when their
// work fails, so the landmark asks for success and not just for an end.
constexpr Use kImport{{kQuoteImport}, "Exit code 0"};
constexpr Use kValue{{kValuation}, "Exit code 0"};
constexpr Use kSettings{{kReadSettings}, "Exit code 0"};

struct Exposure {
  const char* name;
  std::vector<std::string_view> files;  // One of them is damaged.
  std::vector<Use> uses;                // All of them follow.
};

// The order of the uses counts, as the data is not restored between them. An entry without a use
// that depends on each of its files fails before the trials begin.
const Exposure kExposures[] = {
    {"Parameters",
     {"VEKPARMS.IDX"},
     {kOpenMenu, kStockToAllStocks, kEnterTrades, kBuildReport, kImport}},
    {"MarketHours", {"ORVCOMM.IDX"}, {kStockToTickerOnDefaultDates}},
    {"Help",
     {"VEKMOD3.MSG", "VEKMOD6.MSG", "VEKMOD7.MSG", "VEKLIB.MSG"},
     {kShowEveryMessage, kStockToAllStocks}},
    {"HolidayCache", {"HOLIDAY.IDX"}, {kStockToAllStocks, kIndexToAllGroups, kImport}},
    {"TickerList", {"STOCKS/TICLIST.IDX", "STOCKS/TICLIST.DAT"}, {kStockToAllStocks, kImport}},
    {"GroupList", {"GROUPS/GRPLIST.IDX", "GROUPS/GRPLIST.DAT"}, {kIndexToAllGroups}},
    {"AccountList",
     {"ACCOUNTS/ACCLIST.IDX", "ACCOUNTS/ACCLIST.DAT"},
     {kEnterTrades, kBuildReport, kChangeTrades}},
    {"AccountIndex",
     {"ACCOUNTS/CLSTRADE.IDX"},
     {kBrowseAccount, kBuildReport, kEnterTrades, kChangeTrades}},
    {"AccountRecords",
     {"ACCOUNTS/CLSTRADE.DAT"},
     {kValue, kBrowseAccount, kBuildReport, kEnterTrades, kChangeTrades}},
    {"Commissions",
     {"ACCOUNTS/COMMIS.IDX", "ACCOUNTS/COMMIS.DAT", "ACCOUNTS/SCHEDULE.IDX",
      "ACCOUNTS/SCHEDULE.DAT"},
     {kEnterTrades}},
    {"SeriesList", {"OPTIONS/ALWIOPT.IDX", "OPTIONS/ALWIOPT.DAT"}, {kEnterTrades, kImport}},
    {"StockPrices",
     {"STOCKS/ALWI.DTA", "STOCKS/BRME.DTA", "STOCKS/ELCO.DTA", "STOCKS/SPX.DTA"},
     {kStockToTickerOnDefaultDates, kValue, kStockToAllStocks, kEnterTrades, kImport}},
    {"GroupPrices", {"GROUPS/SOFT.IDD"}, {kReuseTable, kAllStocksInGroup, kIndexToAllGroups}},
    {"AnalysisTable", {"GROUPS/ANAL.DBF"}, {kReuseTable, kReuseForPairs}},
    {"AnalysisIndexes",
     {"GROUPS/TANAL.NDX", "GROUPS/RANAL.NDX", "GROUPS/CANAL.NDX"},
     {kReuseTable}},
    {"SavedRequest", {"GROUPS/ANALYSIS.IDX"}, {kFilterPairs, kReuseTable}},
    {"PairsFile", {"GROUPS/PAIRS"}, {kFilterPairs}},
    {"ReportTables",
     {"REPORTS/ORVCLSX.DBF", "REPORTS/ORVCLSH.DBF", "REPORTS/CORVCLS.DBF"},
     {kViewReport, kIndexReport}},
    {"TablesToIndex", {"REPORTS/ORVCLSX.DBF", "REPORTS/ORVCLSH.DBF"}, {kIndexReport}},
    {"ReportIndexes", {"REPORTS/ORVCLSX.NDX", "REPORTS/ORVCLSH.NDX"}, {kViewReport}},
    {"LastAccount", {"OPTIONS/PFTPOS.DAT"}, {kLastAccount}},
    {"Settings",
     {"REPORTS/KDPAGEBK.IDX", "REPORTS/MKTSEC.IDX", "REPORTS/MARKET.IDX", "REPORTS/GENRPTS.IDX",
      "REPORTS/REPORT.CTR"},
     {kSettings, kViewReport}},
    {"QuoteFile", {"VEKDATA.DAT"}, {kImport, kStockToAllStocks}},
    {"BreadthFile", {"MARKET/MKTDATA.DAT"}, {kImport}},
    {"OptionDayFile", {"OPTIONS/DO_ALW.DAT", "OPTIONS/DO_BRM.DAT"}, {kImport, kEnterTrades}},
};

// GoogleTest finds this by its name and takes the text for the name of the test, so the names in
// kExposures must be unique and made of letters, digits and underscores.
void PrintTo(const Exposure& exposure, std::ostream* out) {
  *out << exposure.name;
}

class DamagedFile : public TrialTest, public testing::WithParamInterface<Exposure> {
 protected:
  std::string carry_out(const Use& use) {
    if (!use.without.empty()) files.remove(in_data(use.without));
    // Made anew with the same seed for each use, so the keys are typed alike in each run and take
    // no draws from the trial's own Chance.
    Chance unused{"", 0};
    return run(use.visit.command, type_carefully(use.visit.keys, unused));
  }

  // All that the user gets to see.
  std::string use_the_files() {
    std::string seen;
    for (const Use& use : GetParam().uses) seen += carry_out(use);
    // The printer file and the log count as well, since a use may show its result there and not on
    // the screen.
    return seen + files.read(in_data("LPT1.PRN")) + files.read(in_data("COMM.ER"));
  }

  // Or else the trials would prove nothing.
  void expect_that_every_file_is_used() {
    for (const Use& use : GetParam().uses) EXPECT_THAT(carry_out(use), HasSubstr(use.landmark));
    // The uses above have changed the data, and both runs to be compared must start from the same
    // state.
    restore_data();
    const std::string undamaged = use_the_files();
    restore_data();
    // Compared inside EXPECT_TRUE, so that a failure prints the message and not two long outputs.
    EXPECT_TRUE(use_the_files() == undamaged) << "A trial cannot be repeated";
    for (const std::string_view name : GetParam().files) {
      restore_data();
      ASSERT_TRUE(files.has(in_data(name))) << name;
      // The size stays the same, so a use has to read the contents, not just the length, to
      // notice.
      const std::string rubbish(files.read(in_data(name)).size(), '?');
      files.write(in_data(name), rubbish);
      // A file also counts as used when the rubbish is gone from it, as with one that is rewritten
      // without any change to the output.
      EXPECT_TRUE(use_the_files() != undamaged || files.read(in_data(name)) != rubbish)
          << "Nothing uses " << name;
    }
  }
};

TEST_P(DamagedFile, DoesNoHarm) {
  constexpr int kSeeds = 20;
  expect_that_every_file_is_used();
  for_each_seed(GetParam().name, kSeeds, [&](Chance& chance) {
    const std::string name = in_data(chance.pick(GetParam().files));
    const std::string sound = files.read(name);
    std::string bytes = sound;
    // The damage is done here, inside the trace: without this line the file would be written back
    // sound. The account of it appears with any failure further down.
    SCOPED_TRACE(name + ": " + damage(bytes, chance));
    files.write(name, bytes);
    // The output is not compared, since a damaged file may rightly change it.
    use_the_files();

    // No other file's damage may spread to the trading records.
    if (name.starts_with(in_data("ACCOUNTS/CLS"))) return;
    // With the sound file back, the check below judges what the uses did to the other files.
    // Damaged CLSTRADE files have returned above, as their own records may be unsound from the
    // start.
    files.write(name, sound);
    expect_sound_accounts();
  });
}

// Gives names such as Each/DamagedFile.DoesNoHarm/Parameters.
INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, testing::ValuesIn(kExposures),
                         testing::PrintToStringParamName());

using Watch = TrialTest;

TEST_F(Watch, SeesAFileOutsideEvenIfItIsRemovedAgain) {
  EXPECT_TRUE(outside_is_untouched());
  // The file is gone when the check is made, so comparing the directory before and after would not
  // be enough.
  files.write(in_data("../X"), "");
  files.remove(in_data("../X"));
  EXPECT_FALSE(outside_is_untouched());
}

}  // namespace
}  // namespace orv::test
