#include "lib/form/field_rules.h"

#include <algorithm>

#include "lib/text/strings.h"
#include "platform/bytes.h"

namespace orv {
namespace {

// After a '-' come at most two letters or digits, and after an '@' one.
bool fits_ticker_suffix(int position, std::string_view ticker) {
  const auto is_past = [&](char sign) {
    return holds(ticker, sign) && position > find_char(sign, ticker);
  };
  const char before = char_at(ticker, position - 1);
  if (before == '-' || before == '@') return true;
  if (holds(ticker, '-')) return !is_past('-') || char_at(ticker, position - 2) == '-';
  return !is_past('@');
}

bool fits_ticker(char c, int position, std::string_view ticker) {
  switch (c) {
    case '#':
    case '$': return position == 0;
    case '-':
      return position > 0 && std::ranges::count(ticker, '-') < 2 &&
             char_at(ticker, position - 1) != '-';
    case '@': return position > 0 && !holds(ticker, '@');
    case '_': return !holds(ticker, '_');
    default: return is_letter_or_digit(c) && fits_ticker_suffix(position, ticker);
  }
}

bool fits_whole_number(char c, int position, std::string_view number) {
  return is_digit(c) || (c == '-' && position == 0 && !holds(number, '-'));
}

bool fits(char c, int position, FieldType type, std::string_view allowed, std::string_view text) {
  using enum FieldType;
  switch (type) {
    case Code: return is_letter_or_digit(c);
    case Choice: return holds(allowed, c);
    case Digits:
    case RightDigits: return is_digit(c);
    case WholeNumber: return fits_whole_number(c, position, text);
    case Amount: return fits_whole_number(c, position, text) || (c == '.' && !holds(text, '.'));
    case Ticker: return fits_ticker(c, position, text);
    default: return is_printable(c);
  }
}

std::string_view without_leading_zeros(std::string_view digits) {
  if (digits == "0" || digits == "0.00") return digits;
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

std::string with_commas(std::string digits) {
  constexpr std::size_t kGroup = 3;
  for (std::size_t end = std::min(digits.rfind('.'), digits.size()); end > kGroup; end -= kGroup) {
    digits.insert(end - kGroup, 1, ',');
  }
  return digits;
}

}  // namespace

FieldRules rules_of(FieldType type) {
  using enum FieldType;
  switch (type) {
    case Text: return {.first_key_replaces = true};
    case Words: return {.first_key_replaces = true, .moves_by_words = true};
    case CapitalWords:
      return {.capitals = true, .first_key_replaces = true, .moves_by_words = true};
    case Code:
    case Ticker: return {.capitals = true, .first_key_replaces = true};
    case Choice:
    case Capitals: return {.capitals = true};
    case Digits:
    case RightDigits:
    case WholeNumber:
    case Amount: return {.first_key_replaces = true, .numeric = true};
    default: return {};
  }
}

CheckedCharacter validate_field_char(char typed, int position, FieldType type,
                                     std::string_view allowed, std::string& text) {
  const char c = rules_of(type).capitals ? upper_case(typed) : typed;
  if (type == FieldType::Date) return {check_date_field_key(c, position, text), c};
  return {fits(c, position, type, allowed, text) ? KeyVerdict::Accepted : KeyVerdict::Refused, c};
}

double clamp_field_value(std::string_view maximum, std::string_view minimum, std::string& text) {
  const double number = leading_decimal(text);
  if (!maximum.empty() && number > leading_decimal(maximum)) text = maximum;
  if (!minimum.empty() && number < leading_decimal(minimum)) text = minimum;
  return leading_decimal(text);
}

std::string insert_thousands_separators(std::string_view number, int width) {
  const std::size_t cells = std::max(width - 1, 0);
  const std::string sign = number.starts_with('-') ? "-" : "";
  const std::string digits{without_leading_zeros(number.substr(sign.size()))};
  for (const std::string& text : {sign + with_commas(digits), sign + digits}) {
    if (text.size() <= cells) return fit_right(text, cells);
  }
  return std::string(cells, '*');
}

std::string field_display_text(FieldType type, std::string_view text, int width) {
  switch (type) {
    case FieldType::WholeNumber:
    case FieldType::Amount: return insert_thousands_separators(text, width);
    case FieldType::RightDigits: return right_justify(text, width - 1).text;
    default: return std::string{text};
  }
}

}  // namespace orv
