/*
 * Reads the clock and computes with times by turning them into one count of hundredths of a
 * second. The arithmetic doesn't call check_time, so ranges are checked only where a caller asks
 * for it.
 */
#include "lib/calendar/time_of_day.h"

#include "lib/calendar/day_number.h"
#include "platform/machine.h"

namespace orv {
namespace {

constexpr int kHundredthsPerSecond = 100;
constexpr int kHundredthsPerMinute = 60 * kHundredthsPerSecond;
constexpr int kHundredthsPerHour = 60 * kHundredthsPerMinute;
constexpr int kHundredthsPerDay = 24 * kHundredthsPerHour;

constexpr int in_hundredths(TimeOfDay time) {
  return time.hours * kHundredthsPerHour + time.minutes * kHundredthsPerMinute +
         time.seconds * kHundredthsPerSecond + time.hundredths;
}

}  // namespace

TimeOfDay get_time_of_day() {
  return platform::machine().clock->now().time;
}

TimeOfDay elapsed_time(TimeOfDay start, TimeOfDay end) {
  // From 23:59 to 00:01 the difference is 6,000 - 8,634,000, which wraps to 12,000, or two
  // minutes. Equal times give 0, not a whole day.
  const int elapsed = floor_mod(in_hundredths(end) - in_hundredths(start), kHundredthsPerDay);
  return {elapsed / kHundredthsPerHour, elapsed % kHundredthsPerHour / kHundredthsPerMinute,
          elapsed % kHundredthsPerMinute / kHundredthsPerSecond, elapsed % kHundredthsPerSecond};
}

double in_seconds(TimeOfDay time) {
  return static_cast<double>(in_hundredths(time)) / kHundredthsPerSecond;
}

TimeFault check_time(TimeOfDay time) {
  // The limit itself is outside, so hour 24 and second 60 are refused.
  const auto outside = [](int value, int limit) { return value < 0 || value >= limit; };
  if (outside(time.hours, 24)) return TimeFault::Hours;
  if (outside(time.minutes, 60)) return TimeFault::Minutes;
  if (outside(time.seconds, 60)) return TimeFault::Seconds;
  if (outside(time.hundredths, 100)) return TimeFault::Hundredths;
  return TimeFault::None;
}

}  // namespace orv
