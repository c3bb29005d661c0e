/*
 * Calls run_command with argument lists and judges it by its return code, its error text and the
 * files it leaves. In these tests 0 stands for success, 2 for arguments that are not accepted and
 * 1 for accepted ones that could not be carried out. The tests go through run, which empties the
 * shared error stream first, so that the text checked belongs to the last call alone.
 */
#include "sample/command.h"

#include <sstream>

#include "support/machine_test.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SampleCommand : public MachineTest {
 protected:
  int run(const std::vector<std::string_view>& arguments) {
    errors.str("");
    return sample::run_command(arguments, programs, errors);
  }

  const fs::path programs = files.path() / "bin";
  const std::string data = files.path() / "data";
  std::ostringstream errors;
};

TEST_F(SampleCommand, WritesANewDirectoryButNeverOverOne) {
  EXPECT_EQ(
      run({data, "--tickers", "2", "--from", "1995-01-01", "--to", "1995-01-08", "--flawless"}), 0);
  EXPECT_EQ(errors.str(), "");
  // Two words, low byte first: 0x156A = 5482 and 0x156D = 5485, three days apart like the dates.
  // The range asked for begins and ends on a Sunday, and Monday 2 January is a holiday.
  EXPECT_EQ(files.read("data/STOCKS/ALWI.DTA").substr(72, 4),
            "\x6A\x15\x6D\x15");  // 3 and 6 January.
  EXPECT_FALSE(files.has("data/STOCKS/BRME.DTA") || files.has("data/STOCKS/LATE.DTA"));
  EXPECT_EQ(fs::read_symlink(data + "/ORVMOD6E.EXE"), programs / "ORVMOD6E.EXE");

  // With one file gone the directory still holds others, so the second run has to refuse it and
  // must not write the file anew.
  files.remove("data/VEKPARMS.IDX");
  EXPECT_EQ(run({data}), 1);
  EXPECT_THAT(errors.str(), HasSubstr("is not empty"));
  EXPECT_FALSE(files.has("data/VEKPARMS.IDX"));
}

TEST_F(SampleCommand, BadArgumentsLeaveNothingBehind) {
  const std::vector<std::string_view> cases[] = {{},
                                                 {"--help"},
                                                 {data, "--tickers"},
                                                 {data, "--tickers", "0"},
                                                 {data, "--tickers", "5x"},
                                                 {data, "--to", "2025-02-30"},
                                                 {data, "--to", "2200-01-01"},
                                                 {data, "--from", "2026-01-01"}};
  for (const auto& arguments : cases) EXPECT_EQ(run(arguments), 2);
  // A Saturday and a Sunday: the arguments are well formed, so the code is 1 and not 2.
  EXPECT_EQ(run({data, "--from", "2025-12-27", "--to", "2025-12-28"}), 1);
  EXPECT_THAT(errors.str(), HasSubstr("no trading day"));
  EXPECT_FALSE(fs::exists(data));
}

TEST_F(SampleCommand, LinkingAddsWhatIsMissingAndReplacesNothing) {
  files.write("bin/ORVCORR.EXE", "ours");
  files.write("data/orv.exe", "theirs");
  // A link whose name differs only in letter case counts as present, so no ORVCORR.EXE may appear
  // beside it.
  fs::create_symlink("../bin/ORVCORR.EXE", data + "/OrvCorr.exe");
  fs::create_symlink("nowhere", data + "/ORVMOD6D.EXE");

  EXPECT_EQ(run({"--link", data}), 1);
  EXPECT_THAT(errors.str(), testing::AllOf(HasSubstr("data/orv.exe is in the way"),
                                           HasSubstr("data/ORVMOD6D.EXE is in the way"),
                                           testing::Not(HasSubstr("OrvCorr"))));
  EXPECT_EQ(files.read("data/orv.exe"), "theirs");
  EXPECT_EQ(fs::read_symlink(data + "/ORVMOD6D.EXE"), "nowhere");
  EXPECT_FALSE(fs::is_symlink(data + "/ORV.EXE") || fs::is_symlink(data + "/ORVCORR.EXE"));
  // Obstacles do not stop the run: a link with nothing in its way is still made.
  EXPECT_TRUE(fs::is_symlink(data + "/ORVCLSMG.EXE"));

  fs::remove(data + "/orv.exe");
  fs::remove(data + "/ORVMOD6D.EXE");
  EXPECT_EQ(run({"--link", data}), 0);
  EXPECT_EQ(run({"--link", data + "/none"}), 1);
}

}  // namespace
}  // namespace orv::test
