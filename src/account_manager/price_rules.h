#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/text/value_text.h"

// What may be typed into a price field, and what becomes of it. Nothing here draws.
namespace orv::account_manager {

// The largest whole part of a price, unless it is stored as an integer; and the largest of those.
inline constexpr double kLargestWholePart = 65535;
inline constexpr double kLargestIntegerPrice = 4294967295;

// "12.50", "12 1/2" or "12", rounded half up and with the whole part limited. Empty for an unknown
// format, and for 0 as a fraction.
std::string price_text_of_type(double price, PriceFormat type);

enum class Keystroke { Refused, Accepted, EndsFraction };

// Whether a character can lead to a price when typed at `position` of the text.
Keystroke judge_price_keystroke(std::string_view text, std::size_t position, char typed);

enum class StorageTypeError {
  Truncated = 0,
  Limited = 1,
  RoundedToFraction = 2,
  RoundedToCents = 3,
  Count,
};

struct StorablePrice {
  double price;
  std::optional<StorageTypeError> change{};
};

// The price as a ticker of this storage type can have it.
StorablePrice fit_to_storage_type(double price, PriceFormat storage_type);

}  // namespace orv::account_manager
