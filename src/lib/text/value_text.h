#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// Numbers as texts, texts as numbers, and texts in columns.
namespace orv {

// How a price is stored and shown. Files may hold any other letter.
enum class PriceFormat : char {
  Integer = 'I',
  Fraction = 'F',  // In thirty-seconds.
  TwoDecimals = 'D',
  FourDecimals = '4',
  SixDecimals = '6',
};

// A price longer than `width` loses its fraction. One with decimals keeps all its whole digits, and
// so may still be too long; any other is then cut to the width. Empty for an unknown format.
std::string format_price_text(double value, PriceFormat format, std::size_t width);

// format_price_text for a column of amounts, where a number must never pass for another: one whose
// whole part doesn't fit gives `width` asterisks.
std::string price_text_or_stars(double value, PriceFormat format, std::size_t width);

// Stock fractions go down to thirty-seconds.
inline constexpr int kFinestDenominator = 32;
// So many thirty-seconds in lowest terms: "3/8" for 12.
std::string reduced_fraction_text(int thirty_seconds);

// The value rounded to `decimals` places, as by "%.*f".
std::string decimal_text(double value, int decimals);

// Puts `fill` characters before a text shorter than `width`.
std::string& right_align_in_place(std::string& text, char fill, std::size_t width);

// Exactly `width` characters, as by "%-*.*s" and "%*.*s": blanks are added, or the end is cut off.
std::string fit_left(std::string_view text, std::size_t width);
std::string fit_right(std::string_view text, std::size_t width);

// A value of 0 to 99 in two digits.
std::string two_digits(int value);

std::string_view trim_left(std::string_view text);
std::string_view trim_right(std::string_view text);
std::string_view trim(std::string_view text);

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

constexpr std::string_view leading_digits(std::string_view text) {
  return {text.begin(), std::ranges::find_if_not(text, is_digit)};
}

// The number that a text begins with, after any blanks and tabs and a sign; 0 when there is none.
// A whole number stops at the limits of its type.
int leading_integer(std::string_view text);
double leading_decimal(std::string_view text);

// The value cut toward zero, stopping at the limits of 16 bits; 0 when it is not a number.
std::int16_t saturate_to_word(double value);

}  // namespace orv
