#pragma once

#include "lib/help/help_reader.h"

namespace orv {

// Shows the message over the screen, with PgUp and PgDn turning its pages, until another key is
// pressed. Shows nothing when its window leaves the screen or has no room for text.
void show_help_window(const LoadedHelpMessage& message);

}  // namespace orv
