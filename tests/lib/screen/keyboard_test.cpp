/*
 * Checks how keys are read, peeked at, waited for and thrown away, together with the clock
 * arithmetic behind the waits. A plain script entry is delivered when the code reads a key,
 * whereas a WhileBusy entry is there before anyone asks. Waits move the simulated clock, so the
 * tests read the time back.
 */
#include "lib/screen/keyboard.h"

#include "lib/program/library_state.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using Keyboard = MachineTest;

TEST_F(Keyboard, CtrlCAndCtrlBreakAreOneExtendedKey) {
  script(Key::CtrlC, Key::CtrlBreak, Key::Escape);
  EXPECT_EQ(read_key(), extended_key(3));
  EXPECT_EQ(read_key(), extended_key(3));
  EXPECT_EQ(read_key(), key_of(27));
}

TEST_F(Keyboard, AWaitingKeyStaysUntilItIsTaken) {
  EXPECT_FALSE(esc_pressed());
  script(WhileBusy{Key::Up}, WhileBusy{extended_key(27)}, WhileBusy{Key::Escape});
  EXPECT_TRUE(key_ready());
  EXPECT_TRUE(key_ready());
  EXPECT_EQ(read_key_if_ready(), Key::Up);
  // The waiting key is extended key 27, not Escape. The check takes it all the same, which is why
  // the next call reaches the real Escape.
  EXPECT_FALSE(esc_pressed());
  EXPECT_TRUE(esc_pressed());

  script(WhileBusy{Key::Up}, WhileBusy{Key::Enter});
  flush_keyboard();
  EXPECT_EQ(read_key_if_ready(), std::nullopt);
}

TEST(ElapsedTime, BorrowsAndWrapsAtMidnight) {
  // An end before the start counts as the next day: from 23:59:59.50 to 0:00:00.25 is 75
  // hundredths.
  EXPECT_EQ(elapsed_time({23, 59, 59, 50}, {0, 0, 0, 25}), (TimeOfDay{0, 0, 0, 75}));
  EXPECT_EQ(elapsed_time({1, 30, 10, 1}, {3, 30, 10, 0}), (TimeOfDay{1, 59, 59, 99}));
  EXPECT_EQ(elapsed_time({5, 5, 5, 5}, {5, 5, 5, 5}), TimeOfDay{});
  EXPECT_EQ(in_seconds({1, 2, 3, 25}), 3723.25);
}

TEST_F(Keyboard, AWaitEndsWithItsTimeOrAKey) {
  // The parts are checked from hours down to hundredths and the first bad one is reported, so 24
  // hours with 60 minutes is a fault of the hours.
  EXPECT_EQ(wait_time_or_key({24, 60, 0, 0}), TimeFault::Hours);
  EXPECT_EQ(wait_time_or_key({0, 60, 60, 0}), TimeFault::Minutes);
  EXPECT_EQ(wait_time_or_key({0, 0, -1, 100}), TimeFault::Seconds);
  EXPECT_EQ(wait_time_or_key({0, 0, 0, 100}), TimeFault::Hundredths);

  // Unattended, the read gives up after one minute, here across midnight.
  set_clock({1995, 1, 5}, {23, 59, 30, 0});
  library_state().unattended = true;
  EXPECT_EQ(read_key_unless_unattended(), std::nullopt);
  EXPECT_EQ(get_time_of_day(), (TimeOfDay{0, 0, 30, 0}));

  script(WhileBusy{Key::Enter, 5});
  EXPECT_EQ(wait_time_or_key({.minutes = 1}), TimeFault::None);
  EXPECT_EQ(get_time_of_day().seconds, 30);
  // The key that ends a wait is not taken by it and can still be read.
  EXPECT_EQ(read_key_if_ready(), Key::Enter);
}

TEST_F(Keyboard, AToneRingsTheBellOnceAndSilenceNever) {
  sound_tone(0, 4);
  EXPECT_EQ(terminal().bells, 0);
  beep();
  EXPECT_EQ(terminal().bells, 1);
}

}  // namespace
}  // namespace orv::test
