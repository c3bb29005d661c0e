/*
 * Turns numbers into price and column texts, and texts back into numbers. Each price starts as a
 * full text for its format, built on decimal_text, and is then shortened to the column; the two
 * public price functions differ in what they do when even that is too long. Reading goes the other
 * way: blanks and a plus sign are skipped, the leading number is parsed, and values out of range
 * get a result of their own instead of an error.
 */
#include "lib/text/value_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace orv {
namespace {

constexpr auto kNotFound = std::string_view::npos;

// "12 3/8", "-1/4" or "3". The value is first rounded to ten-thousandths.
std::string fraction_text(double value) {
  constexpr int kDecimals = 4;
  constexpr double kTenThousandths = 10'000;
  const std::string text = decimal_text(value, kDecimals);
  const std::size_t point = text.find('.');
  // Without a point there are no decimals to convert, as with an infinite value or one that is not
  // a number.
  if (point == kNotFound) return text;

  const std::string whole = text.substr(0, point);
  const int ten_thousandths = leading_integer(text.substr(point + 1));
  // 12.375 gives "12.3750", so 3750 * 0.0032 + 0.5 is cut to 12 thirty-seconds, and the result is
  // "12 3/8".
  const int numerator =
      static_cast<int>(ten_thousandths * (kFinestDenominator / kTenThousandths) + 0.5);
  if (numerator == 0) return whole;

  const std::string fraction = reduced_fraction_text(numerator);
  if (std::abs(value) >= 1) return whole + ' ' + fraction;
  // Below 1 the whole part is dropped, and the minus sign with it, so the sign is put back: -0.25
  // gives "-1/4".
  return value < 0 ? '-' + fraction : fraction;
}

std::string full_price_text(double value, PriceFormat format) {
  switch (format) {
    case PriceFormat::Integer: return decimal_text(value, 0);
    case PriceFormat::Fraction: return fraction_text(value);
    case PriceFormat::TwoDecimals: return decimal_text(value, 2);
    case PriceFormat::FourDecimals: return decimal_text(value, 4);
    case PriceFormat::SixDecimals: return decimal_text(value, 6);
  }
  return {};
}

// The price, without its fraction when that doesn't fit. It may still be too long.
std::string shortened(const std::string& text, std::size_t width) {
  return text.size() <= width ? text : text.substr(0, text.find_first_of(" ."));
}

std::string_view skip_blanks_and_plus(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  // from_chars takes a minus sign but no plus. The plus of "+-5" is left in place so that the text
  // reads as 0 and not as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

}  // namespace

std::string format_price_text(double value, PriceFormat format, std::size_t width) {
  const std::string text = full_price_text(value, format);
  // This looks at the full text, because shortening may remove the point. 12345.67 in a width of 4
  // thus stays "12345", uncut.
  const bool has_decimals = text.find('.') != kNotFound;
  return has_decimals ? shortened(text, width) : shortened(text, width).substr(0, width);
}

std::string price_text_or_stars(double value, PriceFormat format, std::size_t width) {
  const std::string text = shortened(full_price_text(value, format), width);
  // A fraction without a whole part has nothing to drop, so "3/8" in a width of 2 becomes two
  // asterisks.
  return text.size() <= width ? text : std::string(width, '*');
}

std::string reduced_fraction_text(int thirty_seconds) {
  const int common = std::gcd(thirty_seconds, kFinestDenominator);
  return std::to_string(thirty_seconds / common) + '/' +
         std::to_string(kFinestDenominator / common);
}

std::string decimal_text(double value, int decimals) {
  // The largest double has 309 digits before the point. With sign and point, the 616 characters
  // leave room for 305 decimals; a longer result gives an empty text.
  constexpr std::size_t kRoom = 2 * std::numeric_limits<double>::max_exponent10;
  std::array<char, kRoom> text;
  const auto [end, error] =
      std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals);
  return error == std::errc{} ? std::string(text.begin(), end) : std::string{};
}

std::string& right_align_in_place(std::string& text, char fill, std::size_t width) {
  return text.size() < width ? text.insert(0, width - text.size(), fill) : text;
}

std::string fit_left(std::string_view text, std::size_t width) {
  std::string fitted{text.substr(0, width)};
  fitted.resize(width, ' ');
  return fitted;
}

std::string fit_right(std::string_view text, std::size_t width) {
  std::string fitted{text.substr(0, width)};
  right_align_in_place(fitted, ' ', width);
  return fitted;
}

std::string two_digits(int value) {
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string_view trim_left(std::string_view text) {
  // For a text of blanks alone the search gives npos, which substr would reject with an exception;
  // the minimum makes it an empty text.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view trim_right(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(0, last == kNotFound ? 0 : last + 1);
}

std::string_view trim(std::string_view text) {
  return trim_left(trim_right(text));
}

int leading_integer(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  text = skip_blanks_and_plus(text);
  int value = 0;
  const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
  // When no number is found, from_chars leaves the value at 0. Out of range it leaves it unchanged
  // too, so the limit is chosen by the sign.
  if (error != std::errc::result_out_of_range) return value;
  return text.starts_with('-') ? Limits::min() : Limits::max();
}

double leading_decimal(std::string_view text) {
  text = skip_blanks_and_plus(text);
  double value = 0;
  const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
  // Only strtod tells a value too large (infinite) from one too small (zero).
  if (error == std::errc::result_out_of_range) return std::atof(std::string{text}.c_str());
  return value;
}

std::int16_t saturate_to_word(double value) {
  using Limits = std::numeric_limits<std::int16_t>;
  // clamp passes a NaN through, and converting that to an integer is undefined. For the same
  // reason the clamp precedes the cast: 40000.7 gives 32767, and -1.9 gives -1.
  if (std::isnan(value)) return 0;
  return static_cast<std::int16_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace orv
