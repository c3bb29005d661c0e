#pragma once

#include <span>
#include <vector>

#include "sample/companies.h"
#include "sample/random.h"
#include "store/price_file.h"

// How the invented market moves. A company's daily return is the sum of the market's, the business
// cycle's, its sector's, its group's and its own, so that neighbours correlate the most.
namespace orv::sample {

// The relative change of a price, for each trading day.
using Returns = std::vector<double>;

struct MarketFactors {
  Returns market;
  std::array<Returns, kGroups> groups;  // All that a group's companies have in common.
};

MarketFactors draw_market_factors(std::size_t days, Random random);

// Of a ticker of the group. Funds and indexes have little movement of their own.
Returns draw_returns(const Returns& group, SecurityKind kind, Random& random);

// A typical first close.
double draw_starting_price(SecurityKind kind, Random& random);

// The days of a price that follows the returns, with a pull back to its start that keeps it within
// every price format over any number of years.
std::vector<DatedPrices> draw_prices(std::span<const DayNumber> days, const Returns& returns,
                                     double start, Random& random);

}  // namespace orv::sample
