#include "correlation/periods.h"

#include "lib/calendar/trading_calendar.h"

namespace orv::correlation {
namespace {

constexpr int kFriday = static_cast<int>(Weekday::Friday);
constexpr int kMonthsPerYear = 12;

// The last trading day up to the Friday of the day's week, or of a week that many later.
DayNumber end_of_week(DayNumber day, int weeks_later) {
  const int to_friday = kFriday - floor_mod(day, kDaysPerWeek);
  return trading_day_on_or_before(days_after(day, to_friday + weeks_later * kDaysPerWeek));
}

DayNumber months_before(DayNumber day, int months) {
  const Date date = day_number_to_date(day);
  const int month = date.month - 1 - months;
  return date_to_day_number(date.day, floor_mod(month, kMonthsPerYear) + 1,
                            date.year + floor_div(month, kMonthsPerYear));
}

}  // namespace

DayNumber week_end_on_or_after(DayNumber day) {
  return end_of_week(trading_day_on_or_after(day), 0);
}

DayNumber week_end_before(DayNumber day) {
  const bool week_is_over = floor_mod(day, kDaysPerWeek) >= kFriday;
  return end_of_week(day, week_is_over ? 0 : -1);
}

Periods periods_of(Timeframe timeframe, std::size_t most_wanted) {
  const bool daily = timeframe.period == Period::Daily;
  const auto period_on_or_after = daily ? trading_day_on_or_after : week_end_on_or_after;
  const auto period_before = daily ? trading_day_on_or_before : week_end_before;

  DayNumber day = period_on_or_after(timeframe.start);
  Periods periods{.with_base = {period_before(days_after(day, -1))}};
  // A day that isn't later than the one before has passed the end of the calendar.
  while (day <= timeframe.end && day > periods.with_base.back()) {
    periods.cut_short = periods.count() == most_wanted;
    if (periods.cut_short) break;
    periods.with_base.push_back(day);
    day = period_on_or_after(days_after(day, 1));
  }
  periods.following = day;
  return periods;
}

DayNumber date_minus_one_year(DayNumber day) {
  return months_before(day, kMonthsPerYear);
}

DayNumber date_minus_two_months(DayNumber day) {
  return months_before(day, 2);
}

}  // namespace orv::correlation
