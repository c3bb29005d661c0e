/*
 * Turns the cells of the machine's screen into UTF-8 text, and expectations about that text into
 * script steps. A step reads the screen when the script reaches it, not when it is made, so it
 * carries the place in the test to blame.
 */
#include "support/screen_text.h"

#include <gtest/gtest.h>

#include "lib/text/value_text.h"
#include "platform/code_page.h"
#include "platform/machine.h"

namespace orv::test {
namespace {

std::span<const Cell> cells_at(Position from, int width) {
  // Cuts the run at the right edge: the default width from column 5 gives kScreenColumns - 5
  // cells.
  return platform::machine().console.screen().run(from,
                                                  std::min(width, kScreenColumns - from.column));
}

std::string untrimmed_text(std::span<const Cell> cells) {
  std::string text;
  for (const Cell& cell : cells) text += platform::to_utf8(cell.character);
  return text;
}

void fail_unless(bool seen, const std::string& text, std::source_location where) {
  if (seen) return;
  // This failure isn't fatal, so the script goes on with its next step.
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
      << "Expected to see \"" << text << "\" on:\n"
      << screen_text();
}

}  // namespace

std::string text_at(Position from, int width) {
  return std::string{trim_right(untrimmed_text(cells_at(from, width)))};
}

std::string row_text(int row) {
  return text_at({row, 0});
}

std::string screen_text() {
  std::string text;
  for (int row = 0; row < kScreenRows; ++row) text += row_text(row) + '\n';
  return text;
}

ColourPair colours_at(Position at) {
  return ColourPair::of_attribute(cells_at(at, 1).front().attribute);
}

Action sees(std::string text, std::source_location where) {
  return [=] { fail_unless(screen_text().find(text) != std::string::npos, text, where); };
}

Action sees(Position at, std::string text, std::source_location where) {
  return [=] {
    // The untrimmed row lets the expected text end in blanks.
    fail_unless(untrimmed_text(cells_at(at, kScreenColumns)).starts_with(text), text, where);
  };
}

}  // namespace orv::test
