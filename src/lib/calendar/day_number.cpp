/*
 * Turns the machine clock's date into a day number, without full_year.
 */
#include "lib/calendar/day_number.h"

#include "platform/machine.h"

namespace orv {

DayNumber today() {
  const Date date = platform::machine().clock->now().date;
  return date_to_day_number(date.day, date.month, date.year);
}

}  // namespace orv
