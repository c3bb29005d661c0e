/*
 * Turns the built-in help texts into message files. parse_help_source reads a text line by line: a
 * heading opens a message, and the lines after it are added to the latest one. Windows are sized
 * only when all lines are in. write_help_files writes one file for each text and stops at the
 * first faulty text or failed write, leaving the files already written.
 */
#include "sample/help_texts.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "lib/files/file_error.h"
#include "lib/text/value_text.h"
#include "platform/bytes.h"

namespace orv::sample {
namespace {

struct EmbeddedText {
  std::string_view name;
  std::string_view text;
};

constexpr EmbeddedText kHelpTexts[] = {
#include "help_texts.inc"
};

constexpr std::string_view kHeadingMark = "# ";
constexpr int kFrameRows = 2;
constexpr int kFrameAndMarginColumns = 4;
// The longest line that still leaves room for the frame and margins within the screen's width.
constexpr std::size_t kLongestLine = kScreenColumns - kFrameAndMarginColumns;

bool all_printable(std::string_view line) {
  return std::ranges::all_of(line, is_printable);
}

// Takes the heading without its mark: "12 Printing a chart" gives number 12 and that title.
// Numbers below 1, titles too wide for the file's field and repeated numbers are refused.
bool begin_message(std::vector<HelpMessage>& messages, std::string_view heading) {
  const std::string_view number = heading.substr(0, heading.find(' '));
  HelpMessage message;
  message.number = leading_integer(number);
  message.title = trim(heading.substr(number.size()));
  if (message.number < 1 || message.title.size() > help_format::kTitle.width ||
      std::ranges::count(messages, message.number, &HelpMessage::number) > 0) {
    return false;
  }
  messages.push_back(std::move(message));
  return true;
}

bool take_line(std::vector<HelpMessage>& messages, std::string_view line) {
  if (line.starts_with(kHeadingMark)) {
    return all_printable(line) && begin_message(messages, line.substr(kHeadingMark.size()));
  }
  // Text before the first heading belongs to no message and is skipped unchecked, so it can hold
  // notes.
  if (messages.empty()) return true;
  messages.back().lines.emplace_back(line);
  return all_printable(line) && line.size() <= kLongestLine;
}

// Five lines, the longest of 30 characters, under a shorter title give a window 34 wide and 7
// high. The last row and column are inclusive, hence the - 1.
Rect fitting_window(const HelpMessage& message) {
  std::size_t longest = message.title.size();
  for (const std::string& line : message.lines) longest = std::max(longest, line.size());
  const int width = static_cast<int>(longest) + kFrameAndMarginColumns;
  const int height = std::min(static_cast<int>(message.lines.size()) + kFrameRows, kPromptRow);
  const int top = (kPromptRow - height) / 2;
  const int left = (kScreenColumns - width) / 2;
  return {top, left, top + height - 1, left + width - 1};
}

}  // namespace

HelpSource parse_help_source(std::string_view text) {
  std::vector<HelpMessage> messages;
  std::istringstream lines{std::string{text}};
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    if (!take_line(messages, trim_right(line))) return {.faulty_line = number};
  }
  // Blank lines at the end, such as those before the next heading, must go before the window is
  // measured, or they would make it taller.
  for (HelpMessage& message : messages) {
    while (!message.lines.empty() && message.lines.back().empty()) message.lines.pop_back();
    message.window = fitting_window(message);
  }
  return {.messages = std::move(messages)};
}

Result write_help_files() {
  for (const auto& [name, text] : kHelpTexts) {
    const std::string stem{name};
    const auto [messages, faulty_line] = parse_help_source(text);
    if (faulty_line) {
      show_file_error(FileErrorKind::Read,
                      "FAULT IN messages/" + stem + ".txt, LINE " + std::to_string(*faulty_line));
      return Result::Failed;
    }
    if (const Result result = create_help_file(stem + ".MSG", messages); failed(result)) {
      return result;
    }
  }
  return Result::Ok;
}

}  // namespace orv::sample
