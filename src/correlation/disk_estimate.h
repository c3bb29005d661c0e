#pragma once

#include <cstdint>

#include "correlation/request.h"

// Whether the disk has room for an analysis.
namespace orv::correlation {

enum class TableUse { Build, Reuse };

// In bytes.
struct DiskEstimate {
  std::uint64_t total = 0;          // The table, its indexes and the pairs file.
  std::uint64_t largest_index = 0;  // Wanted once more, on the current drive, for sorting.
};

DiskEstimate estimate_disk_space(TableUse use, Kind kind, Timeframe timeframe,
                                 std::uint64_t series);

// False after the warning box; and without it when there are no price histories to count, or the
// drive cannot be asked.
bool check_disk_space(TableUse use, Kind kind, Timeframe timeframe);

}  // namespace orv::correlation
