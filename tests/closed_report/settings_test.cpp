/*
 * Checks how the settings and report selections are read from and written to small text files. A
 * read gives its value through the string passed in, even when the result is Missing, and a
 * following write uses that same string. The tests therefore often read a default first and then
 * write it back.
 */
#include "closed_report/settings.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace closed_report;
using ReportSettings = MachineTest;

TEST_F(ReportSettings, ASettingIsTheFirstLineWithoutItsBlanks) {
  // Blanks inside the line are dropped and the text is cut after nine characters. A blank first
  // line is a value of its own, while a file without content gives the default SPX, and both count
  // as Ok.
  const std::pair<std::string_view, std::string_view> cases[] = {{"O E X\r\nNDX\r\n", "OEX"},
                                                                 {"OEX", "OEX"},
                                                                 {"\r\n", ""},
                                                                 {"", "SPX"},
                                                                 {"ABCDEFGHIJK\n", "ABCDEFGHI"}};
  for (const auto& [contents, expected] : cases) {
    files.write("MARKET.IDX", contents);
    std::string text;
    EXPECT_EQ(read_write_setting_file(Setting::MarketIndex, SettingAccess::Read, text), Result::Ok);
    EXPECT_EQ(text, expected);
  }
}

TEST_F(ReportSettings, AMissingFileReadsAsItsDefaultAndAFailedWriteIsShown) {
  std::string text;
  EXPECT_EQ(read_write_setting_file(Setting::MarketSector, SettingAccess::Read, text),
            Result::Missing);
  EXPECT_EQ(text, "ZALL");
  // The text still holds the default from the read above, and that is what reaches the file.
  EXPECT_EQ(read_write_setting_file(Setting::MarketSector, SettingAccess::Write, text), Result::Ok);
  EXPECT_EQ(files.read("MKTSEC.IDX"), "ZALL\r\n");
  EXPECT_EQ(read_write_bundle_flags(SettingAccess::Read, text), Result::Missing);
  EXPECT_EQ(read_write_bundle_flags(SettingAccess::Write, text), Result::Ok);
  EXPECT_EQ(files.read("GENRPTS.IDX"), "N\r\n");

  fill_disk_at_write(1);
  script(sees("OUT OF DISK SPACE"), Key::Enter);
  EXPECT_EQ(read_write_bundle_flags(SettingAccess::Write, text), Result::DiskFull);
  parameters().paths.report = "NOWHERE\\";
  // A directory that does not exist gives a quiet failure, so no box is scripted for it, unlike
  // the full disk above.
  EXPECT_EQ(write_report_selection("Y"), Result::FailedQuietly);
}

TEST_F(ReportSettings, TheSelectionIsReadInBothForms) {
  std::string flags;
  EXPECT_EQ(read_report_selection(flags), Result::Missing);
  EXPECT_EQ(flags, std::string(27, 'N'));

  const std::pair<std::string_view, std::string_view> cases[] = {
      {"abcdefghijklmnopqrst", "abcdefghNjjiklNNmnopqrstNNN"},
      {"abcdefghijklmnopqrstuvwxyz123", "abcdefghijklmnopqrstuvwxyz1"},
      {"YN", "YN"}};
  for (const auto& [line, expected] : cases) {
    EXPECT_EQ(write_report_selection(line), Result::Ok);
    EXPECT_EQ(read_report_selection(flags), Result::Ok);
    EXPECT_EQ(flags, expected);
  }
}

TEST_F(ReportSettings, EachFlagBelongsToAtMostOneGroup) {
  std::string groups;
  for (std::size_t place = 0; place < kReportFlags; ++place) {
    // The string ends at the flag being tested, so the functions must also accept flags that are
    // missing at the end.
    const std::string flags = std::string(place, 'N') + 'Y';
    // Gives 1 for tickers, 2 for groups and sectors and 0 for neither. A flag in both would show
    // as 3.
    groups += '0' + any_report_selected(ReportGroup::Tickers, flags) +
              2 * any_report_selected(ReportGroup::GroupsAndSectors, flags);
  }
  EXPECT_EQ(groups, "111111111001000022222222200");
}

TEST_F(ReportSettings, ReportFilesAreNamedAfterTheirPeriod) {
  files.make_directory("R");
  parameters().paths.report = "R\\";
  EXPECT_EQ(report_table_path(ReportPeriod::Daily, 2), "R\\DORVRPTH");
  EXPECT_EQ(report_table_path(ReportPeriod::Weekly, 18), "R\\WCORVRPT.DBF");
  // A kind beyond the last one gives just the directory and the letter of the period.
  EXPECT_EQ(report_table_path(ReportPeriod::Weekly, kReportIndexKind + 1), "R\\W");

  EXPECT_EQ(write_report_index(ReportPeriod::Weekly, {"first"}), Result::Ok);
  std::vector<std::string> expected{"WRC", "first"};
  // The file has 56 lines whatever the number of entries: the heading, the one entry and 54 empty
  // lines.
  expected.resize(56);
  EXPECT_EQ(files.lines("R/WORVRC.IDX"), expected);
}

}  // namespace
}  // namespace orv::test
