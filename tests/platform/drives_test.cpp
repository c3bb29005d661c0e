/*
 * Checks how DOS paths are turned into host paths. A scratch directory serves as the drive, or
 * holds the directories of two drives, and results are compared without its own path in front.
 * Paths that can't be placed on a drive have no host path and show up as "nowhere".
 */
#include "platform/drives.h"

#include <gtest/gtest.h>

#include "support/environment_variable.h"
#include "support/scratch_directory.h"

namespace orv::test {
namespace {

using namespace std::string_view_literals;
using platform::Drives;

class DosPaths : public testing::Test {
 protected:
  // From the scratch directory down.
  std::string place(Drives& drives, std::string_view path) const {
    // The prefix is measured on the canonical path, as the scratch directory may itself be reached
    // through a link.
    const auto host = drives.host_path(path);
    return host ? host->substr(std::filesystem::canonical(files.path()).native().size())
                : "nowhere";
  }

  ScratchDirectory files;
};

TEST_F(DosPaths, NamesMatchInAnyCaseAndNewOnesAreUpperCase) {
  files.write("Stocks/spx.dta", "");
  // Two host files differ in case alone; the upper-case one is taken, even for a path in lower
  // case.
  files.write("both.dat", "");
  files.write("BOTH.DAT", "");
  Drives drives{files.path()};
  // Parts that exist keep the host's spelling, as Stocks does, while a missing part such as
  // new.dta becomes upper case.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"STOCKS\\SPX.DTA", "/Stocks/spx.dta"},
      {"c:\\stocks\\.\\\\new.dta", "/Stocks/NEW.DTA"},
      {"C:stocks/..\\holiday.idx", "/HOLIDAY.IDX"},
      {"both.dat", "/BOTH.DAT"},
      {"", ""},
  };
  for (const auto& [path, host] : cases) EXPECT_EQ(place(drives, path), host) << path;

  files.remove("Stocks/spx.dta");
  // The same Drives object must look again: the old lower-case spelling went with the file.
  EXPECT_EQ(place(drives, "stocks\\spx.dta"), "/Stocks/SPX.DTA");
}

TEST_F(DosPaths, NoPathLeavesItsDrive) {
  Drives drives{files.path()};
  // The sv suffix keeps the zero byte inside the last path, which would otherwise end there as
  // "..".
  for (const std::string_view path : {".."sv, "\\..\\X"sv, "A\\..\\..\\X"sv, "../X"sv, "C:..\\X"sv,
                                      "Q:\\X"sv, "*.DTA"sv, "A?"sv, "A\\C:X"sv, "..\0X"sv}) {
    EXPECT_EQ(place(drives, path), "nowhere") << path;
  }
  // A leading slash means the root of the drive, not that of the host.
  EXPECT_EQ(place(drives, "/etc/passwd"), "/ETC/PASSWD");
}

TEST_F(DosPaths, ACopiedDiskRunsFromInsideItsProgramDirectory) {
  files.make_directory("first/data");
  files.make_directory("second/Orv");
  // The variables must be set before Drives is constructed. The starting directory lies below
  // drive D's, which makes D the current drive and Orv its current directory.
  const EnvironmentVariable drive_c{"ORV_DRIVE_C", files.path() / "first"};
  const EnvironmentVariable drive_d{"ORV_DRIVE_D", files.path() / "second/"};
  Drives drives{files.path() / "second/Orv"};

  EXPECT_EQ(drives.current_drive(), 'D');
  EXPECT_EQ(drives.drive_of("c:X"), 'C');
  EXPECT_EQ(drives.drive_of("\\X"), 'D');
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"X", "/second/Orv/X"}, {"D:X", "/second/Orv/X"},       {"\\ORV\\X", "/second/Orv/X"},
      {"..\\X", "/second/X"}, {"C:DATA\\X", "/first/data/X"}, {"..\\..\\FIRST", "nowhere"},
  };
  for (const auto& [path, host] : cases) EXPECT_EQ(place(drives, path), host) << path;
}

}  // namespace
}  // namespace orv::test
