#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/clock.h"

namespace orv {

// Day 1 is 1 January 1980, and day 0 a Monday. The range is 13 April 1890 to 16 September 2069;
// a loop that may reach either end must count in an int.
using DayNumber = std::int16_t;

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kSlotsPerWeek = 5;

constexpr int floor_mod(int value, int divisor) {
  return (value % divisor + divisor) % divisor;
}

constexpr int floor_div(int value, int divisor) {
  return (value - floor_mod(value, divisor)) / divisor;
}

// Wraps at the ends of the range.
constexpr DayNumber days_after(DayNumber day, int days) {
  return static_cast<DayNumber>(day + days);
}

// The Julian day number of day 0.
inline constexpr int kJulianDayZero = 2444239;

// A day or month out of range runs on into the neighbouring month or year. The formulas here and
// below are Fliegel and Van Flandern's.
constexpr DayNumber date_to_day_number(int day, int month, int year) {
  const std::int64_t m = month;
  const std::int64_t a = (m - 14) / 12;
  const std::int64_t y = year + a;
  const std::int64_t julian = 1461 * (y + 4800) / 4 + 367 * (m - 2 - 12 * a) / 12 -
                              3 * ((y + 4900) / 100) / 4 + day - 32075;
  return static_cast<DayNumber>(julian - kJulianDayZero);
}

constexpr Date day_number_to_date(DayNumber day) {
  int l = day + kJulianDayZero + 68569;
  const int c = 4 * l / 146097;
  l -= (146097 * c + 3) / 4;
  const int i = 4000 * (l + 1) / 1461001;
  l += 31 - 1461 * i / 4;
  const int j = 80 * l / 2447;
  const int k = j / 11;
  return {.year = 100 * (c - 49) + i + k, .month = j + 2 - 12 * k, .day = l - 2447 * j / 80};
}

constexpr bool is_leap_year(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Five slots a week; a weekend day shares the following Monday's.
constexpr int trading_slot_index(DayNumber day) {
  return kSlotsPerWeek * floor_div(day, kDaysPerWeek) +
         std::min(floor_mod(day, kDaysPerWeek), kSlotsPerWeek);
}

// The weekday that has the slot.
constexpr DayNumber trading_index_to_day(int index) {
  return static_cast<DayNumber>(kDaysPerWeek * floor_div(index, kSlotsPerWeek) +
                                floor_mod(index, kSlotsPerWeek));
}

// From the clock, with its full year.
DayNumber today();

}  // namespace orv
