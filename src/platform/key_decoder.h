#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace orv::platform {

// What is known of a terminal's keyboard.
struct KeyboardDescription {
  struct Sequence {
    std::string_view bytes;
    Key key;
  };

  // What Backspace sends, as the line settings have it and as the terminal database has it.
  char erase_character = '\0';
  std::string_view backspace;
  // Escape sequences beyond those that the common terminals share.
  std::vector<Sequence> sequences;
};

// Turns the bytes that a terminal sends into the PC's keys. What no PC key stands for is dropped
// whole: an unknown escape sequence, Alt with a character, a character outside code page 437.
class KeyDecoder {
 public:
  explicit KeyDecoder(KeyboardDescription keyboard = {}) : keyboard_{std::move(keyboard)} {}

  void feed(std::string_view bytes) { pending_ += bytes; }
  // Nothing when the bytes are used up, or the rest of a key has yet to come.
  std::optional<Key> next_key();

  std::string_view pending() const { return pending_; }
  // No more is coming: a lone ESC is the key, and the beginning of anything else is dropped.
  std::optional<Key> finish();

 private:
  std::optional<Key> key_for(std::string_view bytes) const;
  Key key_for_byte(char byte) const;

  KeyboardDescription keyboard_;
  std::string pending_;
};

}  // namespace orv::platform
