/*
 * Converts between day numbers and date texts. Writing fills a pattern, taken from the configured
 * format or from the layout table, while reading collects runs of digits and passes through
 * written_date_to_day, which settles the century. recognise_date uses both directions, since it
 * accepts a reading by writing it back and comparing. The configured format and the last market
 * date come from parameters() on each call, so the same text can mean another day once they
 * change.
 */
#include "lib/calendar/date_text.h"

#include <algorithm>
#include <optional>

#include "lib/enum_table.h"
#include "lib/program/parameters.h"
#include "lib/text/strings.h"
#include "lib/text/value_text.h"

namespace orv {
namespace {

// A letter stands for a digit of that part.
constexpr auto kLayoutPatterns = by_key<DateLayout::Count, std::string_view>({
    {DateLayout::Slashed, "MM/DD/YY"},
    {DateLayout::YYMMDD, "YYMMDD"},
    {DateLayout::MMDDYY, "MMDDYY"},
    {DateLayout::SlashedWithCentury, "MM/DD/YYYY"},
    {DateLayout::CCYYMMDD, "YYYYMMDD"},
    {DateLayout::MMDDCCYY, "MMDDYYYY"},
    {DateLayout::DDMMYY, "DDMMYY"},
});

constexpr std::string_view kFreeFormSeparators = "/-.";

// FreeForm is -1, which becomes a huge index here and so gets the empty pattern that
// date_layout_to_day tests for.
std::string_view pattern_of(DateLayout layout) {
  const auto index = static_cast<std::size_t>(layout);
  return index < kLayoutPatterns.size() ? kLayoutPatterns[index] : std::string_view{};
}

// The part that an order letter names; none for any other character.
int* part_of(Date& date, char letter) {
  switch (letter) {
    case 'D': return &date.day;
    case 'M': return &date.month;
    case 'Y': return &date.year;
    default: return nullptr;
  }
}

DayNumber written_date_to_day(Date date) {
  return date_to_day_number(date.day, date.month, full_year(date.year));
}

std::string pattern_of(DateFormat format) {
  std::string pattern;
  for (std::size_t place = 0; place < format.order.size(); ++place) {
    if (place > 0) pattern += format.separator;
    pattern.append(2, format.order[place]);
  }
  return pattern;
}

// Fills the pattern's digits from the right, so that two year digits leave the century out.
std::string write_by_pattern(std::string_view pattern, DayNumber day) {
  // A working copy that the loop uses up: under "YY" the year 2024 gives 4, then 2, and the 20
  // left over is never written.
  Date date = day_number_to_date(day);
  std::string text{pattern};
  for (auto place = text.rbegin(); place != text.rend(); ++place) {
    if (int* part = part_of(date, *place)) {
      *place = static_cast<char>('0' + *part % 10);
      *part /= 10;
    }
  }
  return text;
}

std::string_view after(std::string_view text, std::size_t count) {
  // substr throws when it starts past the end, so the clamp lets short texts run out as empty
  // views.
  return text.substr(std::min(count, text.size()));
}

// Takes one or two characters and the separator after them off the front, and gives two.
std::string take_free_form_part(std::string_view& text) {
  const auto separator_at = [&](std::size_t place) {
    return place < text.size() && holds(kFreeFormSeparators, text[place]);
  };
  // "3/15" gives "03" and leaves "15"; "0315" has no separator and gives "03" by width alone.
  const std::size_t length = separator_at(1) ? 1 : 2;
  std::string part{text.substr(0, length)};
  text = after(text, separator_at(length) ? length + 1 : length);
  return length == 1 ? '0' + part : part;
}

std::optional<DayNumber> recognise_free_form(std::string_view text) {
  std::array<std::string, 3> parts;
  parts[0] = take_free_form_part(text);
  parts[1] = take_free_form_part(text);
  parts[2] = text.substr(0, 2);
  // No month exceeds 12, so a larger first part is taken as the year: "24-3-05" becomes 24, 03, 05
  // and is rotated to 03, 05, 24.
  const bool year_first = leading_integer(parts[0]) > 12;
  if (year_first) std::ranges::rotate(parts, parts.begin() + 1);
  // The start of a year written in full must not pass for 2019 or 2020.
  const bool is_century = (parts[2] == "19" || parts[2] == "20") && leading_digits(text).size() > 2;
  // In "3/5/2024" the third part is "20" but four digits remain, so it is refused; "3/5/20" has
  // only two and goes on.
  if (is_century) return std::nullopt;

  const std::string slashed = parts[0] + '/' + parts[1] + '/' + parts[2];
  const DayNumber day = date_layout_to_day(DateLayout::Slashed, slashed);
  // Writing back exposes dates that don't exist: "02/30/24" is read as 1 March and returns as
  // "03/01/24". Days before 31 December 1979 are refused too, in this form only.
  if (day < 0 || day_to_date_layout(DateLayout::Slashed, day) != slashed) return std::nullopt;
  return day;
}

// A text is in a form when the day read from it is written the same way again.
std::optional<DayNumber> recognise_date(std::string_view text) {
  // Every string starts with the empty one, so without this test an empty text would pass as a
  // date.
  if (text.empty()) return std::nullopt;
  if (const DayNumber day = date_text_to_day(text); day_to_date_text(day).starts_with(text)) {
    return day;
  }
  using enum DateLayout;
  // The order settles ambiguous digits: "010203" is taken as year 01, month 02, day 03 before
  // MMDDYY is tried. A longer text can't match a shorter layout, because the written form would
  // have to start with all of it.
  for (const DateLayout layout :
       {Slashed, YYMMDD, MMDDYY, SlashedWithCentury, CCYYMMDD, MMDDCCYY}) {
    const DayNumber day = date_layout_to_day(layout, text);
    if (day_to_date_layout(layout, day).starts_with(text)) return day;
  }
  return recognise_free_form(text);
}

}  // namespace

DateFormat date_format() {
  const DateFormat format = parameters().date_format;
  // Each of D, M and Y must occur exactly once; date_text_to_day relies on this when it
  // dereferences part_of without a null check.
  const bool usable = std::ranges::is_permutation(format.order, kMonthDayYear.order);
  return usable && format.separator != '\0' ? format : kMonthDayYear;
}

int full_year(int written_year) {
  if (written_year >= 1900) return written_year;
  // With a last market date in 2024 the limit is 2025, so 25 means 2025 and 26 means 1926.
  const int latest_year = day_number_to_date(parameters().last_market_date).year + 1;
  return 2000 + written_year <= latest_year ? 2000 + written_year : 1900 + written_year;
}

std::string day_to_date_text(DayNumber day, DateFormat format) {
  return write_by_pattern(pattern_of(format), day);
}

DayNumber date_text_to_day(std::string_view text) {
  Date date;
  for (const char letter : date_format().order) {
    const std::string_view digits = leading_digits(text);
    *part_of(date, letter) = leading_integer(digits);
    // Skips one character after the digits, whatever it is, so "3-5-24" reads the same as
    // "3/5/24".
    text = after(text, digits.size() + 1);
  }
  return written_date_to_day(date);
}

std::string today_date_text() {
  return day_to_date_text(today());
}

std::string date_mask_text() {
  return pattern_of(date_format());
}

std::string day_to_date_layout(DateLayout layout, DayNumber day) {
  return write_by_pattern(pattern_of(layout), day);
}

DayNumber date_layout_to_day(DateLayout layout, std::string_view text) {
  const std::string_view pattern = pattern_of(layout);
  // Only FreeForm gets here, and recognise_date asks for fixed layouts alone, so the two don't
  // call each other endlessly. The 0 for an unrecognised text is also the number of 31 December
  // 1979.
  if (pattern.empty()) return recognise_date(text).value_or(0);

  const auto number_under = [&](char letter) {
    const std::size_t first = pattern.find(letter);
    // For 'Y' in "MM/DD/YYYY" the letters run from 6 to 9, a width of 4. The letter must occur in
    // the pattern.
    const std::size_t width = pattern.rfind(letter) - first + 1;
    return leading_integer(leading_digits(after(text, first).substr(0, width)));
  };
  return written_date_to_day({number_under('Y'), number_under('M'), number_under('D')});
}

Result normalize_date_text(std::string& text) {
  const std::optional<DayNumber> day = recognise_date(text);
  if (!day) return Result::Failed;
  text = day_to_date_layout(DateLayout::Slashed, *day);
  return Result::Ok;
}

}  // namespace orv
