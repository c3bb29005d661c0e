#pragma once

#include <optional>
#include <string>

#include "quote_import/quote.h"
#include "store/price_file.h"

namespace orv::quote_import {

// Puts the quotes of stocks, indexes, funds and futures into their price histories. A history stays
// open while the quotes are of one ticker, and gets its new dates when it is closed. Every failure
// is shown, and leaves the ticker as a bare line in the message log.
class StockStore {
 public:
  void start(QuoteFileHeader header);
  // A missing open becomes the prior close, or else the middle of the day's range. A day before the
  // history's first date is checked, but not stored.
  Receipt store_stock_quote(const Quote& quote);
  Result finish();

 private:
  Result turn_to(const std::string& ticker);

  QuoteFileHeader header_;
  std::optional<std::string> ticker_;
  PriceFileHandle history_;
};

}  // namespace orv::quote_import
