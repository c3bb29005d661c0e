#pragma once

#include <cstdint>

namespace orv {

inline constexpr std::uint16_t kExtendedKey = 0x100;

// A key as the BIOS reports it: a character code, or the scan code of an extended key. Any
// character is a Key too (see key_of).
enum class Key : std::uint16_t {
  CtrlC = 3,
  CtrlD = 4,
  Backspace = 8,
  Tab = 9,
  CtrlEnter = 10,
  CtrlK = 11,
  Enter = 13,
  CtrlP = 16,
  Escape = 27,
  Space = ' ',
  Plus = '+',
  CtrlBackspace = 127,

  CtrlBreak = kExtendedKey | 0,
  Break = kExtendedKey | 3,  // What read_key makes of Ctrl-C and Ctrl-Break.
  F1 = kExtendedKey | 59,
  Home = kExtendedKey | 71,
  Up = kExtendedKey | 72,
  PageUp = kExtendedKey | 73,
  Left = kExtendedKey | 75,
  Right = kExtendedKey | 77,
  End = kExtendedKey | 79,
  Down = kExtendedKey | 80,
  PageDown = kExtendedKey | 81,
  Insert = kExtendedKey | 82,
  Delete = kExtendedKey | 83,
  CtrlLeft = kExtendedKey | 115,
  CtrlRight = kExtendedKey | 116,
  CtrlEnd = kExtendedKey | 117,
  CtrlPageDown = kExtendedKey | 118,
  CtrlHome = kExtendedKey | 119,
  CtrlPageUp = kExtendedKey | 132,
};

constexpr Key key_of(char character) {
  return Key{static_cast<std::uint8_t>(character)};
}

constexpr Key extended_key(std::uint8_t scan_code) {
  return static_cast<Key>(kExtendedKey | scan_code);
}

constexpr bool is_extended(Key key) {
  return (static_cast<std::uint16_t>(key) & kExtendedKey) != 0;
}

// The character code or the scan code.
constexpr std::uint8_t key_code(Key key) {
  return static_cast<std::uint8_t>(key);
}

// The character typed; NUL for an extended key.
constexpr char character_of(Key key) {
  return is_extended(key) ? '\0' : static_cast<char>(key);
}

}  // namespace orv
