/*
 * Checks when screen output costs a terminal frame. Text written to the screen is held back at
 * first and shown later, here during a file operation.
 */
#include <thread>

#include "lib/screen/video.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace std::chrono_literals;

class Console : public MachineTest {
 protected:
  // Longer than a frame.
  void read_a_file_slowly() {
    std::this_thread::sleep_for(40ms);
    files.write("A", "a");
    std::uint8_t byte[1];
    platform::File::open("A", platform::OpenMode::Read).read_at(0, byte);
  }
};

TEST_F(Console, ANoticeIsShownDuringWorkThatDrawsNothing) {
  read_a_file_slowly();
  read_a_file_slowly();
  EXPECT_EQ(terminal().frames, 0);

  write_text_at({0, 0}, {}, "Please wait");
  EXPECT_EQ(terminal().frames, 0);
  // Enough time has passed, so this file access brings the waiting notice to the terminal.
  read_a_file_slowly();
  EXPECT_EQ(terminal().frames, 1);
}

TEST_F(Console, ProgressLinesCostAFrameOnlyNowAndThen) {
  const auto start = std::chrono::steady_clock::now();
  for (int line = 0; line < 10'000; ++line) write_text_at({0, 0}, {}, "line");
  // Whole intervals of 30 ms are counted: 95 ms would allow three frames.
  EXPECT_LE(terminal().frames, (std::chrono::steady_clock::now() - start) / 30ms);
}

}  // namespace
}  // namespace orv::test
