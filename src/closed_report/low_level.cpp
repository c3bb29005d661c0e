/*
 * Switches video modes and reads keys through BIOS interrupts. A requested mode is classed as text
 * or graphics, which decides between the BIOS and the installed driver; the mode last set is kept
 * in the library state, because it affects how the next switch is made.
 */
#include "closed_report/low_level.h"

#include <algorithm>

#include "lib/program/library_state.h"
#include "lib/screen/interrupt.h"

namespace orv::closed_report {
namespace {

constexpr int kFirstGraphicsMode = 4;
constexpr int kMonochromeTextMode = 7;
constexpr int kDriverOnlyModes[] = {20, 8514};
// The bit of this value only asks to keep the screen's contents.
constexpr int kKeepScreen = 128;

struct ModeRange {
  int first;
  int last;
};

constexpr ModeRange kGraphicsModes[] = {{4, 6},     {13, 20},   {40, 41},   {46, 48},  {55, 56},
                                        {64, 66},   {80, 80},   {84, 84},   {88, 88},  {92, 103},
                                        {105, 106}, {116, 116}, {121, 121}, {126, 126}};

bool is_text_mode(int mode) {
  return mode < kFirstGraphicsMode || mode == kMonochromeTextMode;
}

bool is_graphics_mode(int mode) {
  // The remainder drops the keep-screen bit: 146 is looked up as 18, inside the range 13 to 20.
  // Mode 8514 gets through as 66.
  return std::ranges::any_of(kGraphicsModes, [plain = mode % kKeepScreen](ModeRange range) {
    return plain >= range.first && plain <= range.last;
  });
}

}  // namespace

bool set_video_mode_with_driver(int mode, int first_argument, int second_argument) {
  if (!is_text_mode(mode) && !is_graphics_mode(mode)) return false;

  DriverVideoState& video = library_state().driver_video;
  // Here video.mode is still the mode being left, so it must not be updated earlier. Going to text
  // mode 3 uses the BIOS from mode 18, but the driver from mode 20.
  if (is_text_mode(mode) && std::ranges::count(kDriverOnlyModes, video.mode) == 0) {
    run_video_service(mode);
  } else if (video.driver) {
    video.driver(mode, first_argument, second_argument);
  }
  video.mode = mode;
  return true;
}

int run_video_service(int mode) {
  const InterruptRegisters request{.ah = video_function::kSetMode,
                                   .al = static_cast<std::uint8_t>(mode)};
  return invoke_interrupt(Interrupt::Video, request).registers.ax();
}

Key read_bios_key() {
  const InterruptRegisters answer =
      invoke_interrupt(Interrupt::Keyboard, {.ah = keyboard_function::kReadKey}).registers;
  // AL is zero for a key without a character; its scan code in AH then identifies it.
  const Key key = answer.al != 0 ? Key{answer.al} : extended_key(answer.ah);
  return key == Key::CtrlC || key == Key::CtrlBreak ? Key::Break : key;
}

void empty_routine() {}

void use_own_video_routines() {
  LowLevelRoutines& routines = library_state().routines;
  routines.set_fatal_screen_mode = [](int code) { set_video_mode_with_driver(code, 0, 0); };
  routines.set_mode_again = [](int mode) { run_video_service(mode); };
}

}  // namespace orv::closed_report
