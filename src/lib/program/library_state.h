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

using GraphicsDriver = void (*)(int mode, int first_argument, int second_argument);

// What a program's own mode setting keeps, when it brings one (the report programs do).
struct DriverVideoState {
  int mode = 0;                     // The last mode that the program's own routine set.
  GraphicsDriver driver = nullptr;  // Without one, a graphics mode is only noted.
};

// What a program keeps for the length of a run: the common library's state, and that of the
// routines that a program brings in the library's place. A new run, and every test, starts from a
// fresh one.
struct LibraryState {
  ParameterBlock parameters;
  HolidayTable holidays;
  PrintLine print_line;
  std::string help_file_name;
  platform::File help_file;
  LowLevelRoutines routines;
  DriverVideoState driver_video;
  // The upper bits of the host addresses that the far segments 1, 2, ... stand for.
  std::vector<std::uintptr_t> far_segments;
  // Boxes that would wait for a key close by themselves after a minute.
  bool unattended = false;
};

LibraryState& library_state();

}  // namespace orv
