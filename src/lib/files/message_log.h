#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lib/calendar/date_text.h"
#include "lib/result.h"

// The suite's message log, to which long runs append the problems that they go past.
namespace orv {

inline constexpr std::string_view kMessageLogFile = "COMM.ER";

// Chooses an entry's label. The other values from 1 to 12 belong to other programs of the suite.
enum class LogModule {
  DbUpdate = 2,
  Reports = 4,
  Parvello = 5,
  // Two other programs of the suite, whose checks of a quote only report.
  ReportOnlyA = 7,
  ReportOnlyB = 8,
  Kinsight = 11,
};

inline constexpr std::nullopt_t kNoSubject = std::nullopt;

// Appends one entry: label, subject (a ticker or an account code), date and message, wrapped when
// it is long. A failure has been shown, except that of a close (Missing) on a disk that isn't full.
Result log_system_message(LogModule module, std::optional<std::string_view> subject, DayNumber day,
                          std::string_view message, DateFormat format = date_format());

// Appends lines as they stand, with the same results.
Result append_log_lines(std::span<const std::string> lines);

}  // namespace orv
