/*
 * Builds a help file of predictable messages and the script step that recognises one of them. Both
 * take their wording from text_of_message, so the file and the expectation can't drift apart.
 */
#include "support/numbered_help.h"

#include <gtest/gtest.h>

#include "lib/help/help.h"
#include "lib/help/help_writer.h"
#include "support/screen_text.h"

namespace orv::test {
namespace {

constexpr Rect kWindow{10, 30, 12, 49};

std::string text_of_message(int number) {
  return "Message " + std::to_string(number);
}

}  // namespace

void install_numbered_help(std::string_view file_name, int highest_number) {
  std::vector<HelpMessage> messages;
  for (int number = 1; number <= highest_number; ++number) {
    messages.push_back({number, "", kWindow, BoxStyle::Single, {text_of_message(number)}});
  }
  // A failed ASSERT leaves only this function: the help file is then not selected, but the calling
  // test runs on.
  ASSERT_EQ(create_help_file(file_name, messages), Result::Ok);
  ASSERT_EQ(select_help_file(file_name), Result::Ok);
}

Action sees_message(int number, std::source_location where) {
  // The blank tells message 1 from message 12.
  return sees("│ " + text_of_message(number) + ' ', where);
}

}  // namespace orv::test
