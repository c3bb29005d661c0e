/*
 * Checks the parser that turns help source into numbered messages with their windows, then the
 * built-in texts as written to files. The parser tests need only a string; the last test writes
 * the files, selects each and shows a message on the scripted screen.
 */
#include "sample/help_texts.h"

#include "lib/help/help.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using sample::parse_help_source;
using testing::ElementsAre;
using HelpTexts = MachineTest;

TEST_F(HelpTexts, AWindowFitsItsTextAndStaysClearOfThePromptLine) {
  std::string text = "Left out.\n\n# 7 A longer title\nOne\n\n  Three\n\n# 70\n";
  for (int line = 0; line < 30; ++line) text += std::string(76, 'x') + '\n';

  const auto messages = parse_help_source(text).messages;
  ASSERT_EQ(messages.size(), 2U);
  // Three text lines and two more rows give rows 9 to 13; the title's 14 characters and four more
  // columns give 31 to 48. Text ahead of the first heading and blank lines at a message's end are
  // dropped.
  EXPECT_THAT(messages[0], testing::FieldsAre(7, "A longer title", Rect{9, 31, 13, 48}, testing::_,
                                              ElementsAre("One", "", "  Three")));
  EXPECT_THAT(messages[1],
              testing::FieldsAre(70, "", Rect{0, 0, 23, 79}, testing::_, testing::SizeIs(30)));
}

TEST_F(HelpTexts, AFaultIsPointedOut) {
  for (const std::string& line : {std::string(77, 'x'),
                                  "# 2 " + std::string(39, 't'),
                                  std::string{"# 1 Again"},
                                  {"# No number"},
                                  {"a\ttab"}}) {
    EXPECT_EQ(parse_help_source("# 1 Title\nText\n" + line).faulty_line, 3) << line;
  }
}

TEST_F(HelpTexts, TheBuiltInTextsMakeFourFilesThatShow) {
  ASSERT_EQ(sample::write_help_files(), Result::Ok);
  for (const char* name : {"VEKMOD3.MSG", "VEKMOD6.MSG", "VEKMOD7.MSG", "VEKLIB.MSG"}) {
    EXPECT_EQ(select_help_file(name), Result::Ok);
  }
  script(sees("Text Viewer"), sees("Leave the viewer."), Key::Enter);
  show_help_message(1);
}

}  // namespace
}  // namespace orv::test
