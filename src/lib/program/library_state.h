#pragma once

#include <string>

#include "lib/calendar/trading_calendar.h"
#include "lib/print/printer.h"
#include "lib/program/parameters.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/video.h"
#include "platform/file.h"

namespace orv {

// The three low-level steps for which a program may bring routines of its own.
struct LowLevelRoutines {
  // On the fatal out-of-memory screen.
  void (*set_fatal_screen_mode)(int mode_code) = [](int mode_code) {
    set_graphics_mode_palette(mode_code, 0, 0);
  };
  // In clear_screen_colors, which clears a graphics mode by setting it again.
  void (*set_mode_again)(int mode) = set_video_mode;
  // In read_key_if_ready, and so in esc_pressed.
  Key (*read_waiting_key)() = read_key;
};

// Everything that the common library keeps for the length of a run.
struct LibraryState {
  ParameterBlock parameters;
  HolidayTable holidays;
  PrintLine print_line;
  std::string help_file_name;
  platform::File help_file;
  LowLevelRoutines routines;
  // The upper bits of the host addresses that the far segments 1, 2, ... stand for.
  std::vector<std::uintptr_t> far_segments;
  // Boxes that would wait for a key close by themselves after a minute.
  bool unattended = false;
};

LibraryState& library_state();

}  // namespace orv
