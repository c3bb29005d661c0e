#pragma once

#include <vector>

#include "sample/sample.h"

namespace orv::sample {

std::vector<DayNumber> trading_days(const SampleOptions& options);

// Writes the price histories and the lists: SPX, the companies, each group that has a stock (its
// members are its first fifty), and each sector that has a group (its members are its groups).
// There must be a trading day between the dates.
Result write_market(const SampleOptions& options);

}  // namespace orv::sample
