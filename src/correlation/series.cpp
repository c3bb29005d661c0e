/*
 * Turns closes into percent changes measured against the market, in the fixed-point units that the
 * table stores.
 */
#include "correlation/series.h"

#include <algorithm>
#include <cmath>

#include "dbase/fixed_point.h"
#include "lib/text/value_text.h"

namespace orv::correlation {

Change stored_change(double percent) {
  // The field holds this, with a sign, by giving up its decimals.
  constexpr double kLargest = 9'999'999'999;
  // Tested first, because std::clamp lets a NaN through.
  if (std::isnan(percent)) return 0;
  return dbase::scaled_as_stored(std::clamp(percent, -kLargest, kLargest), kChangeWidth,
                                 kChangeDecimals);
}

std::vector<Change> percent_changes(std::span<const double> closes,
                                    std::span<const double> market) {
  constexpr double kHundred = 100;
  constexpr double kHalfOfLastDecimal = 0.000005;
  // Needs at least one close, and a market value for each close.
  const double base_value = closes.front() / market.front();
  double last_close = closes.front();
  double previous = kHundred;

  std::vector<Change> changes(closes.size() - 1);
  for (std::size_t period = 1; period < closes.size(); ++period) {
    if (closes[period] > 0) last_close = closes[period];
    // Closes of 50 and 55 against a market of 100 and 110 give 100 * 0.5 / 0.5 = 100, so no
    // change: the series only kept pace. Where an old close stands in, the market's move still
    // counts.
    const double value = kHundred * (last_close / market[period]) / base_value;
    changes[period - 1] =
        stored_change((value - previous) / previous * kHundred + kHalfOfLastDecimal);
    previous = value;
  }
  return changes;
}

std::string padded_ticker(std::string_view symbol) {
  return fit_left(symbol, kTickerWidth);
}

}  // namespace orv::correlation
