#include "quote_import/quote_date.h"

#include <algorithm>
#include <array>
#include <string>

#include "lib/calendar/date_text.h"
#include "lib/text/value_text.h"

namespace orv::quote_import {
namespace {

constexpr std::size_t kLongestField = 11;
constexpr std::string_view kSeparators = "/-.";
constexpr std::size_t kFullYearDigits = 4;
constexpr int kLastMonth = 12;

// A text is a date in a layout when the day read from it is written the same way again. That also
// refuses a year beyond the range of DayNumber.
QuoteDate read_in_layouts(std::string_view text, std::initializer_list<DateLayout> layouts) {
  for (const DateLayout layout : layouts) {
    const DayNumber day = date_layout_to_day(layout, text);
    if (day_to_date_layout(layout, day) == text) return {DateVerdict::Accepted, day};
  }
  return {};
}

std::string padded(std::string_view part) {
  std::string text{part};
  return right_align_in_place(text, '0', 2);
}

QuoteDate read_separated(std::string_view field, std::size_t first, std::size_t second) {
  std::array<std::string_view, 3> parts{field.substr(0, first),
                                        field.substr(first + 1, second - first - 1),
                                        leading_digits(field.substr(second + 1))};
  if (std::ranges::all_of(parts, [](auto part) { return leading_integer(part) == 0; })) {
    return {DateVerdict::AllZero};
  }
  // Only a year in full makes the order certain enough for a last part of one digit.
  if (parts.back().size() < 2 && parts.front().size() != kFullYearDigits) return {};
  if (leading_integer(parts.front()) > kLastMonth) std::ranges::rotate(parts, parts.begin() + 1);

  const auto [month, day, year] = parts;
  const DateLayout layout =
      year.size() == kFullYearDigits ? DateLayout::SlashedWithCentury : DateLayout::Slashed;
  return read_in_layouts((padded(month) + '/' + padded(day) + '/').append(year), {layout});
}

}  // namespace

QuoteDate normalize_quote_date(std::string_view field) {
  field = field.substr(0, kLongestField);
  const std::size_t first = field.find_first_of(kSeparators);
  if (first == field.npos) {
    using enum DateLayout;
    return read_in_layouts(field, {YYMMDD, MMDDYY, CCYYMMDD, MMDDCCYY});
  }
  const std::size_t second = field.find(field[first], first + 1);
  if (second != field.npos) return read_separated(field, first, second);
  return {first > 0 ? DateVerdict::OneSeparator : DateVerdict::NoSuchDate};
}

}  // namespace orv::quote_import
