#pragma once

#include "platform/key.h"

// The report programs' own routines for the steps that the library lets a program replace.
namespace orv::closed_report {

// Sets a text mode through the BIOS, and a graphics mode through the driver, which also makes the
// way back from the modes that only it knows. False, with nothing changed, for any other mode. The
// mode and the driver are the library state's `driver_video`.
bool set_video_mode_with_driver(int mode, int first_argument, int second_argument);
// Sets the mode through the BIOS, and gives AX as the service left it.
int run_video_service(int mode);
// As read_key, through the BIOS.
Key read_bios_key();
void empty_routine();

// Puts the two video routines in the place of the library's.
void use_own_video_routines();

}  // namespace orv::closed_report
