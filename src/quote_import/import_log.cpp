/*
 * Writes failures and discarded quotes to the message log, and folds the outcome of the logging
 * itself into what callers get back.
 */
#include "quote_import/import_log.h"

#include <array>

#include "lib/files/message_log.h"

namespace orv::quote_import {

Receipt discard(std::string_view ticker, DayNumber day, std::string_view reason) {
  // Gives, for instance, "bad ticker - discarded".
  const std::string message = std::string{reason}.append(kDiscarded);
  return {.result = log_system_message(LogModule::DbUpdate, ticker, day, message),
          .discarded = true};
}

Result append_system_log_line(std::string_view line) {
  return append_log_lines(std::array{std::string{line}});
}

Result log_file_error(Result result, std::string_view name) {
  return failed(result) ? append_system_log_line(name) : Result::Ok;
}

Result logged(Result result, std::string_view name) {
  const Result log = log_file_error(result, name);
  // The log's result is Ok when nothing had to be written, so a success comes back unchanged.
  return graver(result == Result::FailedQuietly ? Result::Failed : result, log);
}

}  // namespace orv::quote_import
