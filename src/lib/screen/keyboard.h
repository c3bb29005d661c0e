#pragma once

#include <optional>

#include "lib/calendar/time_of_day.h"
#include "platform/key.h"

// The keyboard, waiting, and the speaker.
namespace orv {

// The key stays unread.
bool key_ready();
// Waits for a key. Ctrl-C and Ctrl-Break both give Key::Break.
Key read_key();
std::optional<Key> read_key_if_ready();
void flush_keyboard();
// Takes one waiting key, if there is one, and tells whether it was ESC.
bool esc_pressed();

// How a box waits to be closed: for a key, or in unattended mode for at most a minute, after which
// it gives nothing and leaves any key unread.
std::optional<Key> read_key_unless_unattended();

// Waits until the time has passed or a key is waiting, which stays unread.
TimeFault wait_time_or_key(TimeOfDay duration);

// The terminal's bell stands for the speaker: it has one pitch and length, and holds nothing up.
// A divisor or frequency of 0 is silence.
void speaker_set(int timer_divisor);
void sound_tone(int hertz, int timer_ticks);
void beep();

}  // namespace orv
