/*
 * Reads keys from the machine's console, waits on its clock and rings the terminal's bell in place
 * of a speaker. The non-blocking calls look with key_ready first, so a read follows only when a
 * key is there.
 */
#include "lib/screen/keyboard.h"

#include <chrono>

#include "lib/program/library_state.h"
#include "platform/machine.h"

namespace orv {
namespace {

// How long a wait sleeps between looks at the keyboard.
constexpr std::chrono::milliseconds kKeyPollInterval{10};

// The clock of the PC's timer, which a speaker divisor divides.
constexpr int kTimerHertz = 1'193'180;
constexpr int kBeepHertz = 500;
constexpr int kBeepTimerTicks = 4;

}  // namespace

bool key_ready() {
  return platform::machine().console.peek_key().has_value();
}

Key read_key() {
  const Key key = platform::machine().console.read_key();
  return key == Key::CtrlC || key == Key::CtrlBreak ? Key::Break : key;
}

std::optional<Key> read_key_if_ready() {
  if (!key_ready()) return std::nullopt;
  // Goes through the library state's table of routines, not straight to read_key.
  return library_state().routines.read_waiting_key();
}

void flush_keyboard() {
  while (key_ready()) read_key();
}

bool esc_pressed() {
  return read_key_if_ready() == Key::Escape;
}

std::optional<Key> read_key_unless_unattended() {
  if (!library_state().unattended) return read_key();
  // The result can be ignored, as one minute is a fixed duration.
  wait_time_or_key({.minutes = 1});
  return std::nullopt;
}

TimeFault wait_time_or_key(TimeOfDay duration) {
  if (const TimeFault fault = check_time(duration); fault != TimeFault::None) return fault;
  const TimeOfDay start = get_time_of_day();
  // Time is tested first, so a duration of 0 returns without sleeping. A waiting key is only
  // peeked at and remains for the next read.
  while (in_seconds(elapsed_time(start, get_time_of_day())) < in_seconds(duration) &&
         !key_ready()) {
    platform::machine().clock->sleep(kKeyPollInterval);
  }
  return TimeFault::None;
}

void speaker_set(int timer_divisor) {
  if (timer_divisor != 0) platform::machine().console.terminal().ring_bell();
}

void sound_tone(int hertz, int /*timer_ticks*/) {
  // 500 Hz gives the divisor 2386, which rings the bell. Above 1,193,180 Hz the division gives 0,
  // which is silent.
  if (hertz != 0) speaker_set(kTimerHertz / hertz);
  speaker_set(0);
}

void beep() {
  sound_tone(kBeepHertz, kBeepTimerTicks);
}

}  // namespace orv
