#pragma once

#include <span>
#include <string_view>

#include "lib/result.h"

// Indicator values of the suite's daily and weekly reports. Called only by the suite's other
// programs.
namespace orv::closed_report {

// Which indicators an index counts through; the value is the number of the first one's label.
enum class IndicatorSet { First = 0, Second = 6 };

// A value strictly between -1000 and 1000 widens the extremes at `index`, which both must have. Any
// other is logged, and gives Failed or the log's failure.
Result check_indicator_range(IndicatorSet set, std::string_view ticker, std::size_t index,
                             double value, std::span<double> highest, std::span<double> lowest);

struct ScaledValue {
  int index = 0;
  double quotient = 0;
};

// The steps from `base` to `value`, and their number rounded and kept within 0 to `limit`. Both are
// 0 for a step of 0.
ScaledValue scale_to_index(double value, double base, double step, double limit);

}  // namespace orv::closed_report
