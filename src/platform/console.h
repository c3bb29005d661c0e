#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/screen.h"
#include "platform/terminal.h"

namespace orv::platform {

// The screen that the program draws on and the keyboard that it reads. The console alone decides
// when the terminal sees the screen: whenever the program waits for a key, and about thirty times
// a second during long work.
class Console {
 public:
  explicit Console(std::unique_ptr<Terminal> terminal) : terminal_{std::move(terminal)} {}

  Screen& screen() { return screen_; }
  Terminal& terminal() { return *terminal_; }

  // The key that read_key would give without waiting, if any; it stays unread.
  std::optional<Key> peek_key();
  Key read_key();

  // Brings the terminal up to date if the program has been busy for a while.
  void show_progress();
  // The same for work that draws nothing itself, so that a notice written before it is seen. Leaves
  // the terminal alone unless the program has used the console since it last waited for a key.
  void keep_up() {
    if (next_frame_) show_progress();
  }

 private:
  using Time = std::chrono::steady_clock::time_point;

  std::unique_ptr<Terminal> terminal_;
  Screen screen_;
  std::optional<Key> waiting_key_;
  std::optional<Time> next_frame_;  // Unset until work begins, so a quick redraw never flickers.
};

}  // namespace orv::platform
