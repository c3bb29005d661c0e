#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"

// Dates and times as texts, in layouts chosen by number. A year of 100 or less counts from 1900.
//
// Date codes:  1 to 12     whole dates
//              13 to 24    the same after the weekday's name, and 25 to 36 after its short name
//              50 to 84    month and year
//              98 to 128   quarter and year
// Time codes:  1 to 21
namespace orv {

inline constexpr int kSlashedDateCode = 3;  // MM/DD/YY
inline constexpr int kClockTimeCode = 9;    // HH:MM:SS, 24 hours

enum class DateCodeFault { None = 0, Code = -1, Date = -2, Month = -3 };
enum class TimeCodeFault {
  None = 0,
  Code = -1,
  Hours = -2,
  Minutes = -3,
  Seconds = -4,
  Hundredths = -5,
};

template <typename Fault>
struct CodedText {
  std::string text;  // Empty after a fault.
  Fault fault = Fault::None;
};

using CodedDate = CodedText<DateCodeFault>;
using CodedTime = CodedText<TimeCodeFault>;

// The codes from 50 on look at neither the day nor the range of the year.
CodedDate format_date(Date date, int code);
CodedTime format_time(TimeOfDay time, int code);

// From the clock.
CodedDate format_current_date(int code);
CodedTime format_current_time(int code);

// The codes 50 to 84 and 98 to 128, after moving the date by whole months or quarters.
CodedDate format_date_months_offset(Date date, int months, int code);
CodedDate format_quarter(Date date, int quarters, int code);

// Both give 0 for a date that doesn't exist or lies outside the years 1000 to 9999.
// 1 is Monday, 7 Sunday.
int weekday_of_date(Date date);
// A count that rises by one a day within a century.
int date_day_count(Date date);

// Nothing when the text would be longer than `largest_length`.
std::optional<std::string> int_to_text(int value, std::size_t largest_length);

}  // namespace orv
