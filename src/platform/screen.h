#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace orv {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// Rows and columns count from 0 at the top left.
struct Position {
  int row = 0;
  int column = 0;

  bool operator==(const Position&) const = default;
};

// All four edges belong to the rectangle.
struct Rect {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;

  constexpr int height() const { return bottom - top + 1; }
  constexpr int width() const { return right - left + 1; }
  // What a frame drawn on the edges encloses.
  constexpr Rect inside() const { return {top + 1, left + 1, bottom - 1, right - 1}; }
  constexpr bool contains(Position at) const {
    return at.row >= top && at.row <= bottom && at.column >= left && at.column <= right;
  }

  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kWholeScreen{0, 0, kScreenRows - 1, kScreenColumns - 1};

struct Cell {
  static constexpr std::uint8_t kGreyOnBlack = 0x07;
  static constexpr std::uint8_t kBlinkBit = 0x80;

  char character = ' ';                   // In code page 437.
  std::uint8_t attribute = kGreyOnBlack;  // Bits 0-3 foreground, 4-6 background, 7 blink.

  bool operator==(const Cell&) const = default;
};

enum class ScrollDirection { Up, Down };

}  // namespace orv

namespace orv::platform {

// The scan lines that the cursor covers, of the eight in a cell.
struct CursorShape {
  bool hidden = false;
  int start_line = 6;
  int end_line = 7;

  bool operator==(const CursorShape&) const = default;
};

// The memory and registers of a colour adapter. Whatever the mode, it holds 80x25 text cells.
struct Screen {
  static constexpr int kColourTextMode = 3;

  std::array<Cell, kScreenRows * kScreenColumns> cells{};
  Position cursor;  // May lie off the screen.
  CursorShape cursor_shape;
  int mode = kColourTextMode;

  // The line length that the BIOS reports for the mode: 40 or 80.
  int columns() const;
  // Clears the screen and puts the normal cursor at the top left.
  void set_mode(int new_mode);

  // Up to `count` cells from a place on, running into the following rows as video memory does.
  // Empty when the place lies off the screen.
  std::span<Cell> run(Position from, int count);

  // Moves the part of `area` that is on the screen by `lines` rows and blanks the rows left free;
  // 0 lines blanks it all.
  void scroll(Rect area, int lines, ScrollDirection direction, std::uint8_t attribute);

  // Writes like a teletype: obeys CR, LF and backspace, wraps, scrolls, and keeps the attributes.
  void teletype(char character);

  bool operator==(const Screen&) const = default;
};

}  // namespace orv::platform
