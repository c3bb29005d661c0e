/*
 * Checks indicator values while tracking their extremes, and converts a value to a bounded step
 * number. Nothing is kept between calls; the extremes belong to the caller.
 */
#include "closed_report/indicators.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "closed_report/report_programs.h"
#include "lib/text/value_text.h"

namespace orv::closed_report {
namespace {

constexpr double kIndicatorBound = 1000;

constexpr std::string_view kLabels[] = {"(ST delta)", "(LT delta)", "(Vol Acc)", "(21 day OBV)",
                                        "",           "",           "(RSR)",     "(MAC)",
                                        "(DMI)",      "(PVI)",      "(VA)",      "(volatility)"};

}  // namespace

Result check_indicator_range(IndicatorSet set, std::string_view ticker, std::size_t index,
                             double value, std::span<double> highest, std::span<double> lowest) {
  // A NaN fails this comparison too, so it is logged and leaves the extremes alone.
  if (std::abs(value) < kIndicatorBound) {
    highest[index] = std::max(highest[index], value);
    lowest[index] = std::min(lowest[index], value);
    return Result::Ok;
  }
  // The set shifts the index into the labels: Second with index 2 gives number 8, "(DMI)".
  const std::size_t number = static_cast<std::size_t>(set) + index;
  const std::string label{number < std::size(kLabels) ? kLabels[number] : ""};
  const std::string text = " Range error " + label + " - Check price/volume data for validity";
  return first_failure(log_problem(text, ticker), Result::Failed);
}

ScaledValue scale_to_index(double value, double base, double step, double limit) {
  if (step == 0) return {};
  const double quotient = (value - base) / step;
  // With value 27, base 10, step 5 and limit 2, the quotient is 3.4: the index is cut to 2, while
  // the quotient is returned unbounded.
  const int rounded = std::max<int>(saturate_to_word(quotient + 0.5), 0);
  return {std::min<int>(rounded, saturate_to_word(limit)), quotient};
}

}  // namespace orv::closed_report
