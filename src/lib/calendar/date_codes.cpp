#include "lib/calendar/date_codes.h"

#include <array>
#include <chrono>
#include <span>
#include <string_view>

#include "lib/calendar/day_number.h"
#include "lib/calendar/time_of_day.h"
#include "lib/text/value_text.h"
#include "platform/machine.h"

namespace orv {
namespace {

using namespace std::string_view_literals;

constexpr int kMonthsPerYear = 12;
constexpr int kMonthsPerQuarter = 3;
constexpr int kYearsPerCentury = 100;
constexpr int kNoon = 12;
constexpr std::size_t kShortName = 3;

constexpr std::array kMonthNames{"January"sv,   "February"sv, "March"sv,    "April"sv,
                                 "May"sv,       "June"sv,     "July"sv,     "August"sv,
                                 "September"sv, "October"sv,  "November"sv, "December"sv};
constexpr std::array kWeekdayNames{"Monday"sv, "Tuesday"sv,  "Wednesday"sv, "Thursday"sv,
                                   "Friday"sv, "Saturday"sv, "Sunday"sv};

// In a layout, '%' and a letter stand for a part: see date_part and time_part.
// clang-format off
constexpr int kFirstDayCode = 1;
constexpr std::array kDayLayouts{
    "%y%m%d"sv,    "%Y%m%d"sv,    "%m/%d/%y"sv,  "%m-%d-%y"sv,
    "%B %e, %y"sv, "%B %e, %Y"sv, "%b %e, %Y"sv, "%b %e, %y"sv,
    "%e %b %y"sv,  "%e %b %Y"sv,  "%e %B %y"sv,  "%e %B %Y"sv};
// The day layouts come round once after each of these.
constexpr std::array kWeekdayPrefixes{""sv, "%A "sv, "%a "sv};

constexpr int kFirstMonthCode = 50;
constexpr std::array kMonthLayouts{
    "%y %m"sv, "%Y %m"sv, "%m %y"sv, "%m %Y"sv, "%B %y"sv,  // 50
    "%B %Y"sv, "%y %B"sv, "%Y %B"sv, "%b %y"sv, "%b %Y"sv,
    "%y/%m"sv, "%Y/%m"sv, "%m/%y"sv, "%m/%Y"sv, "%B/%y"sv,  // 60
    "%B/%Y"sv, "%y/%B"sv, "%Y/%B"sv, "%b/%y"sv, "%b/%Y"sv,
    "%y-%m"sv, "%Y-%m"sv, "%m-%y"sv, "%m-%Y"sv, "%B-%y"sv,  // 70
    "%B-%Y"sv, "%y-%B"sv, "%Y-%B"sv, "%b-%y"sv, "%b-%Y"sv,
    "%m"sv,    "%b"sv,    "%B"sv,    "%y"sv,    "%Y"sv};    // 80

constexpr int kFirstQuarterCode = 98;
constexpr std::array kQuarterLayouts{
    "%qQ%y"sv,  "%qQ%Y"sv,
    "Q%q %y"sv, "Q%q %Y"sv, "Q%q-%y"sv, "Q%q-%Y"sv, "Q%q/%y"sv, "Q%q/%Y"sv,  // 100
    "%qQ %y"sv, "%qQ %Y"sv, "%qQ-%y"sv, "%qQ-%Y"sv, "%qQ/%y"sv, "%qQ/%Y"sv,  // 106
    "%y Q%q"sv, "%Y Q%q"sv, "%y-Q%q"sv, "%Y-Q%q"sv, "%y/Q%q"sv, "%Y/Q%q"sv,  // 112
    "%y %qQ"sv, "%Y %qQ"sv, "%y-%qQ"sv, "%Y-%qQ"sv, "%y/%qQ"sv, "%Y/%qQ"sv,  // 118
    "%yQ%q"sv,  "%YQ%q"sv,  "%qQ"sv,    "Q%q"sv,    "%q"sv};                 // 124

constexpr int kFirstTimeCode = 1;
constexpr std::array kTimeLayouts{
    "%H%M"sv,        "%I%M"sv,        "%H%M%S"sv,      "%I%M%S"sv,
    "%H%M%S%h"sv,    "%I%M%S%h"sv,    "%H:%M"sv,       "%I:%M"sv,
    "%H:%M:%S"sv,    "%I:%M:%S"sv,    "%H:%M:%S:%h"sv, "%I:%M:%S:%h"sv,
    "%H:%M:%S.%h"sv, "%I:%M:%S.%h"sv,
    "%I%M %p"sv,     "%I%M%S %p"sv,   "%I%M%S%h %p"sv,                           // 15
    "%I:%M %p"sv,    "%I:%M:%S %p"sv, "%I:%M:%S:%h %p"sv, "%I:%M:%S.%h %p"sv};   // 18
// clang-format on

// Empty for a code that the table doesn't hold.
std::string_view layout_of(int code, int first_code, std::span<const std::string_view> layouts) {
  return code >= first_code && code - first_code < std::ssize(layouts) ? layouts[code - first_code]
                                                                       : ""sv;
}

std::string fill_in(std::string_view layout, const auto& part_of_letter) {
  std::string text;
  for (std::size_t place = 0; place < layout.size(); ++place) {
    if (layout[place] == '%') {
      text += part_of_letter(layout[++place]);
    } else {
      text += layout[place];
    }
  }
  return text;
}

Date with_century(Date date) {
  if (date.year >= 0 && date.year <= kYearsPerCentury) date.year += 1900;
  return date;
}

bool has_valid_month(Date date) {
  return date.month >= 1 && date.month <= kMonthsPerYear;
}

std::optional<std::chrono::sys_days> existing_day(Date date) {
  date = with_century(date);
  // The standard calendar's types are too narrow to hold whatever an int may.
  if (date.year < 1000 || date.year > 9999 || !has_valid_month(date)) return std::nullopt;
  if (date.day < 1 || date.day > 31) return std::nullopt;
  const auto calendar_date = std::chrono::year{date.year} / date.month / date.day;
  if (!calendar_date.ok()) return std::nullopt;
  return calendar_date;
}

std::string date_part(Date date, char letter) {
  switch (letter) {
    case 'Y': return std::to_string(date.year);
    case 'y': return two_digits(floor_mod(date.year, kYearsPerCentury));
    case 'q': return std::to_string((date.month - 1) / kMonthsPerQuarter + 1);
    case 'm': return two_digits(date.month);
    case 'B': return std::string{kMonthNames[date.month - 1]};
    case 'b': return date_part(date, 'B').substr(0, kShortName);
    case 'd': return two_digits(date.day);
    case 'e': return std::to_string(date.day);
    case 'A': return std::string{kWeekdayNames[weekday_of_date(date) - 1]};
    case 'a': return date_part(date, 'A').substr(0, kShortName);
    default: return {};
  }
}

std::string time_part(TimeOfDay time, char letter) {
  switch (letter) {
    case 'H': return two_digits(time.hours);
    case 'I': return two_digits(time.hours > kNoon ? time.hours - kNoon : time.hours);
    case 'M': return two_digits(time.minutes);
    case 'S': return two_digits(time.seconds);
    case 'h': return two_digits(time.hundredths);
    case 'p': return time.hours < kNoon ? "AM" : "PM";
    default: return {};
  }
}

CodedDate write_date(std::string_view layout, Date date) {
  return {fill_in(layout, [&](char letter) { return date_part(date, letter); })};
}

CodedDate format_day(Date date, int code) {
  constexpr int kLayouts = kDayLayouts.size();
  if (code < kFirstDayCode || code >= kFirstDayCode + kLayouts * std::ssize(kWeekdayPrefixes)) {
    return {{}, DateCodeFault::Code};
  }
  if (!existing_day(date)) return {{}, DateCodeFault::Date};
  const int index = code - kFirstDayCode;
  const std::string prefix{kWeekdayPrefixes[index / kLayouts]};
  return write_date(prefix + std::string{kDayLayouts[index % kLayouts]}, with_century(date));
}

CodedDate format_moved_month(std::string_view layout, Date date, std::int64_t months) {
  if (layout.empty()) return {{}, DateCodeFault::Code};
  if (!has_valid_month(date)) return {{}, DateCodeFault::Month};
  const int from_january = date.month - 1 + static_cast<int>(months % kMonthsPerYear);
  const std::int64_t years = months / kMonthsPerYear + floor_div(from_january, kMonthsPerYear);
  return write_date(layout, {.year = static_cast<int>(with_century(date).year + years),
                             .month = floor_mod(from_january, kMonthsPerYear) + 1});
}

TimeCodeFault fault_of(TimeOfDay time) {
  switch (check_time(time)) {
    case TimeFault::None: break;
    case TimeFault::Hours: return TimeCodeFault::Hours;
    case TimeFault::Minutes: return TimeCodeFault::Minutes;
    case TimeFault::Seconds: return TimeCodeFault::Seconds;
    case TimeFault::Hundredths: return TimeCodeFault::Hundredths;
  }
  return TimeCodeFault::None;
}

}  // namespace

CodedDate format_date(Date date, int code) {
  if (code >= kFirstQuarterCode) return format_quarter(date, 0, code);
  if (code >= kFirstMonthCode) return format_date_months_offset(date, 0, code);
  return format_day(date, code);
}

CodedTime format_time(TimeOfDay time, int code) {
  const std::string_view layout = layout_of(code, kFirstTimeCode, kTimeLayouts);
  const TimeCodeFault fault = layout.empty() ? TimeCodeFault::Code : fault_of(time);
  if (fault != TimeCodeFault::None) return {{}, fault};
  return {fill_in(layout, [&](char letter) { return time_part(time, letter); })};
}

CodedDate format_current_date(int code) {
  return format_date(platform::machine().clock->now().date, code);
}

CodedTime format_current_time(int code) {
  return format_time(get_time_of_day(), code);
}

CodedDate format_date_months_offset(Date date, int months, int code) {
  return format_moved_month(layout_of(code, kFirstMonthCode, kMonthLayouts), date, months);
}

CodedDate format_quarter(Date date, int quarters, int code) {
  return format_moved_month(layout_of(code, kFirstQuarterCode, kQuarterLayouts), date,
                            std::int64_t{quarters} * kMonthsPerQuarter);
}

int weekday_of_date(Date date) {
  const std::optional<std::chrono::sys_days> day = existing_day(date);
  return day ? static_cast<int>(std::chrono::weekday{*day}.iso_encoding()) : 0;
}

int date_day_count(Date date) {
  constexpr double kMeanYear = 365.2501;
  constexpr double kMeanMonth = 30.56;
  if (!existing_day(date)) return 0;
  const int year = with_century(date).year;
  // The mean month takes February for 30 days, so the days before March are moved up to meet it.
  const int february_shortfall = is_leap_year(year) ? 1 : 2;
  return date.day + (date.month <= 2 ? february_shortfall : 0) +
         static_cast<int>(year % kYearsPerCentury * kMeanYear) +
         static_cast<int>(date.month * kMeanMonth);
}

std::optional<std::string> int_to_text(int value, std::size_t largest_length) {
  std::string text = std::to_string(value);
  if (text.size() > largest_length) return std::nullopt;
  return text;
}

}  // namespace orv
