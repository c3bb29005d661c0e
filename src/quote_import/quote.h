#pragma once

#include <cstdint>
#include <string>

#include "lib/calendar/day_number.h"
#include "lib/result.h"
#include "store/price_header.h"

// What passes between the quote file and the three stores.
namespace orv::quote_import {

inline constexpr char kIndexMark = '$';  // Of the breadth tickers too.
inline constexpr char kOptionMark = '#';

// The numbers are as the line has them: each store tests whether they fit its own fields.
struct Quote {
  std::string ticker{};  // With its mark.
  DayNumber day = 0;
  double open = 0;  // 0 when the line has none.
  double high = 0;  // An option's first price.
  double low = 0;   // An option's second price.
  double close = 0;
  std::uint64_t volume = 0;
  std::uint64_t open_interest = 0;
};

struct QuoteFileHeader {
  EndOfDay end_of_day = EndOfDay::Yes;
  DayNumber date = 0;  // Today, unless the file is an intraday one.
};

// What became of a quote that was handed to a store.
struct [[nodiscard]] Receipt {
  Result result = Result::Ok;  // Of the file operations, the log's included.
  bool discarded = false;
  bool not_found = false;  // The ticker has no price history.
};

// As first_failure, except that a full disk, which stops the run, is never hidden.
constexpr Result graver(Result first, Result second) {
  return second == Result::DiskFull ? second : first_failure(first, second);
}

// Whether a number lies from 0 to `largest` once its fraction is cut off. False for NaN.
constexpr bool fits(double value, double largest) {
  return value >= 0 && value < largest + 1;
}

}  // namespace orv::quote_import
