/*
 * Ends the program when memory has run out: it gives up the memory reserve, sets the video mode
 * that the parameters name, types a fixed text and waits for a key. A flag that outlives the call
 * keeps a second shortage from showing the screen again.
 */
#include <string_view>

#include "lib/memory/heap.h"
#include "lib/program/library_state.h"
#include "platform/process.h"

namespace orv {
namespace {

constexpr std::size_t kLineWidth = 68;
constexpr std::string_view kLines[] = {
    "    FATAL ERROR - INSUFFICIENT MEMORY AVAILABLE TO RUN PROGRAM",
    "",
    "    You may free some memory by eliminating all memory resident",
    "    programs.",
    "",
    "    In order to prevent file corruption, the program will terminate",
    "    after you press a key.",
    "",
    "    We suggest you reboot after you press any key and before",
    "    proceeding with any other computer operation",
    "",
};

void show_fatal_screen() {
  library_state().routines.set_fatal_screen_mode(parameters().video_mode_code);
  clear_screen();
  for (const std::string_view line : kLines) {
    teletype_char('\r');
    teletype_char('\n');
    for (std::size_t column = 0; column < kLineWidth; ++column) {
      // Blanks fill each line to 68 columns, so an empty entry still types 68 of them.
      teletype_char(column < line.size() ? line[column] : ' ');
    }
  }
  read_key();
}

}  // namespace

void fatal_out_of_memory() {
  // Should even the reserve not do for the screen, the program comes back here and just ends.
  static constinit bool showing = false;
  if (!showing) {
    showing = true;
    // Comes before the screen, so that its steps can draw on the freed memory.
    platform::release_memory_reserve();
    show_fatal_screen();
  }
  showing = false;
  platform::exit_program(0);
}

}  // namespace orv
