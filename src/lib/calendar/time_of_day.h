#pragma once

#include "platform/clock.h"

// The time on the clock, and spans of less than a day.
namespace orv {

TimeOfDay get_time_of_day();
// An end before the start lies after midnight.
TimeOfDay elapsed_time(TimeOfDay start, TimeOfDay end);
double in_seconds(TimeOfDay time);

// The first part of a time that is out of range.
enum class TimeFault { None = 0, Hours = -1, Minutes = -2, Seconds = -3, Hundredths = -4 };

TimeFault check_time(TimeOfDay time);

}  // namespace orv
