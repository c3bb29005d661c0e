/*
 * Keeps the last request in a text file of five lines and decides whether the table built for it
 * can serve a new one. Writing turns the request into lines and replaces the file; reading lays
 * the lines found over those of the request passed in and converts the result back.
 */
#include "correlation/saved_request.h"

#include <vector>

#include "correlation/file_names.h"
#include "correlation/text_files.h"
#include "lib/files/file_access.h"
#include "lib/text/value_text.h"

namespace orv::correlation {
namespace {

// These index the lines, so their order must match the list that lines_of returns.
enum Line : std::size_t { kKind, kStart, kEnd, kPeriod, kName };

std::vector<std::string> lines_of(const SavedRequest& saved) {
  const auto [start, end, period] = saved.timeframe;
  return {std::to_string(static_cast<int>(saved.kind)), std::to_string(start), std::to_string(end),
          std::to_string(static_cast<int>(period)), saved.name};
}

SavedRequest request_in(const std::vector<std::string>& lines) {
  const auto number = [&](Line line) { return leading_integer(lines[line]); };
  return {Kind{number(kKind)},
          {static_cast<DayNumber>(number(kStart)), static_cast<DayNumber>(number(kEnd)),
           Period{number(kPeriod)}},
          lines[kName]};
}

Result read_request(const std::string& path, SavedRequest& saved) {
  platform::TextReader input{path};
  if (const Result opened = check_open_result(input.file(), path, IfMissing::Silent);
      failed(opened)) {
    return opened;
  }
  // Starting from the caller's values gives the missing lines a content. A file of three lines
  // replaces the kind and both dates, while the period and the name stay as passed in.
  std::vector<std::string> lines = lines_of(saved);
  Result result = Result::Ok;
  for (std::string& text : lines) {
    if (const auto line = input.read_line(platform::kLongestTextLine)) {
      text = line->text;
    } else {
      result = Result::FailedQuietly;
    }
  }
  saved = request_in(lines);
  return result;
}

}  // namespace

Result read_write_last_request(Access access, SavedRequest& saved) {
  const std::string path = group_file_path(kSavedRequestFile);
  if (access == Access::Read) return read_request(path, saved);
  return replace_text_file(
      path,
      [&](platform::TextWriter& output) { return write_lines_checked(output, lines_of(saved)); },
      IfUncreatable::Report);
}

// The names aren't compared, because a change of reference alone doesn't rule out reuse.
bool can_reuse_analysis_database(const SavedRequest& saved, const Request& request) {
  const Family family = facts_of(request.kind).family;
  // The saved kind may be any number from the file, so is_known has to come before facts_of looks
  // it up.
  return family != Family::None && is_known(saved.kind) && facts_of(saved.kind).family == family &&
         saved.timeframe == request.timeframe;
}

}  // namespace orv::correlation
