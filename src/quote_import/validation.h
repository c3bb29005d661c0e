#pragma once

#include "lib/files/message_log.h"
#include "platform/screen.h"
#include "quote_import/quote.h"

// The checks of a quote's prices. They write to the message log under the caller's label, and write
// "error" at a screen position whose row and column are both above 0.
namespace orv::quote_import {

// Any higher number passes validate_quote.
enum class QuoteKind { Plain = 0, Stock = 1, Index = 2, Option = 3, MutualFund = 4, Future = 5 };

// Logs and discards a quote whose prices contradict each other; a stock's zero volume is only
// logged, and discards the quote only if that fails. ReportOnlyA and ReportOnlyB merely report:
// they never discard, and don't mind a zero volume.
Receipt validate_quote(LogModule module, QuoteKind kind, const Quote& quote,
                       Position error_at = {});

// Logs a move of more than 25% from a prior day that has all three prices. Gives the log's result.
Result check_price_variance(LogModule module, QuoteKind kind, const Quote& quote,
                            const DailyPrices& prior);

enum class Clamp { No, Yes };

// Ok for an open from the low to the high, and always for DbUpdate. Otherwise Failed, or the log's
// failure; without a screen position nothing is logged.
Result check_open_in_range(LogModule module, Clamp clamp, std::string_view ticker, DayNumber day,
                           DailyPrices& prices, Position error_at = {});

}  // namespace orv::quote_import
