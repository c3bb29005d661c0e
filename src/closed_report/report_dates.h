#pragma once

#include <string_view>

#include "closed_report/settings.h"
#include "lib/calendar/day_number.h"

// The days that the suite's daily and weekly reports can be made for. Called only by the suite's
// other programs.
namespace orv::closed_report {

// The day that a report stands for: for a daily one (a code below 912) the latest trading day, for
// a weekly one the day that closes the last complete trading week. Both go by `report_day` when it
// lies further back than `market_day`, except for the codes 913 and 914.
DayNumber week_bounds_for_day(int report_code, DayNumber market_day, DayNumber report_day);

// Tells the user when the date lies outside the last market date's week, or is not its trading day
// (while the market is open, the day before will do).
void check_report_date_range(ReportPeriod period, std::string_view date_text);

}  // namespace orv::closed_report
