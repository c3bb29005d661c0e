#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lib/calendar/day_number.h"
#include "lib/result.h"

// Dates as texts: in the order that the user configured, and in the fixed layouts of files.
// Reading never fails: a missing number counts as 0, and no range is checked.
namespace orv {

// The order of day, month and year ('D', 'M', 'Y') and what stands between them.
struct DateFormat {
  std::array<char, 3> order{};
  char separator = '\0';

  bool operator==(const DateFormat&) const = default;
};

inline constexpr DateFormat kMonthDayYear{{'M', 'D', 'Y'}, '/'};

// The format of the parameters file; month, day, year when that names none.
DateFormat date_format();

// The year that a date text means. Two digits are a year of the 2000s when that is at most one
// year after the last market date's, else of the 1900s.
int full_year(int written_year);

std::string day_to_date_text(DayNumber day, DateFormat format = date_format());
DayNumber date_text_to_day(std::string_view text);
std::string today_date_text();
// The shape of a date field, such as "MM/DD/YY".
std::string date_mask_text();

enum class DateLayout {
  FreeForm = -1,  // For reading only: whatever normalize_date_text recognises.
  Slashed = 0,    // MM/DD/YY
  YYMMDD = 1,
  MMDDYY = 2,
  SlashedWithCentury = 3,  // MM/DD/CCYY
  CCYYMMDD = 4,            // The dBASE date.
  MMDDCCYY = 5,
  DDMMYY = 6,
  Count,  // Of the layouts from 0.
};

// Empty for FreeForm.
std::string day_to_date_layout(DateLayout layout, DayNumber day);
DayNumber date_layout_to_day(DateLayout layout, std::string_view text);

// Rewrites a date typed in any usual way as MM/DD/YY. Failed, with the text unchanged, when it is
// not recognised.
Result normalize_date_text(std::string& text);

}  // namespace orv
