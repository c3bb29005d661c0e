/*
 * Replaces the running program by another one, and explains on the screen why that failed.
 * start_program comes back only on failure, so all that follows it in chain_to_program handles an
 * error.
 */
#include "lib/program/chain.h"

#include "lib/memory/heap.h"
#include "lib/program/parameters.h"
#include "lib/program/programs.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "platform/process.h"

namespace orv {
namespace {

using platform::Error;

// Empty for a reason that has no window.
std::string_view explanation_of(Error error) {
  switch (error) {
    case Error::NotFound: return "Function not installed.";
    case Error::NotAProgram: return "Call VEK for assistance";
    case Error::TooManyOpenFiles: return "Too many open files. Cannot load function.";
    default: return {};
  }
}

void draw_failure_window(std::string_view explanation) {
  constexpr Rect kWindow{2, 5, 6, 75};
  // The middle of the window's rows 2 to 6.
  constexpr int kExplanationRow = 4;
  const ScreenText line{{kExplanationRow, centred_column(explanation)}, explanation};
  draw_popup(kWindow, " FUNCTION ERROR ", {&line, 1});
  write_text_at({kWindow.bottom, centred_column(kPressAnyKeyToContinue)},
                colours().popup_frame.with_foreground(colours().popup_body.foreground),
                kPressAnyKeyToContinue);
}

}  // namespace

void chain_to_program(std::string_view program, std::string_view tail) {
  const Error error = platform::start_program(program, tail);
  clear_screen();
  // Must come before the explanation, which has no text for OutOfMemory and would only lead to the
  // wait for a key.
  if (error == Error::OutOfMemory) fatal_out_of_memory();
  if (const auto explanation = explanation_of(error); !explanation.empty()) {
    draw_failure_window(explanation);
  }
  // An error without a window also waits here, on the cleared screen.
  read_key();
}

void chain_to_menu_if_wanted(const CommandLine& command_line) {
  if (command_line.wants_menu()) chain_to_program(kMenuProgram, command_line.tail());
}

}  // namespace orv
