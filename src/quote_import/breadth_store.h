#pragma once

#include <optional>
#include <string_view>

#include "quote_import/market_file.h"
#include "quote_import/quote.h"

namespace orv::quote_import {

// Nine tickers, such as "$ADV", each carry one figure of the whole market.
bool is_breadth_ticker(std::string_view ticker);

void clear_breadth_record(BreadthDayRecord& record);

// Each figure that the new record knows replaces the stored one. False when the total of issues
// would not fit: the advances, declines and unchanged issues then stay as they were.
[[nodiscard]] bool merge_breadth_record(BreadthDayRecord& stored, const BreadthDayRecord& fresh);

// Gathers the figures of one day, and merges them into the breadth file when the day changes. A
// failure leaves a bare line in the message log.
class BreadthStore {
 public:
  // Fails as open_market_file does, when the file cannot be used; the store then takes nothing.
  Result start(QuoteFileHeader header);
  // These two also answer for the day that they write.
  Receipt collect_breadth_value(const Quote& quote);
  Receipt finish();

 private:
  Receipt store_pending_day();

  QuoteFileHeader header_;
  MarketFile market_;
  std::optional<DayNumber> pending_day_;
  BreadthDayRecord pending_;
};

}  // namespace orv::quote_import
