/*
 * Works out which trading day or week a report belongs to, and checks a date typed for one. Both
 * paths start from the latest trading days around a given day; weekly ones step back over holidays
 * and then take the week from week_of.
 */
#include "closed_report/report_dates.h"

#include "closed_report/report_programs.h"
#include "lib/calendar/trading_calendar.h"
#include "lib/help/help.h"
#include "store/market_hours.h"

namespace orv::closed_report {
namespace {

constexpr int kFirstWeeklyCode = 912;

constexpr bool always_goes_by_market_day(int report_code) {
  return report_code == 913 || report_code == 914;
}

struct DayRange {
  DayNumber start;
  DayNumber end;
};

// week_of counts from a real weekday, which a holiday doesn't give, so its callers step back
// first.
DayNumber skip_holidays_back(DayNumber day) {
  while (weekday_or_holiday(day) == Weekday::Holiday) --day;
  return day;
}

// From the Friday before a day that is no holiday to the next Friday, or to the Wednesday or
// Thursday itself when only holidays follow it.
DayRange week_of(DayNumber day) {
  const Weekday weekday = weekday_or_holiday(day);
  // The remainder lies between 0 and 6: a Thursday gives 1, and a Friday gives 0 and so closes its
  // own week.
  const int to_friday =
      floor_mod(static_cast<int>(Weekday::Friday) - static_cast<int>(weekday), kDaysPerWeek);
  const DayNumber friday = days_after(day, to_friday);
  // For a Thursday both tests look at the same Friday. For a Wednesday, Thursday and Friday must
  // both be closed.
  const bool closes_early = (weekday == Weekday::Wednesday || weekday == Weekday::Thursday) &&
                            !is_trading_day(days_after(day, 1)) && !is_trading_day(friday);
  return {days_after(friday, -kDaysPerWeek), closes_early ? day : friday};
}

DayRange allowed_days(ReportPeriod period) {
  const LatestTradingDays days = latest_trading_days(parameters().last_market_date);
  if (period == ReportPeriod::Weekly) return week_of(skip_holidays_back(days.latest));
  // Outside trading hours start and end are the same day, so one date is accepted.
  return {days.intraday ? days.previous : days.latest, days.latest};
}

}  // namespace

DayNumber week_bounds_for_day(int report_code, DayNumber market_day, DayNumber report_day) {
  const bool is_daily = report_code < kFirstWeeklyCode;
  LatestTradingDays days = latest_trading_days(market_day);
  // Without this, a report day equal to the previous trading day would be taken as lying further
  // back and give an older day.
  if (is_daily && (report_day == days.latest || report_day == days.previous)) return days.latest;
  if (report_day < market_day && !always_goes_by_market_day(report_code)) {
    days = latest_trading_days(report_day);
  }
  if (is_daily) return days.latest;

  const DayNumber latest = skip_holidays_back(days.latest);
  const DayRange week = week_of(latest);
  // A latest day of Wednesday in a full week gives the Friday before it; a latest day of Friday
  // gives that Friday. When the week closes early, the latest day is itself the end and is
  // returned.
  return latest < week.end ? week.start : week.end;
}

void check_report_date_range(ReportPeriod period, std::string_view date_text) {
  const DayRange allowed = allowed_days(period);
  const DayNumber day = date_text_to_day(date_text);
  if (day < allowed.start || day > allowed.end) show_help_message(message::kDateOutOfRange);
}

}  // namespace orv::closed_report
