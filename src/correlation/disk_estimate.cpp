/*
 * Reckons how many bytes an analysis needs and holds them against the free space. check_disk_space
 * counts the series of the kind, and estimate_disk_space turns that count and the timeframe into a
 * total and the size of the largest index. The total must fit on the group data drive, and the
 * largest index on the current drive; when these are one drive, it must hold both together.
 */
#include "correlation/disk_estimate.h"

#include <algorithm>
#include <array>

#include "lib/files/disk_space.h"
#include "lib/program/parameters.h"
#include "platform/file.h"
#include "store/price_header.h"

namespace orv::correlation {
namespace {

constexpr std::uint64_t kRecordBytes = 79;
constexpr std::uint64_t kPairLineBytes = 26;
// An index is reckoned at one page for each series, and one more for so many of its periods.
constexpr std::uint64_t kIndexPageBytes = 1024;
constexpr std::array<std::uint64_t, 3> kKeysPerPage{21, 36, 18};
// The reference and one chosen ticker; a chosen list is reckoned the same.
constexpr std::uint64_t kChosenPairSeries = 2;

using Shortage = std::array<std::string_view, 3>;

constexpr Shortage kOnGroupDrive{"There is insufficient space on your drive associated",
                                 "with your group data path to continue without running ",
                                 "out of disk space."};
constexpr Shortage kOnCurrentDrive{"There is insufficient space on your ORV drive",
                                   "to continue without running out of disk space.", ""};

// An unknown kind, or a folder without matching files, gives 0, which check_disk_space turns into
// a refusal. Members are reckoned at the most a group can hold, plus the reference. Groups and
// sectors both leave the switch and take the same count of .IDD files.
std::uint64_t series_count(Kind kind) {
  if (!is_known(kind)) return 0;
  const DataPaths& paths = parameters().paths;
  switch (facts_of(kind).compared) {
    case Compared::Chosen: return kChosenPairSeries;
    case Compared::Members: return 1 + kMostGroupMembers;
    case Compared::Stocks: return platform::count_files(paths.stock, ".DTA");
    case Compared::Groups:
    case Compared::Sectors: break;
  }
  return platform::count_files(paths.group, ".IDD");
}

// Shows the warning when it doesn't.
bool fits(std::uint64_t needed, std::uint64_t free, const Shortage& shortage) {
  if (needed <= free) return true;
  constexpr int kColumn = kSpaceWarningColumn;
  const std::string amount = space_needed_text(needed) + " to accomplish";
  const ScreenText lines[] = {{{10, kColumn}, shortage[0]},
                              {{11, kColumn}, shortage[1]},
                              {{12, kColumn}, shortage[2]},
                              {{14, kColumn}, amount},
                              {{15, kColumn}, "the Kinsight analysis you have designated."},
                              {{17, kColumn}, "Please delete unnecessary files and/or change your"},
                              {{18, kColumn}, "Kinsight requirements."}};
  show_space_warning(lines);
  return false;
}

}  // namespace

DiskEstimate estimate_disk_space(TableUse use, Kind kind, Timeframe timeframe,
                                 std::uint64_t series) {
  DiskEstimate estimate;
  // Reckons a line for every ordered pair, a series with itself included: 100 series give 26 * 100
  // * 100 = 260,000 bytes. It stands before the return below, so a reused table still needs this
  // room.
  if (kind == Kind::AllPairs) estimate.total = kPairLineBytes * series * series;
  if (use == TableUse::Reuse) return estimate;

  // Both end days count. A reversed timeframe becomes 0, since a negative number would turn into a
  // huge one when made unsigned.
  const int days = std::max(timeframe.end - timeframe.start + 1, 0);
  const std::uint64_t periods = timeframe.period == Period::Daily ? days : days / kDaysPerWeek;
  estimate.total += kRecordBytes * series * periods;
  for (const std::uint64_t keys : kKeysPerPage) {
    // With 100 periods and 10 series, the page counts per series are 5, 3 and 6, so the indexes
    // take 51,200, 30,720 and 61,440 bytes and the last is the largest. The added page covers the
    // remainder of the division.
    const std::uint64_t index = (periods / keys + 1) * series * kIndexPageBytes;
    estimate.total += index;
    estimate.largest_index = std::max(estimate.largest_index, index);
  }
  return estimate;
}

bool check_disk_space(TableUse use, Kind kind, Timeframe timeframe) {
  const std::uint64_t series = series_count(kind);
  const char group_drive = drive_of(parameters().paths.group);
  const auto free = platform::free_space(group_drive);
  if (series == 0 || !free) return false;

  const auto [total, largest_index] = estimate_disk_space(use, kind, timeframe, series);
  // Returning here means that at most one warning box is shown for a check.
  if (!fits(total, *free, kOnGroupDrive)) return false;
  const char current_drive = drive_of("");
  if (current_drive == group_drive) return fits(total + largest_index, *free, kOnGroupDrive);
  // If the current drive cannot be asked, the free space of the group drive stands in for its own.
  return fits(largest_index, platform::free_space(current_drive).value_or(*free), kOnCurrentDrive);
}

}  // namespace orv::correlation
