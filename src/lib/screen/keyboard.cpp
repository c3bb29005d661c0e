#include "lib/screen/keyboard.h"

#include "lib/program/library_state.h"
#include "platform/machine.h"

namespace orv {
namespace {

constexpr int kHundredthsPerSecond = 100;
constexpr int kHundredthsPerMinute = 60 * kHundredthsPerSecond;
constexpr int kHundredthsPerHour = 60 * kHundredthsPerMinute;
constexpr int kHundredthsPerDay = 24 * kHundredthsPerHour;

constexpr int in_hundredths(TimeOfDay time) {
  return time.hours * kHundredthsPerHour + time.minutes * kHundredthsPerMinute +
         time.seconds * kHundredthsPerSecond + time.hundredths;
}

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
  wait_time_or_key({.minutes = 1});
  return std::nullopt;
}

TimeOfDay get_time_of_day() {
  return platform::machine().clock->now().time;
}

TimeOfDay elapsed_time(TimeOfDay start, TimeOfDay end) {
  const int elapsed = floor_mod(in_hundredths(end) - in_hundredths(start), kHundredthsPerDay);
  return {elapsed / kHundredthsPerHour, elapsed % kHundredthsPerHour / kHundredthsPerMinute,
          elapsed % kHundredthsPerMinute / kHundredthsPerSecond, elapsed % kHundredthsPerSecond};
}

double in_seconds(TimeOfDay time) {
  return static_cast<double>(in_hundredths(time)) / kHundredthsPerSecond;
}

TimeFault check_time(TimeOfDay time) {
  const auto outside = [](int value, int limit) { return value < 0 || value >= limit; };
  if (outside(time.hours, 24)) return TimeFault::Hours;
  if (outside(time.minutes, 60)) return TimeFault::Minutes;
  if (outside(time.seconds, 60)) return TimeFault::Seconds;
  if (outside(time.hundredths, 100)) return TimeFault::Hundredths;
  return TimeFault::None;
}

TimeFault wait_time_or_key(TimeOfDay duration) {
  if (const TimeFault fault = check_time(duration); fault != TimeFault::None) return fault;
  const TimeOfDay start = get_time_of_day();
  while (in_seconds(elapsed_time(start, get_time_of_day())) < in_seconds(duration) &&
         !key_ready()) {
    platform::machine().clock->sleep(std::chrono::milliseconds{10});
  }
  return TimeFault::None;
}

void speaker_set(int timer_divisor) {
  if (timer_divisor != 0) platform::machine().console.terminal().ring_bell();
}

void sound_tone(int hertz, int /*timer_ticks*/) {
  constexpr int kTimerHertz = 1'193'180;
  if (hertz != 0) speaker_set(kTimerHertz / hertz);
  speaker_set(0);
}

void beep() {
  sound_tone(500, 4);
}

}  // namespace orv
