/*
 * Turns a request's period and dates into the texts shown to the user.
 */
#include "correlation/request.h"

namespace orv::correlation {

// Whatever isn't Daily reads as "Weekly", Unset included.
std::string period_name(Period period) {
  return period == Period::Daily ? "Daily" : "Weekly";
}

std::string data_base_heading(Period period) {
  return ' ' + period_name(period) + ' ' + std::string{kDataBaseAnalysis} + ' ';
}

std::string date_range_text(Timeframe timeframe, DateFormat format) {
  return day_to_date_text(timeframe.start, format) + " - " +
         day_to_date_text(timeframe.end, format);
}

}  // namespace orv::correlation
