#pragma once

#include <string_view>

#include "lib/program/startup.h"

// Handing over to the next program of the suite.
namespace orv {

// Starts a program of the current directory in place of this one. No destructor runs, so close
// every file first. Returns only when the start failed, after showing why and waiting for a key;
// lack of memory ends at the fatal screen.
void chain_to_program(std::string_view program, std::string_view tail);

// Chains to the menu, with the same two arguments, when the mode word asks for it.
void chain_to_menu_if_wanted(const CommandLine& command_line);

}  // namespace orv
