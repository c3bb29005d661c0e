#pragma once

#include <array>

#include "lib/calendar/day_number.h"

// The arithmetic of a ticker's trendlines, in single precision like the programs that draw them.
namespace orv::portfolio {

struct TrendPoint {
  DayNumber day = 0;
  float price = 0;

  bool operator==(const TrendPoint&) const = default;
};

struct Trendline {
  TrendPoint first;
  TrendPoint second;

  bool is_set() const { return first.day != 0; }
  bool operator==(const Trendline&) const = default;
};

inline constexpr std::size_t kTrendlineCount = 4;
using TrendlineSet = std::array<Trendline, kTrendlineCount>;
// Of each line on one day; 0 where there is no line.
using TrendlineValues = std::array<float, kTrendlineCount>;

// A line starts at its earlier point and has no end. One whose points coincide is level, and one
// that stands upright has no value.
TrendlineValues trendline_value_at(const TrendlineSet& lines, DayNumber day);

// How a close or a line went from one trading day to the next.
struct Move {
  double from;
  double to;
};

// True when the two moves meet, if only at an end. Parallel moves never do.
bool crosses_trendline(Move close, Move line);

// The two values nearest the price, the nearer first. With two lines or fewer it gives values 1 and
// 2 as they stand, or value 1 twice when there is no line 2.
std::array<float, 2> nearest_trendline_values(double price, const TrendlineValues& values);

}  // namespace orv::portfolio
