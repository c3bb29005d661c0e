#pragma once

#include <array>
#include <optional>
#include <string>

#include "lib/calendar/day_number.h"

// Trading days: Monday to Friday, less eight market holidays. A year's holidays are worked out once
// and kept in "holiday.idx", which every program of the suite shares.
namespace orv {

enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Holiday };

struct HolidayTable {
  static constexpr std::size_t kSlots = 10;
  using Days = std::array<DayNumber, kSlots>;

  Days days{};  // 0 in a slot without a holiday.
  std::array<std::string, kSlots> names{
      "New Year's Day", "Presidents' Day",  "Good Friday",   "Memorial Day", "Independence Day",
      "Labor Day",      "Thanksgiving Day", "Christmas Day", "Other",        "Other"};
  std::optional<int> loaded_year;
};

// The table of the year last asked about.
HolidayTable& holiday_table();

// Loads the holidays of the day's year when it is another than the last, from 1970 on.
Weekday weekday_or_holiday(DayNumber day);
bool is_trading_day(DayNumber day);
DayNumber trading_day_on_or_before(DayNumber day);
DayNumber trading_day_on_or_after(DayNumber day);
// Today, or the latest trading day before it.
DayNumber last_trading_day();

// Fills the table from the cache file, or computes and stores the year. False when the year could
// not be stored, with the computed table kept; and for a year before 1970, with the table cleared.
bool load_holiday_table(int year);
// Writes the table as the year's record. False when it could not, leaving the table as it is; and
// for a year before 1970, clearing it.
bool store_holiday_table(int year);
// Sets the table's days by the rules, which hold from 1970 to 2069.
void compute_holiday_table(int year);
void clear_holiday_table();

// Modulo 7, the offset from which the year's holidays of fixed weekday follow.
int year_weekday_code(int year);
DayNumber good_friday_day(int year);

}  // namespace orv
