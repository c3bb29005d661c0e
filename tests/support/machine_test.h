#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lib/program/parameters.h"
#include "platform/machine.h"
#include "support/scratch_directory.h"
#include "support/screen_text.h"
#include "support/scripted_terminal.h"

namespace orv::test {

// Colours that tell every role apart.
inline constexpr ScreenColours kTestColours{.normal = {7, 1},
                                            .screen_title = 13,
                                            .data = {14, 1},
                                            .highlight = {0, 3},
                                            .box_frame = {11, 1},
                                            .box_title = 15,
                                            .popup_body = {15, 4},
                                            .popup_status = {14, 5},
                                            .popup_frame = {4, 7}};

// How a program ended.
struct Ending {
  std::string started;  // The program started in its place with its arguments: "ORV.EXE T 868".
  int exit_code = 0;
};

// A test on a PC of its own: keys in, screen and files out. It starts with an empty directory, a
// fresh library in kTestColours, and the clock at noon on Thursday 5 January 1995. Its script must
// be used up when it ends.
class MachineTest : public testing::Test {
 protected:
  MachineTest();
  ~MachineTest() override;

  // Adds keys, texts, actions (such as `sees`) and WhileBusy keys to the script.
  template <typename... Steps>
  void script(Steps&&... steps) {
    (terminal().add(std::forward<Steps>(steps)), ...);
  }

  ScriptedTerminal& terminal();
  platform::Disk& disk() { return platform::machine().disk; }
  void set_clock(Date date, TimeOfDay time = {.hours = 12});

  // The disk is full from the n-th write on, counted from now; or for that one write only. The
  // n-th write takes the first `bytes_taken` bytes of its data before it fails.
  void fill_disk_at_write(int n, std::size_t bytes_taken = 0);
  void fail_one_write(int n, platform::Error error = platform::Error::DiskFull);
  // The n-th call of File::close from now fails.
  void fail_one_close(int n, platform::Error error = platform::Error::Io);
  void mend_disk();

  // What has been printed, line by line.
  std::vector<std::string> printed_lines() const { return files.lines("LPT1.PRN"); }

  // Runs code that may end the program or start another in its place. Any file in the directory
  // can be started.
  Ending run_to_end(const std::function<void()>& program);

  // Forgets all that the library and the machine hold, as the start of another program does. The
  // files, the clock and the script stay.
  void restart();

  ScratchDirectory files;
};

}  // namespace orv::test
