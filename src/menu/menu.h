#pragma once

#include "lib/program/startup.h"

// The least that stands in for the suite's menu: one screen that starts the other programs.
namespace orv::menu {

// The arguments are those that a program hands back, and select the entry that started it. Returns
// after ESC with 0, or with 1 in a directory without a parameters file.
int menu_main(Arguments arguments);

}  // namespace orv::menu
