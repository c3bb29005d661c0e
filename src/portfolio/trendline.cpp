/*
 * Works out where trendlines stand on a day, whether a close met one between two days, and which
 * two values lie nearest a price. A value of 0 stands for no line, from `value_on` to the filter
 * in `nearest_trendline_values`. Results depend on the arguments alone.
 */
#include "portfolio/trendline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv::portfolio {
namespace {

float value_on(const Trendline& line, DayNumber day) {
  const auto [first, second] = line;
  if (!line.is_set() || day < std::min(first.day, second.day)) return 0;
  if (first.day == second.day) return first.price == second.price ? first.price : 0;

  // From 10 on day 100 to 15 on day 110 the slope is 0.5 and the intercept -40, so day 120 gives
  // 20.
  const double rise = double{second.price} - first.price;
  const auto slope = static_cast<float>(rise / (second.day - first.day));
  const auto intercept = static_cast<float>(first.price - first.day * double{slope});
  return static_cast<float>(day * double{slope} + intercept);
}

struct Candidate {
  float value;
  float distance;
};

// Puts the nearer one first.
void swap_by_value(Candidate& a, Candidate& b) {
  if (b.distance < a.distance) std::swap(a, b);
}

}  // namespace

TrendlineValues trendline_value_at(const TrendlineSet& lines, DayNumber day) {
  TrendlineValues values;
  std::ranges::transform(lines, values.begin(),
                         [day](const Trendline& line) { return value_on(line, day); });
  return values;
}

bool crosses_trendline(Move close, Move line) {
  const double closing_speed = (close.to - close.from) - (line.to - line.from);
  if (closing_speed == 0) return false;
  // A close going from 10 to 12 against a level line at 11 has a speed of 2 and meets it at 1 / 2,
  // half way.
  const double meeting_time = (line.from - close.from) / closing_speed;
  return meeting_time >= 0 && meeting_time <= 1;
}

std::array<float, 2> nearest_trendline_values(double price, const TrendlineValues& values) {
  // A line whose value is 0 is not there on the day: it starts later, or has no slope.
  TrendlineValues lines{};
  const auto line_count = static_cast<std::size_t>(
      std::ranges::copy_if(values, lines.begin(), [](float value) { return value != 0; }).out -
      lines.begin());
  if (line_count <= 2) return {lines[0], lines[1] != 0 ? lines[1] : lines[0]};

  const auto candidate = [&](std::size_t line) {
    return Candidate{lines[line], static_cast<float>(std::abs(lines[line] - price))};
  };
  Candidate nearest = candidate(0);
  Candidate next = candidate(1);
  swap_by_value(nearest, next);
  // With a price of 50, the values 40 and 55 start as next and nearest; 48 then displaces 40 and
  // passes 55, which leaves 48 and 55. Equal distances keep the earlier line first.
  for (std::size_t line = 2; line < line_count; ++line) {
    Candidate other = candidate(line);
    swap_by_value(next, other);
    swap_by_value(nearest, next);
  }
  return {nearest.value, next.value};
}

}  // namespace orv::portfolio
