#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Numbers as tables and keys hold them: right-justified decimal text with a fixed number of
// decimals. A scaled number counts units of the last decimal: 1234 with two decimals is 12.34.
namespace orv::dbase {

// A double holds every whole number of this many digits.
inline constexpr std::size_t kExactDigits = 15;

inline constexpr auto kPowersOfTen = [] {
  std::array<std::int64_t, kExactDigits + 1> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = 10 * powers[i - 1];
  return powers;
}();

// False, leaving the text undefined, when the number doesn't fit with all of its decimals.
bool format_scaled(std::span<char> text, std::int64_t scaled, std::size_t decimals);

// Rounds as "%.*f" does, but a zero has no sign. A number too wide gives up decimals; one that
// still doesn't fit, or is not finite, gives asterisks and false.
bool format_number(std::span<char> text, double value, std::size_t decimals);

// The scaled number that a field of this width holds once format_number has written the value into
// it; 0 when that fails. The width and the decimals together are at most 18.
std::int64_t scaled_as_stored(double value, std::size_t width, std::size_t decimals);

// Reads what format_scaled writes, up to kExactDigits digits wide; blanks are 0. Nothing for a
// text of any other shape.
std::optional<std::int64_t> parse_scaled(std::string_view text, std::size_t decimals);

// The number in a text of any shape, 0 when there is none. Quickest with `usual_decimals`.
double parse_number(std::string_view text, std::size_t usual_decimals);

}  // namespace orv::dbase
