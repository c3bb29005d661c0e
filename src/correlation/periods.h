#pragma once

#include <span>
#include <vector>

#include "correlation/request.h"

// The days whose closes an analysis reads: every trading day, or the last one of every week.
namespace orv::correlation {

inline constexpr std::size_t kFewestPeriods = 2;  // One period has no correlation.
inline constexpr std::size_t kMostPeriods = 4999;

// The last trading day of the first week that has it on or after the day.
DayNumber week_end_on_or_after(DayNumber day);
// For the day before a week's end: the last trading day of the week before.
DayNumber week_end_before(DayNumber day);

struct Periods {
  // The base period, from which the first change is measured, and then the request's own.
  std::vector<DayNumber> with_base{};
  DayNumber following = 0;  // The period after the last.
  bool cut_short = false;   // The request has more periods than were wanted.

  DayNumber base() const { return with_base.front(); }
  std::span<const DayNumber> days() const { return std::span{with_base}.subspan(1); }
  std::size_t count() const { return days().size(); }
};

Periods periods_of(Timeframe timeframe, std::size_t most_wanted = kMostPeriods);

// The same day of the month; one that the month lacks runs on into the next.
DayNumber date_minus_one_year(DayNumber day);
DayNumber date_minus_two_months(DayNumber day);

}  // namespace orv::correlation
