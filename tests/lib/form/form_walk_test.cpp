/*
 * Checks how next_form_field turns the verdict on a value and the key that ended editing into the
 * index of the next field.
 */
#include "lib/form/form_walk.h"

#include <array>
#include <utility>

#include "support/machine_test.h"
#include "support/numbered_help.h"

namespace orv::test {
namespace {

using FormWalk = MachineTest;

TEST_F(FormWalk, MovesByTheKeyUnlessTheValueIsRefused) {
  std::array<FormField, 9> fields;
  // The cases give the order of the links as up, right, down, left; Enter and Plus follow the down
  // link.
  fields[5] = {.links = {1, 2, 3, 4}, .help_number = 7};
  const std::pair<Key, int> cases[] = {{Key::Up, 1},      {Key::Right, 2},         {Key::Down, 3},
                                       {Key::Left, 4},    {Key::Enter, 3},         {Key::Plus, 3},
                                       {Key::Home, 0},    {Key::PageUp, 0},        {Key::End, 8},
                                       {Key::CtrlEnd, 5}, {Key::CtrlBackspace, 5}, {Key::F1, 5}};
  install_numbered_help();
  script(sees_message(7), " ");
  for (const auto& [key, next] : cases) {
    EXPECT_EQ(next_form_field(Verdict::Valid, fields, 5, key), next);
    EXPECT_EQ(next_form_field(Verdict::Refused, fields, 5, key), 5);
  }
  // Escape leaves the form even with a refused value, which holds back the other keys.
  EXPECT_EQ(next_form_field(Verdict::Refused, fields, 5, Key::Escape), kNoField);
}

}  // namespace
}  // namespace orv::test
