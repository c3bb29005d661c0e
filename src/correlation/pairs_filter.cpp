/*
 * Copies the lines of a pairs file whose coefficients lie in a range to a second file, laid out
 * for reading. filter_pairs_file opens and recognises the input before it creates the output.
 * write_filtered then writes the heading, the range and the matching lines, or a notice when there
 * are none. The reader's position carries over from one step to the next, so the heading has to be
 * copied before the pairs are read.
 */
#include "correlation/pairs_filter.h"

#include <algorithm>

#include "correlation/file_names.h"
#include "correlation/pairs_file.h"
#include "lib/files/file_access.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "lib/text/value_text.h"
#include "platform/text_file.h"

namespace orv::correlation {
namespace {

using platform::TextReader;
using platform::TextWriter;

// A pair's 26 characters take columns 24 to 49, and blanks fill the line up to kLineWidth.
constexpr std::size_t kPairColumn = 24;
constexpr std::size_t kLineWidth = 78;
constexpr int kViewerMargin = 2;

// Leaves the input at its start.
bool is_pairs_file(TextReader& input) {
  const auto line = input.read_line(platform::kLongestTextLine);
  const bool has_heading = line && line->text.find(kDataBaseAnalysis) != std::string_view::npos;
  input.seek(0);
  return has_heading;
}

FilteredPairs copy_pairs_in_range(TextReader& input, TextWriter& output,
                                  const PairsFilter& filter) {
  FilteredPairs copied;
  std::string placed(kPairColumn, ' ');
  while (const auto line = input.read_line(platform::kLongestTextLine)) {
    const std::optional<int> coefficient = parse_pairs_line(line->text);
    if (coefficient && *coefficient >= filter.lower && *coefficient <= filter.upper) {
      // The same string serves for each line: its first 24 blanks stay, and everything after them
      // is replaced, so nothing remains of the line before.
      placed.replace(kPairColumn, placed.npos, line->text).resize(kLineWidth, ' ');
      copied.result = write_line_checked(output, placed);
      ++copied.count;
    }
    // ESC is looked at only while all is well, so that it can't hide a failed write.
    if (!failed(copied.result) && esc_pressed()) copied.result = Result::Escaped;
    if (failed(copied.result)) return copied;
  }
  // The loop ends in the same way at the end of the file and at a read error; only the reader's
  // error tells them apart.
  return {check_read(input.error()), copied.count};
}

Result write_no_data_notice(TextWriter& output) {
  const std::array<std::string, 5> empty_lines;
  const Result result = write_lines_checked(output, empty_lines);
  return failed(result) ? result : write_centered_file_line(output, "(No data meets criteria.)");
}

FilteredPairs write_filtered(TextReader& input, TextWriter& output, const PairsFilter& filter) {
  Result result = copy_pairs_file_header(input, output);
  if (!failed(result)) {
    // The default limits give "Data Range (500 - 1000)".
    result = write_centered_file_line(output, "Data Range (" + std::to_string(filter.lower) +
                                                  " - " + std::to_string(filter.upper) + ")");
  }
  if (failed(result)) return {result};
  const FilteredPairs copied = copy_pairs_in_range(input, output, filter);
  // The notice is for an input read to its end without a match, not for a search that failed or
  // was stopped.
  if (failed(copied.result) || copied.count > 0) return copied;
  return {write_no_data_notice(output)};
}

}  // namespace

FilteredPairs filter_pairs_file(const PairsFilter& filter) {
  if (filter.input.empty() || filter.output.empty()) return {Result::Missing};
  const std::string input_path = group_file_path(filter.input);
  TextReader input{input_path};
  Result opened = check_open_result(input.file(), input_path, IfMissing::Report);
  if (failed(opened)) return {opened};
  // Has to come before the writer is made, as opening with Create already touches the output file.
  if (!is_pairs_file(input)) return {Result::FailedQuietly};

  const std::string output_path = group_file_path(filter.output);
  TextWriter output{output_path, platform::OpenMode::Create};
  opened = check_open_result(output.file(), output_path, IfMissing::Silent);
  if (failed(opened)) return {opened};
  const auto [result, count] = write_filtered(input, output, filter);
  // The output is closed even when the writing failed, and a failure to close counts as a failure
  // of the whole.
  return {first_failure(result, close_stream_checked(output)), count};
}

Result copy_pairs_file_header(TextReader& input, TextWriter& output) {
  if (!is_pairs_file(input)) return Result::FailedQuietly;
  for (int number = 0; number < kPairsHeadingLines; ++number) {
    const auto line = input.read_line(platform::kLongestTextLine);
    if (!line) return Result::FailedQuietly;
    // The first character of the first line is dropped. is_pairs_file has found the heading's text
    // in that line, so it isn't empty, and substr(1) can't throw.
    const Result result = write_centered_file_line(output, line->text.substr(number == 0 ? 1 : 0));
    if (failed(result)) return result;
  }
  return Result::Ok;
}

Result write_centered_file_line(TextWriter& output, std::string_view text) {
  // For text that is empty or all line end, find_last_not_of gives npos; adding 1 wraps it to 0,
  // and an empty line is written.
  text = trim(text.substr(0, text.find_last_not_of(platform::kLineEnd) + 1));
  // A title column of 30 gives 28 blanks. Text too wide to be centred starts at the left edge
  // instead of getting a negative count.
  const int indentation = std::max(title_column(text) - kViewerMargin, 0);
  return write_line_checked(output, std::string(indentation, ' ').append(text));
}

}  // namespace orv::correlation
