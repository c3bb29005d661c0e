/*
 * Turns doubles into fixed-width decimal text and back, where possible through whole numbers that
 * count units of the last decimal. Writing goes through round_to_scaled and format_scaled; what
 * either of them declines goes to format_any_number, which can drop decimals or fill in asterisks.
 * Reading tries parse_scaled for the expected shape and leaves the rest to leading_decimal.
 */
#include "dbase/fixed_point.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "lib/text/value_text.h"

namespace orv::dbase {
namespace {

constexpr auto kDigitPairs = [] {
  std::array<std::array<char, 2>, 100> pairs{};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    pairs[i] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
  }
  return pairs;
}();

// Moves the last `count` digits of a number into the characters from `first` on.
void take_digits(std::uint64_t& number, char* first, std::size_t count) {
  // Pairs go in from the right: 1234 with a count of 4 stores 34, then 12. Digits beyond the count
  // stay in the number.
  for (; count >= 2; count -= 2, number /= 100) {
    std::memcpy(first + count - 2, kDigitPairs[number % 100].data(), 2);
  }
  if (count == 0) return;
  *first = static_cast<char>('0' + number % 10);
  number /= 10;
}

// Rounding the product keeps it on the true product's side of every half, or puts it on the half.
// Only then, and for large numbers, is there no quick answer.
std::optional<std::int64_t> round_to_scaled(double value, std::size_t decimals) {
  if (decimals > kExactDigits) return std::nullopt;
  const double product = value * static_cast<double>(kPowersOfTen[decimals]);
  // Negated so that a NaN is turned away too. The limit also keeps the cast below in range.
  if (!(std::abs(product) < static_cast<double>(kPowersOfTen.back()))) return std::nullopt;
  const auto whole = static_cast<std::int64_t>(product);
  const double rest = product - static_cast<double>(whole);
  if (std::abs(rest) == 0.5) return std::nullopt;
  // The cast cut towards zero, so the rest has the product's sign: -126.7 gives -126 and -0.7,
  // hence -127.
  return whole + (rest > 0.5) - (rest < -0.5);
}

bool format_any_number(std::span<char> text, double value, std::size_t decimals) {
  for (auto kept = static_cast<int>(decimals); kept >= 0 && std::isfinite(value); --kept) {
    // Each try starts from the value itself, so it is rounded only once: 123.456 in five columns
    // is too long as 123.46 and becomes 123.5.
    std::string number = decimal_text(value, kept);
    if (number.find_first_not_of("-0.") == number.npos) std::erase(number, '-');
    if (number.size() > text.size()) continue;
    std::ranges::copy(right_align_in_place(number, ' ', text.size()), text.begin());
    return true;
  }
  std::ranges::fill(text, '*');
  return false;
}

// Where the whole part ends: at the point, if there is one.
constexpr std::size_t whole_width(std::size_t width, std::size_t decimals) {
  return decimals == 0 ? width : width - std::min(width, decimals + 1);
}

}  // namespace

bool format_scaled(std::span<char> text, std::int64_t scaled, std::size_t decimals) {
  std::size_t column = whole_width(text.size(), decimals);
  if (column == 0) return false;
  const bool negative = scaled < 0;
  // Negated as unsigned, since the least 64-bit integer has no positive counterpart.
  auto rest = negative ? -static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  if (decimals > 0) {
    text[column] = '.';
    take_digits(rest, &text[column + 1], decimals);
  }
  std::memset(text.data(), ' ', column);
  do {
    take_digits(rest, &text[--column], 1);
  } while (rest != 0 && column > 0);
  // The digits reached the first column, which leaves no place for a sign or for further digits.
  if (column == 0) return rest == 0 && !negative;
  text[column - 1] = negative ? '-' : ' ';
  return true;
}

bool format_number(std::span<char> text, double value, std::size_t decimals) {
  const auto scaled = round_to_scaled(value, decimals);
  return (scaled && format_scaled(text, *scaled, decimals)) ||
         format_any_number(text, value, decimals);
}

std::int64_t scaled_as_stored(double value, std::size_t width, std::size_t decimals) {
  constexpr std::size_t kSignAndPoint = 2;
  const auto scaled = round_to_scaled(value, decimals);
  // Short enough to fit with a sign and a point: at width 8 with two decimals the limit is 999999,
  // as in -9999.99.
  if (scaled && width > decimals + kSignAndPoint &&
      std::abs(*scaled) < kPowersOfTen[std::min(width - kSignAndPoint, kExactDigits)]) {
    return *scaled;
  }
  // Decimals may be dropped here, and only the text tells: 123.456 at width 5 with two decimals is
  // stored as 123.5, so 12350.
  std::string text(width, ' ');
  format_number(text, value, decimals);
  return std::llround(leading_decimal(text) * static_cast<double>(kPowersOfTen[decimals]));
}

std::optional<std::int64_t> parse_scaled(std::string_view text, std::size_t decimals) {
  const std::size_t point = whole_width(text.size(), decimals);
  if (point == 0 || point + decimals > kExactDigits) return std::nullopt;
  std::size_t column = 0;
  while (column < text.size() && text[column] == ' ') ++column;
  if (column == text.size()) return 0;
  const bool negative = text[column] == '-';
  column += negative;
  // A digit must come before the point, and the point must stand in its usual column; 123.5 read
  // with two decimals fails here.
  if (column >= point || (decimals > 0 && text[point] != '.')) return std::nullopt;

  std::int64_t scaled = 0;
  for (; column < text.size(); ++column) {
    if (column == point) continue;
    if (!is_digit(text[column])) return std::nullopt;
    scaled = 10 * scaled + (text[column] - '0');
  }
  return negative ? -scaled : scaled;
}

double parse_number(std::string_view text, std::size_t usual_decimals) {
  const auto scaled = parse_scaled(text, usual_decimals);
  if (!scaled) return leading_decimal(text);
  // Both operands are exact, so the one division gives the double nearest to the text.
  return static_cast<double>(*scaled) / static_cast<double>(kPowersOfTen[usual_decimals]);
}

}  // namespace orv::dbase
