/*
 * Draws text and colours into the machine's screen, a grid of cells with one shared cursor. Most
 * writers start at that cursor, so the ..._at forms first move it and then call the plain form.
 * The cursor may stand outside the screen; writing there is dropped, not treated as an error.
 * Rectangles are saved and restored row by row through the two video memory copies, which cut
 * their length to the cells that exist.
 */
#include "lib/screen/video.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "lib/program/library_state.h"
#include "platform/machine.h"

namespace orv {
namespace {

constexpr int kLastScanLine = 13;
// The modes 0 and 1 have 40 columns of text; 4 to 6 are the graphics modes of a colour adapter.
constexpr int kLastFortyColumnTextMode = 1;
constexpr int kFirstGraphicsMode = 4;
constexpr int kLastGraphicsMode = 6;
// The usual underline of a monochrome display, which set_cursor_shape exchanges for the default
// shape.
constexpr platform::CursorShape kMonochromeUnderline{.start_line = 12, .end_line = 13};

platform::Screen& screen() {
  return platform::machine().console.screen();
}

bool in_graphics_mode() {
  return screen().mode >= kFirstGraphicsMode && screen().mode <= kLastGraphicsMode;
}

bool can_copy(Rect area) {
  // With a positive height and width, two opposite corners on the screen mean that the whole
  // rectangle is on it.
  return !in_graphics_mode() && area.height() > 0 && area.width() > 0 &&
         kWholeScreen.contains({area.top, area.left}) &&
         kWholeScreen.contains({area.bottom, area.right});
}

// Both bounds are cut first, as subspan and first must not be asked for more than there is. Of
// 2000 cells, 20 from cell 1990 on give a span of 10, and a start past the end gives an empty one.
std::span<Cell> video_memory(std::size_t first_cell, std::size_t count) {
  const std::span<Cell> cells = screen().cells;
  const std::span<Cell> rest = cells.subspan(std::min(first_cell, cells.size()));
  return rest.first(std::min(count, rest.size()));
}

// Rows are kScreenColumns apart in every mode, also in those that show 40 columns.
constexpr std::size_t cell_index(int row, int column) {
  return static_cast<std::size_t>(row * kScreenColumns + column);
}

}  // namespace

void set_video_mode(int mode) {
  screen().set_mode(mode);
  mode_set_hook();
}

void mode_set_hook() {}

void set_graphics_mode_palette(int mode_code, int /*palette*/, int /*background*/) {
  constexpr std::array kModes{3, 4, 6};
  // The range test keeps a code outside the table from being used as an index; such a code is
  // passed on unchanged.
  set_video_mode(mode_code >= 0 && mode_code < std::ssize(kModes) ? kModes[mode_code] : mode_code);
}

VideoMode get_video_mode() {
  return {screen().mode, screen().columns(), 0};
}

void set_cursor(Position at) {
  screen().cursor = at;
}

Position get_cursor() {
  return screen().cursor;
}

// Neither wraps nor stops at the edge, so the column can pass the last one.
void cursor_right() {
  ++screen().cursor.column;
}

bool cursor_left() {
  if (screen().cursor.column == 0) return false;
  --screen().cursor.column;
  return true;
}

bool set_cursor_shape(Cursor visibility, int start_line, int end_line) {
  // Testing the smaller and the larger line covers both ends in either order, so a start line
  // below the end line is accepted too.
  if (std::min(start_line, end_line) < 0 || std::max(start_line, end_line) > kLastScanLine) {
    return false;
  }
  platform::CursorShape shape{.start_line = start_line, .end_line = end_line};
  if (shape == kMonochromeUnderline) shape = {};
  // Set last because the exchange above resets the whole shape, which would lose the wish to hide
  // the cursor.
  shape.hidden = visibility == Cursor::Hidden;
  screen().cursor_shape = shape;
  return true;
}

// Replaces the shape as well, so show_normal_cursor brings back the normal underline and not the
// shape from before.
void hide_cursor() {
  set_cursor_shape(Cursor::Hidden, 0, 0);
}

void show_normal_cursor() {
  set_cursor_shape(Cursor::Shown, kMonochromeUnderline.start_line, kMonochromeUnderline.end_line);
}

void write_cells(int count, char character, ColourPair colours) {
  std::ranges::fill(screen().run(get_cursor(), count), Cell{character, colours.attribute()});
}

void write_chars(int count, char character) {
  for (Cell& cell : screen().run(get_cursor(), count)) cell.character = character;
}

void write_cell(char character, ColourPair colours) {
  // A single cell cannot be both bright and blinking.
  constexpr std::uint8_t kBright = 0x08;
  // Foreground 31, blinking white, becomes 23, blinking light grey. write_cells called directly
  // does not make this change.
  if (colours.foreground >= ColourPair::kBlinking) colours.foreground &= ~kBright;
  write_cells(1, character, colours);
}

void put_cell_advance(char character, ColourPair colours) {
  write_cell(character, colours);
  cursor_right();
}

void teletype_char(char character, int /*graphics_colour*/) {
  if (character == '\a') {
    platform::machine().console.terminal().ring_bell();
  } else {
    screen().teletype(character);
  }
}

void write_string_at_cursor(std::string_view text, ColourPair colours) {
  platform::Console& console = platform::machine().console;
  platform::Screen& target = console.screen();
  const std::uint8_t attribute = colours.attribute();
  // The cursor moves on even where nothing is written, and the text never wraps. On 80 columns,
  // five characters from column 78 fill 78 and 79 and leave the cursor at 83. Control characters
  // are stored as cells, unlike in teletype_char.
  for (const char character : text) {
    const Position at = target.cursor;
    if (kWholeScreen.contains(at)) {
      target.cells[cell_index(at.row, at.column)] = {character, attribute};
    }
    ++target.cursor.column;
  }
  console.show_progress();
}

void write_text_at(Position at, ColourPair colours, std::string_view text) {
  set_cursor(at);
  write_string_at_cursor(text, colours);
}

bool write_centered(std::string_view text, ColourPair colours) {
  if (text.empty()) return false;
  // On 80 columns, 5 characters start at column 37, with the odd blank on the right. A text of 84
  // starts at -2, so it loses two characters at each end.
  const int column = (screen().columns() - static_cast<int>(text.size())) / 2;
  write_text_at({get_cursor().row, column}, colours, text);
  return true;
}

void write_cells_at(Position at, int count, char character, ColourPair colours) {
  set_cursor(at);
  write_cells(count, character, colours);
}

CellContents read_cell() {
  const std::span<Cell> under_cursor = screen().run(get_cursor(), 1);
  // With the cursor off the screen there is no cell to read, and a default one stands in.
  const Cell cell = under_cursor.empty() ? Cell{} : under_cursor.front();
  return {cell.character, ColourPair::of_attribute(cell.attribute)};
}

int blank_cells(Position from, int count) {
  const int columns =
      screen().mode <= kLastFortyColumnTextMode ? kScreenColumns / 2 : kScreenColumns;
  // Tested before the cursor is touched, so a refusal leaves it where it was.
  if (from.row < 0 || from.row >= kScreenRows) return kRowOffScreen;
  if (from.column < 0 || from.column >= columns) return kColumnOffScreen;

  const int step = count < 0 ? -1 : 1;
  int blanked = 0;
  set_cursor(from);
  // place numbers the cells along the rows, so a step of 1 crosses line ends in both directions.
  // On 80 columns, -3 from row 2, column 0 blanks places 160, 159 and 158 and leaves the cursor at
  // row 1, column 77. Stepping back from place 0 gives row -1, which ends the loop.
  for (int place = from.row * columns + from.column;
       blanked < std::abs(count) && kWholeScreen.contains(get_cursor()); ++blanked) {
    write_chars(1, ' ');
    place += step;
    set_cursor({floor_div(place, columns), floor_mod(place, columns)});
  }
  return blanked;
}

void clear_screen() {
  clear_window(kWholeScreen, ColourPair::of_attribute(Cell::kGreyOnBlack));
  set_cursor({0, 0});
}

void clear_screen_colors(ColourPair colours) {
  if (in_graphics_mode()) {
    // In a graphics mode the colours are not used: the current mode is set again instead of
    // filling cells.
    library_state().routines.set_mode_again(screen().mode);
  } else {
    clear_window(kWholeScreen, colours);
  }
  set_cursor({0, 0});
}

bool scroll_window(int lines, ColourPair colours, Rect window, ScrollDirection direction) {
  const bool on_screen = kWholeScreen.contains({window.top, window.left}) &&
                         window.bottom < kScreenRows && window.right <= screen().columns();
  if (!on_screen || window.height() <= 0 || window.width() <= 0) return false;
  // lines may equal the height. A single row accepts only 0, which clears it.
  if (lines < 0 || lines > window.height() || (window.height() == 1 && lines != 0)) return false;
  screen().scroll(window, lines, direction, colours.attribute());
  return true;
}

// The answer is dropped, so a window that scroll_window refuses simply stays as it is.
void clear_window(Rect window, ColourPair colours) {
  scroll_window(0, colours, window, ScrollDirection::Up);
}

void copy_from_screen(std::size_t first_cell, std::span<Cell> destination) {
  std::ranges::copy(video_memory(first_cell, destination.size()), destination.begin());
}

void copy_to_screen(std::size_t first_cell, std::span<const Cell> source) {
  const std::span<Cell> cells = video_memory(first_cell, source.size());
  // The source is shortened to the room left on the screen, so the copy never runs past the last
  // cell.
  std::ranges::copy(source.first(cells.size()), cells.begin());
}

std::optional<std::vector<Cell>> save_screen_rect(Rect area) {
  if (!can_copy(area)) return std::nullopt;
  // The rows are packed without gaps: for 3 rows of 10 columns there are 30 cells, and the second
  // row takes cells 10 to 19. restore_screen_rect expects the same layout.
  std::vector<Cell> cells(area.height() * area.width());
  for (int row = 0; row < area.height(); ++row) {
    copy_from_screen(cell_index(area.top + row, area.left),
                     std::span{cells}.subspan(row * area.width(), area.width()));
  }
  return cells;
}

bool restore_screen_rect(Rect area, std::span<const Cell> cells) {
  // Too few cells are refused before anything is drawn; surplus ones are ignored.
  if (!can_copy(area) || std::ssize(cells) < area.height() * area.width()) return false;
  for (int row = 0; row < area.height(); ++row) {
    copy_to_screen(cell_index(area.top + row, area.left),
                   cells.subspan(row * area.width(), area.width()));
  }
  return true;
}

SavedRect::~SavedRect() {
  // Nothing is put back when the save was refused. The cursor is not restored, and the copy is
  // refused if a graphics mode has been set since.
  if (cells_) restore_screen_rect(area_, *cells_);
}

}  // namespace orv
