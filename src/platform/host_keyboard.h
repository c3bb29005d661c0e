#pragma once

#include <chrono>
#include <optional>

#include "platform/key_decoder.h"

namespace orv::platform {

// The keys of the terminal device, which must be in raw mode. Finding the terminal closed requests
// the program's ending.
class HostKeyboard {
 public:
  explicit HostKeyboard(KeyboardDescription description) : decoder_{std::move(description)} {}

  // Takes a key if one has arrived. Waits only for the rest of one that has begun to.
  std::optional<Key> take_key();
  // Returns when there may be a key, or a signal has brought something else to attend to.
  void sleep();

  // To be called on entering raw mode from one that turned CR into LF: an Enter that was typed
  // ahead must not pass for Ctrl-Enter.
  void recover_typed_ahead();

 private:
  // False when nothing came.
  bool receive(std::chrono::milliseconds patience);

  KeyDecoder decoder_;
  bool wait_announced_ = false;
};

}  // namespace orv::platform
