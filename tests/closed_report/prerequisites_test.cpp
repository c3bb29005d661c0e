/*
 * Runs the checks that come before a report is made: missing list files, too little disk space,
 * and the texts of the help messages. The expected boxes and keys are scripted before the call
 * that uses them, so a script has to follow the order in which the code asks. The outcome is then
 * read from the returned value and from the log COMM.ER, whose lines gather in order over a test.
 */
#include "closed_report/prerequisites.h"

#include "closed_report/report_programs.h"
#include "closed_report/report_test.h"
#include "lib/help/help.h"
#include "sample/help_texts.h"

namespace orv::test {
namespace {

using namespace closed_report;
using ReportPrerequisites = ReportTest;

TEST_F(ReportPrerequisites, TheFirstMissingListIsShownAndLogged) {
  write_account({"A"});
  // The log line for the missing index takes the name OEX from this setting.
  files.write("REPORTS/MARKET.IDX", "OEX\r\n");
  EXPECT_TRUE(check_report_prerequisites(ReportSubject::Accounts));

  script(sees_message(message::kNoMarketIndex), Key::Enter, sees_message(message::kNoGroupList),
         Key::Enter);
  EXPECT_FALSE(check_report_prerequisites(ReportSubject::Tickers));
  EXPECT_FALSE(check_report_prerequisites(ReportSubject::Groups));

  // Empty files are enough, since the check for groups passes once these three names exist.
  for (const char* name : {"GRPLIST.DAT", "GRPLIST.IDX", "OEX.IDD"}) {
    files.write(std::string{"GROUPS/"} + name, "");
  }
  EXPECT_TRUE(check_report_prerequisites(ReportSubject::Groups));
  // The setting itself is not a prerequisite: with its file gone, the check for tickers still
  // passes.
  files.remove("REPORTS/MARKET.IDX");
  EXPECT_TRUE(check_report_prerequisites(ReportSubject::Tickers));

  // Even a report on accounts needs the master ticker list, though it passed above without an
  // index or a group list.
  files.remove("STOCKS/TICLIST.IDX");
  script(sees_message(message::kNoTickerList), Key::Enter);
  EXPECT_FALSE(check_report_prerequisites(ReportSubject::Accounts));
  EXPECT_THAT(files.lines("COMM.ER"),
              ElementsAre("Reports:  OEX 06/30/99 Relative Strength Market Index not found",
                          "Reports:  06/30/99 Group/Sector List not found",
                          "Reports:  06/30/99 Master Ticker List not found"));
}

TEST_F(ReportPrerequisites, TheSpaceNeededGrowsWithThePriceFiles) {
  for (int n = 1; n < 420; ++n) files.write("STOCKS/" + std::to_string(n) + ".dta", "");
  // The smaller value is 21 * 1024 bytes and passes when met exactly. The larger one is 2^32,
  // whose low 32 bits are zero, so it passes only if the free space is compared in more than 32
  // bits.
  for (const std::uint64_t enough : {21504ULL, 1ULL << 32}) {
    disk().pretended_free_space['C'] = enough;
    EXPECT_EQ(check_disk_space_for_reports(), Result::Ok);
  }

  // One byte below the limit is already a failure, which is both shown and logged.
  disk().pretended_free_space['C'] = 21503;
  script(sees({11, 13}, "to continue without running out of disk space."),
         sees({14, 13}, "You will need approximately 22K to generate"), Key::Enter);
  EXPECT_EQ(check_disk_space_for_reports(), Result::Failed);
  EXPECT_THAT(files.lines("COMM.ER"),
              ElementsAre("Reports:  06/30/99 Insufficient disk space - VEK system drive"));
}

TEST_F(ReportPrerequisites, WithoutPriceFilesTheSpaceNeededIsOneUnit) {
  files.remove("STOCKS/SPX.DTA");
  disk().pretended_free_space['C'] = 1024;
  EXPECT_EQ(check_disk_space_for_reports(), Result::Ok);

  disk().pretended_free_space['C'] = 1023;
  script(sees({14, 13}, "You will need approximately 1K to generate"), Key::Enter);
  EXPECT_EQ(check_disk_space_for_reports(), Result::Failed);

  // A drive that cannot be asked stays unreported.
  parameters().paths.stock = "Q:\\STOCKS\\";
  // Missing differs from Failed in that no box is scripted, and the log still holds just the line
  // from the 1023 bytes above.
  EXPECT_EQ(check_disk_space_for_reports(), Result::Missing);
  EXPECT_THAT(files.lines("COMM.ER"),
              ElementsAre("Reports:  06/30/99 Insufficient disk space - VEK system drive"));
}

TEST_F(ReportPrerequisites, EachMessageOfTheReportHasItsText) {
  // The fixture installs numbered help under the same file name. This test needs the real texts,
  // so it writes them and selects the file again.
  ASSERT_EQ(sample::write_help_files(), Result::Ok);
  ASSERT_EQ(select_help_file("VEKMOD3.MSG"), Result::Ok);
  const std::pair<int, std::string_view> messages[] = {
      {message::kDateOutOfRange, "Date Out of Range"},
      {message::kNoTickerList, "No Ticker List"},
      {message::kNoGroupList, "No Group/Sector List"},
      {message::kNoMarketIndex, "No Market Index"},
      {message::kNoAccountList, "No Account List"},
      {message::kNothingToReport, "Nothing to Report"}};
  for (const auto& [number, title] : messages) {
    SCOPED_TRACE(number);
    script(sees(std::string{title}), sees("Press any key to exit help message."), Key::Enter);
    show_help_message(number);
    EXPECT_TRUE(terminal().script_is_done());
  }
}

}  // namespace
}  // namespace orv::test
