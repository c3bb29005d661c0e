#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "support/scratch_directory.h"

namespace orv::test {

// Ends the test when something that it waits for doesn't happen. It says what, and shows the
// screen.
struct TmuxFailure : std::runtime_error {
  using runtime_error::runtime_error;
};

// A program running in a real terminal: a tmux server of its own, which ends with this object.
//
// The programs announce in the window title when they wait for a key. Keys are held back until
// then, so none is dropped as typed ahead and no test needs to sleep, however slow the machine.
class TmuxSession {
 public:
  // `command` is a program with its arguments as a shell reads them, after any settings for its
  // environment: "TERM=screen ./ORVCORR.EXE T 1650".
  TmuxSession(const std::filesystem::path& directory, std::string_view command,
              int columns = kScreenColumns, int rows = kScreenRows);
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;
  ~TmuxSession();

  // Each key is sent when the program waits for one. The names are tmux's: "Enter", "Escape",
  // "BSpace", "F1", "PPage", "C-End", "C-j", "y".
  void press(std::string_view key);
  void press(std::initializer_list<std::string_view> keys);
  // One key for each character; "\r" is Enter.
  void type(std::string_view text);
  // All the bytes at once, when the program waits.
  void send_bytes(std::string_view bytes);
  // Without waiting: for a key pressed during long work.
  void press_now(std::string_view key);

  // Until the program has dealt with the keys so far and waits for another, or has ended.
  void wait_until_idle();
  // Until the text is on the screen.
  void wait_for(std::string_view text);
  void wait_until(std::string_view what, const std::function<bool()>& has_happened);
  // Gives the exit code, or 128 plus the number of the signal that ended the program.
  int wait_for_exit();

  // These wait until the program is idle. In UTF-8, without trailing blanks.
  std::string screen();
  std::string row(int number);
  // With tmux's escape sequences for the colours.
  std::string coloured_screen();
  // Nothing when it is hidden.
  std::optional<Position> cursor();

  // All that the program has sent to the terminal; the latest of it may take a moment to appear.
  std::string raw_output() const;
  // The line settings, the screen, the keypad and the cursor's visibility are as a shell has them.
  bool terminal_is_restored();

  void resize(int columns, int rows);
  // By its name: "TERM".
  void send_signal(std::string_view name);
  // Closes the terminal under the program, and waits for the program to end.
  void hang_up();

 private:
  std::string tmux(const std::string& arguments) const;
  std::string query(std::string_view format) const;
  std::string capture() const;
  void read_title();
  std::string process_id();
  void send_when_waiting(const std::string& arguments);

  ScratchDirectory files_;
  long long latest_wait_ = 0;
  long long answered_wait_ = 0;
  std::optional<int> exit_code_;
};

// The text as one word of a shell command.
std::string shell_quoted(std::string_view text);

}  // namespace orv::test
