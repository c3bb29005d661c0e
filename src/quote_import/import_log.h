#pragma once

#include <string_view>

#include "quote_import/quote.h"

// The import's entries in the message log. Each call gives the result of writing the log.
namespace orv::quote_import {

inline constexpr std::string_view kDiscarded = " - discarded";

// Why a store discards a quote, apart from the checks of validate_quote.
inline constexpr std::string_view kBadTicker = "bad ticker";
inline constexpr std::string_view kOutOfRange = "value out of range";
inline constexpr std::string_view kDayFull = "day full";  // Of an option root.

// Logs the reason, followed by kDiscarded, and gives a receipt for a discarded quote.
Receipt discard(std::string_view ticker, DayNumber day, std::string_view reason);

// Appends the line as it stands, without a label or a date.
Result append_system_log_line(std::string_view line);

// Appends the name as a bare line, unless the result is Ok.
Result log_file_error(Result result, std::string_view name);
// The same, for a caller that passes the failure on: gives the graver of it and the log's. Once
// logged, FailedQuietly is Failed.
Result logged(Result result, std::string_view name);

}  // namespace orv::quote_import
