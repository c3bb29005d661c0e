#pragma once

#include <string_view>

// Prices as people write them: "12", "12 3/8", "3/8" or "1,234.5".
namespace orv::portfolio {

enum class PriceError {
  None = 0,
  InvalidCharacter = 1,
  WholePartTooLarge = 2,   // Above 9999 before a fraction.
  IncompleteFraction = 3,  // Digits after the blank and no '/', where they are refused.
  InvalidFraction = 4,     // Not a reduced fraction below 1, in halves to thirty-seconds.
};

struct ParsedPrice {
  double value = 0;  // 0 after an error.
  PriceError error = PriceError::None;
};

// What becomes of a numerator whose '/' was left out, as the 5 of "12 5". Blanks after the whole
// part alone, as a fixed-width field may hold, are no numerator.
enum class LooseNumerator {
  Dropped,  // The price is its whole part: texts already stored are read so.
  Refused,  // IncompleteFraction: a typed "12 5" most likely meant "12 5/8".
};

// An empty text is 0. Shows nothing.
ParsedPrice scan_price_text(std::string_view text,
                            LooseNumerator loose_numerator = LooseNumerator::Dropped);

// The same, and puts the reason for a refusal on the prompt line, where it stays.
ParsedPrice parse_price_text(std::string_view text,
                             LooseNumerator loose_numerator = LooseNumerator::Dropped);

}  // namespace orv::portfolio
