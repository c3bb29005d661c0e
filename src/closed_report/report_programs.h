#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/files/message_log.h"
#include "lib/program/parameters.h"
#include "lib/program/startup.h"

// What the report program and its index builder have in common.
namespace orv::closed_report {

// As start_up, with these programs' own video routines in the place of the library's.
CommandLine start_report_program(Arguments arguments);

// Closing also leaves the keyboard and the cursor ready for the next program.
void open_close_message_file(MessageFile wanted);

// The messages of the help file.
namespace message {
inline constexpr int kDateOutOfRange = 1;
inline constexpr int kNoTickerList = 25;
inline constexpr int kNoGroupList = 26;
inline constexpr int kNoMarketIndex = 27;
inline constexpr int kNoAccountList = 29;
inline constexpr int kNothingToReport = 31;
}  // namespace message

inline std::string in_report_directory(std::string_view name) {
  return parameters().paths.report + std::string{name};
}

// An entry of the message log, under the last market date.
inline Result log_problem(std::string_view text,
                          std::optional<std::string_view> subject = kNoSubject) {
  return log_system_message(LogModule::Reports, subject, parameters().last_market_date, text);
}

}  // namespace orv::closed_report
