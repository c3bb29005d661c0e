#pragma once

#include <string_view>

// Prices as people write them: "12", "12 3/8", "3/8" or "1,234.5".
namespace orv::portfolio {

enum class PriceError {
  None = 0,
  InvalidCharacter = 1,
  WholePartTooLarge = 2,   // Above 9999 before a fraction.
  IncompleteFraction = 3,  // Has its text, but the scanner is lenient and never gives it.
  InvalidFraction = 4,     // Not a reduced fraction below 1, in halves to thirty-seconds.
};

struct ParsedPrice {
  double value = 0;  // 0 after an error.
  PriceError error = PriceError::None;
};

// An empty text is 0, and a numerator without its '/' is dropped. Shows nothing.
ParsedPrice scan_price_text(std::string_view text);

// The same, and puts the reason for a refusal on the prompt line, where it stays.
ParsedPrice parse_price_text(std::string_view text);

}  // namespace orv::portfolio
