#pragma once

#include <string>

#include "portfolio/position.h"

// A position's values as the list and the forms show them. A number whose whole part is too wide is
// asterisks.
namespace orv::account_manager {

inline constexpr std::size_t kNumberWidth = 4;
inline constexpr std::size_t kDateWidth = 8;
inline constexpr std::size_t kTickerWidth = 8;
inline constexpr std::size_t kQuantityWidth = 5;
inline constexpr std::size_t kUnitsWidth = 3;
inline constexpr std::size_t kPriceWidth = 10;
inline constexpr std::size_t kFeesWidth = 7;

// These three are empty for a value that is not set.
std::string count_text(int count, std::size_t width);
std::string date_text(DayNumber day);
template <typename Letter>
std::string letter_text(Letter letter) {
  return letter == Letter{} ? "" : std::string{static_cast<char>(letter)};
}

// With two decimals.
std::string amount_text(double amount, std::size_t width);
// In the position's display type; a strategy's prices are amounts.
std::string price_text(double price, const portfolio::PositionRecord& position);

}  // namespace orv::account_manager
