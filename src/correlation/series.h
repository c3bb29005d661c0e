#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A series of percent changes, and the arithmetic that makes it from closes.
namespace orv::correlation {

inline constexpr std::size_t kTickerWidth = 8;
inline constexpr std::size_t kChangeWidth = 11;
inline constexpr std::size_t kChangeDecimals = 5;

// A percent change exactly as the table stores it, counted in units of its last decimal.
using Change = std::int64_t;
inline constexpr double kChangesPerPercent = 1e5;

// A change beyond the field's reach becomes the largest that it holds; one that is no number, 0.
Change stored_change(double percent);

// The change from each close to the next, with every close divided by the market's of that period.
// The first close is the base; one that isn't above 0 is missing, and the last good one stands in.
std::vector<Change> percent_changes(std::span<const double> closes, std::span<const double> market);

// A symbol as the table holds it.
std::string padded_ticker(std::string_view symbol);

struct Series {
  std::string ticker;  // Padded.
  std::string description;
  char type;
  std::vector<Change> changes;  // One for each period.
  bool dropped = false;         // It lacks too many closes: its records are stored as deleted.
};

}  // namespace orv::correlation
