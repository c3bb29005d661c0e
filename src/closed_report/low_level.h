#pragma once

#include "platform/key.h"

// The report programs' own routines for the steps that the library lets a program replace.
namespace orv::closed_report {

using GraphicsDriver = void (*)(int mode, int first_argument, int second_argument);

struct VideoState {
  int mode = 0;                     // The last one that set_video_mode_with_driver set.
  GraphicsDriver driver = nullptr;  // Without one, a graphics mode is only noted.
};

VideoState& video_state();

// Sets a text mode through the BIOS, and a graphics mode through the driver, which also makes the
// way back from the modes that only it knows. False, with nothing changed, for any other mode.
bool set_video_mode_with_driver(int mode, int first_argument, int second_argument);
// Sets the mode through the BIOS, and gives AX as the service left it.
int run_video_service(int mode);
// As read_key, through the BIOS.
Key read_bios_key();
void empty_routine();

// Puts the two video routines in the place of the library's.
void use_own_video_routines();

}  // namespace orv::closed_report
