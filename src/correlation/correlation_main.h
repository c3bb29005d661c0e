#pragma once

#include "lib/program/startup.h"

namespace orv::correlation {

// ORVCORR.EXE. Runs the function of its code, if it knows it, and starts the menu in its own place
// with the same arguments. Gives the exit code when the menu cannot be started.
int correlation_main(Arguments arguments);

// Opens the program's help file; or closes it, and leaves keyboard and cursor ready for the menu.
void select_module_messages(MessageFile wanted);

}  // namespace orv::correlation
