#pragma once

#include <source_location>
#include <string_view>

#include "support/scripted_terminal.h"

namespace orv::test {

// Writes a help file whose message n reads "Message n", in a window on rows 10 to 12, and makes it
// the open one. A program that opens a file of that name finds the same messages.
void install_numbered_help(std::string_view file_name = "TEST.MSG", int highest_number = 999);

// A script step that expects exactly that message on the screen. Any key then closes it.
Action sees_message(int number, std::source_location where = std::source_location::current());

}  // namespace orv::test
