/*
 * Builds return series from layers of normal noise, then turns a finished series into daily prices
 * and volumes. draw_market_factors gives each group a series that already holds the market, cycle
 * and sector parts; draw_returns adds a ticker's own noise to such a series, and draw_prices
 * compounds the sum from a starting price. The numbers come in sequence from a Random, so a draw
 * added, dropped or moved changes those after it.
 */
#include "sample/market_model.h"

#include <algorithm>
#include <cmath>

namespace orv::sample {
namespace {

// The standard deviations of a day's return.
constexpr double kMarketSwing = 0.008;
constexpr double kCycleSwing = 0.006;
constexpr double kSectorSwing = 0.006;
constexpr double kGroupSwing = 0.007;
constexpr double kStockSwing = 0.009;
constexpr double kBasketSwing = 0.003;
constexpr double kSwingWithinDay = 0.004;

constexpr double kMarketDrift = 0.0005;
constexpr double kPullToStart = 0.0005;

struct Range {
  double low;
  double high;
};

constexpr Range kStockPrices{20, 150};
constexpr Range kIndexLevels{2000, 5000};
constexpr Range kUsualVolumes{500, 20000};
constexpr Range kVolumeFactors{0.5, 1.5};

double draw(Range range, Random& random) {
  return random.between(range.low, range.high);
}

Returns with_noise(Returns returns, double swing, Random& random) {
  for (double& change : returns) change += swing * random.normal();
  return returns;
}

}  // namespace

// Takes its Random by value, so the caller's generator doesn't advance.
MarketFactors draw_market_factors(std::size_t days, Random random) {
  MarketFactors factors{with_noise(Returns(days, kMarketDrift), kMarketSwing, random), {}};
  const Returns cycle = with_noise(Returns(days), kCycleSwing, random);

  auto group = factors.groups.begin();
  for (const Sector& sector : kSectors) {
    Returns shared = with_noise(Returns(days), kSectorSwing, random);
    for (std::size_t day = 0; day < days; ++day) {
      shared[day] += sector.beta * factors.market[day] + sector.cycle * cycle[day];
    }
    // with_noise works on a copy of shared, so a sector's groups differ by their own noise alone.
    group = std::generate_n(group, kGroupsPerSector,
                            [&] { return with_noise(shared, kGroupSwing, random); });
  }
  return factors;
}

Returns draw_returns(const Returns& group, SecurityKind kind, Random& random) {
  return with_noise(group, kind == SecurityKind::Stock ? kStockSwing : kBasketSwing, random);
}

double draw_starting_price(SecurityKind kind, Random& random) {
  return draw(kind == SecurityKind::Index ? kIndexLevels : kStockPrices, random);
}

std::vector<DatedPrices> draw_prices(std::span<const DayNumber> days, const Returns& returns,
                                     double start, Random& random) {
  const double usual_volume = draw(kUsualVolumes, random);
  const auto swing = [&] { return kSwingWithinDay * random.normal(); };
  std::vector<DatedPrices> history;
  history.reserve(days.size());

  double close = start;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const double open = close * (1 + swing());
    const double growth = close / start;
    // The pull is zero at the start price and grows with the distance: at twice the start it adds
    // 0.0005 * (0.5 - 4) = -0.00175 to the day's return, at half the start +0.000875.
    close *= 1 + returns[i] + kPullToStart * (1 / growth - growth * growth);
    // Braced values are evaluated in order, so high, low and volume take their draws in the same
    // order on every compiler.
    history.push_back(
        {days[i],
         {.open = open,
          .high = std::max(open, close) * (1 + std::abs(swing())),
          .low = std::min(open, close) * (1 - std::abs(swing())),
          .close = close,
          .volume = static_cast<std::int32_t>(usual_volume * draw(kVolumeFactors, random))}});
  }
  return history;
}

}  // namespace orv::sample
