#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "lib/screen/colours.h"
#include "platform/screen.h"

// The text screen. Whatever would fall off it is dropped. An operation that gives a bool gives
// false when it refuses its arguments, and has then changed nothing.
namespace orv {

struct VideoMode {
  int mode;
  int columns;
  int page;
};

void set_video_mode(int mode);
// Called after every mode set; does nothing.
void mode_set_hook();
// The codes 0, 1 and 2 stand for the modes 3, 4 and 6; any other is the mode itself. A terminal has
// no border or graphics palette for the other two arguments to change.
void set_graphics_mode_palette(int mode_code, int palette, int background);
VideoMode get_video_mode();

void set_cursor(Position at);
Position get_cursor();
void cursor_right();
bool cursor_left();

enum class Cursor { Shown, Hidden };

// Scan lines run from 0 to 13; on a colour display 12 to 13 becomes 6 to 7.
bool set_cursor_shape(Cursor visibility, int start_line, int end_line);
void hide_cursor();
void show_normal_cursor();

// These write at the cursor and leave it there. write_chars keeps the cells' colours.
void write_cells(int count, char character, ColourPair colours);
void write_chars(int count, char character);
void write_cell(char character, ColourPair colours);

// These leave the cursor after what they wrote.
void put_cell_advance(char character, ColourPair colours);
void teletype_char(char character, int graphics_colour = 0);  // Text keeps the cell's colours.
void write_string_at_cursor(std::string_view text, ColourPair colours);
void write_text_at(Position at, ColourPair colours, std::string_view text);
// On the cursor's row. Refuses an empty text.
bool write_centered(std::string_view text, ColourPair colours);

// set_cursor, then write_cells.
void write_cells_at(Position at, int count, char character, ColourPair colours);

struct CellContents {
  char character;
  ColourPair colours;
};

CellContents read_cell();

inline constexpr int kRowOffScreen = -1;
inline constexpr int kColumnOffScreen = -2;

// Blanks cells, keeping their colours, across line ends and backwards for a negative count. Gives
// the number blanked, kRowOffScreen or kColumnOffScreen.
int blank_cells(Position from, int count);

// Both put the cursor at the top left. clear_screen is light grey on black.
void clear_screen();
void clear_screen_colors(ColourPair colours);

// 0 lines clears the window. Refuses one that leaves the screen or is turned inside out, more
// lines than it has, and scrolling a single row.
bool scroll_window(int lines, ColourPair colours, Rect window, ScrollDirection direction);
// scroll_window by 0 lines.
void clear_window(Rect window, ColourPair colours);

// Copy cells from and to video memory, from a cell index on, as far as the screen reaches.
void copy_from_screen(std::size_t first_cell, std::span<Cell> destination);
void copy_to_screen(std::size_t first_cell, std::span<const Cell> source);

// Row by row. Both refuse the graphics modes 4 to 6 and a rectangle that leaves the screen.
std::optional<std::vector<Cell>> save_screen_rect(Rect area);
bool restore_screen_rect(Rect area, std::span<const Cell> cells);

// Puts a rectangle of the screen back as it was when this was made.
class SavedRect {
 public:
  explicit SavedRect(Rect area) : area_{area}, cells_{save_screen_rect(area)} {}
  SavedRect(const SavedRect&) = delete;
  SavedRect& operator=(const SavedRect&) = delete;
  ~SavedRect();

 private:
  Rect area_;
  std::optional<std::vector<Cell>> cells_;
};

}  // namespace orv
