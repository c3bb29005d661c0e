/*
 * Models a text screen as one array of cells in row order, changed by scrolling and teletype
 * output. Access by position goes through run(), which clips to the array, so a cursor off the
 * screen writes nothing.
 */
#include "platform/screen.h"

#include <algorithm>

namespace orv::platform {

int Screen::columns() const {
  constexpr std::array kNarrowModes{0, 1, 4, 5};
  return std::ranges::count(kNarrowModes, mode) > 0 ? kScreenColumns / 2 : kScreenColumns;
}

void Screen::set_mode(int new_mode) {
  *this = {};
  mode = new_mode;
}

std::span<Cell> Screen::run(Position from, int count) {
  if (!kWholeScreen.contains(from) || count <= 0) return {};
  const std::span<Cell> rest = std::span{cells}.subspan(from.row * kScreenColumns + from.column);
  // From row 24, column 78, the index is 24 * 80 + 78 = 1998, so a request for 5 cells gets the
  // last 2.
  return rest.first(std::min<std::size_t>(count, rest.size()));
}

void Screen::scroll(Rect area, int lines, ScrollDirection direction, std::uint8_t attribute) {
  area = {std::max(area.top, 0), std::max(area.left, 0), std::min(area.bottom, kWholeScreen.bottom),
          std::min(area.right, kWholeScreen.right)};
  // Counts rows from the edge that the text moves towards. Going from there inwards, a row is read
  // before it is overwritten, whichever the direction.
  const auto row_from_leading_edge = [&](int distance) {
    const int row = direction == ScrollDirection::Up ? area.top + distance : area.bottom - distance;
    return run({row, area.left}, area.width());
  };
  for (int distance = 0; distance < area.height(); ++distance) {
    const std::span<Cell> row = row_from_leading_edge(distance);
    // With 25 rows and 1 line, distances 0 to 23 copy their neighbour and distance 24 is blanked.
    if (lines > 0 && distance + lines < area.height()) {
      std::ranges::copy(row_from_leading_edge(distance + lines), row.begin());
    } else {
      std::ranges::fill(row, Cell{' ', attribute});
    }
  }
}

void Screen::teletype(char character) {
  switch (character) {
    case '\r': cursor.column = 0; break;
    case '\n': ++cursor.row; break;
    case '\b': cursor.column = std::max(cursor.column - 1, 0); break;
    default:
      for (Cell& cell : run(cursor, 1)) cell.character = character;
      // Wraps at the mode's line length, so at column 40 in the narrow modes, though rows stay 80
      // cells apart.
      if (++cursor.column >= columns()) cursor = {cursor.row + 1, 0};
  }
  if (cursor.row >= kScreenRows) {
    scroll(kWholeScreen, 1, ScrollDirection::Up, Cell::kGreyOnBlack);
    cursor.row = kScreenRows - 1;
  }
}

}  // namespace orv::platform
