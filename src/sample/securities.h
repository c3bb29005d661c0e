#pragma once

#include <vector>

#include "sample/sample.h"
#include "store/price_header.h"

namespace orv::sample {

struct Security {
  PriceFileHeader header;
  std::vector<double> closes;  // One for each of the market's days.
};

// The part of the market that the sample's accounts trade in.
struct Securities {
  Result result = Result::Ok;
  std::vector<DayNumber> days{};
  // Either is empty in a market too small to have one.
  std::vector<Security> stocks{};
  std::vector<Security> funds{};
  // Those with options: SPX, then the first few stocks.
  std::vector<Security> underlyings{};
};

// From the price files that write_market made.
Securities read_securities(const SampleOptions& options);

}  // namespace orv::sample
