#pragma once

#include <string_view>

#include "lib/result.h"

// Numbered messages from the current help file: a field's help, and what a program has to say.
namespace orv {

inline constexpr int kOpenHelpFile = 0;
inline constexpr int kCloseHelpFile = -1;

// Shows a message in its window until a key closes it, and gives 0, also when there is no such
// message. While no file is open it gives the number back at once.
//
// kOpenHelpFile opens the file that the library's `help_file_name` names, and kCloseHelpFile closes
// it; they give the Result's value. A missing file is not reported.
int show_help_message(int number);

// Closes the current help file, if one is open, and opens this one in its place.
Result select_help_file(std::string_view name);

}  // namespace orv
