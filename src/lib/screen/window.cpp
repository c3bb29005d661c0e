/*
 * Paints frames, windows and the prompt line through the cell and text writers. Boxes and dividers
 * share one row painter, and a window is a box drawn after a widening sweep and then emptied
 * inside. Nothing is remembered between calls, so what is painted last wins: borders come before
 * titles, clearing before texts, and the main frame before its heading and dividers, since drawing
 * it clears the whole screen.
 */
#include "lib/screen/window.h"

#include <array>

#include "lib/enum_table.h"
#include "lib/program/parameters.h"

namespace orv {
namespace {

// The corners run clockwise from the top left. The table below fills the members by position, so
// both must keep this order.
struct BoxCharacters {
  char horizontal;
  char vertical;
  char top_left;
  char top_right;
  char bottom_right;
  char bottom_left;
};

constexpr auto kBoxCharacters = by_key<BoxStyle::Count, BoxCharacters>({
    {BoxStyle::Invisible, {'\0', '\0', '\0', '\0', '\0', '\0'}},
    {BoxStyle::Single, {line::kHorizontal, line::kVertical, '\xDA', '\xBF', '\xD9', '\xC0'}},
    {BoxStyle::Double, {line::kDoubleHorizontal, '\xBA', '\xC9', '\xBB', '\xBC', '\xC8'}},
    {BoxStyle::DoubleHorizontal,
     {line::kDoubleHorizontal, line::kVertical, '\xD5', '\xB8', '\xBE', '\xD4'}},
    {BoxStyle::Band, {' ', ' ', ' ', ' ', ' ', ' '}},
    {BoxStyle::Corners, {' ', ' ', '\xDA', '\xBF', '\xD9', '\xC0'}},
});

// `width` is the distance between the two end cells, so width + 1 cells are written: for 79 from
// column 0, the ends stand at 0 and 79 with 78 cells between them.
void draw_rule(Position from, int width, std::array<char, 3> left_middle_right, ColourPair pair) {
  const auto [left, middle, right] = left_middle_right;
  write_cells_at(from, 1, left, pair);
  write_cells_at({from.row, from.column + 1}, width - 1, middle, pair);
  write_cells_at({from.row, from.column + width}, 1, right, pair);
}

}  // namespace

Frame box_frame() {
  return {BoxStyle::DoubleHorizontal, colours().box_frame, colours().box_title};
}

Frame popup_frame(BoxStyle style) {
  return {style, colours().popup_frame, colours().popup_frame.foreground};
}

void draw_box(Rect area, Frame frame, std::string_view title) {
  if (area.width() < 3 || area.height() < 2) return;
  const BoxCharacters& box = kBoxCharacters[static_cast<std::size_t>(frame.style)];
  const int span = area.right - area.left;

  draw_rule({area.top, area.left}, span, {box.top_left, box.horizontal, box.top_right},
            frame.colours);
  for (int row = area.top + 1; row < area.bottom; ++row) {
    write_cells_at({row, area.left}, 1, box.vertical, frame.colours);
    write_cells_at({row, area.right}, 1, box.vertical, frame.colours);
  }
  draw_rule({area.bottom, area.left}, span, {box.bottom_left, box.horizontal, box.bottom_right},
            frame.colours);

  if (title.empty() || title.starts_with('&')) return;
  // In the main frame, with a span of 79, a title of 10 characters starts at 0 + 39 - 5 = column
  // 34.
  const int column = area.left + span / 2 - static_cast<int>(title.size()) / 2;
  write_text_at({area.top, column}, frame.colours.with_foreground(frame.title_foreground), title);
}

void draw_separator(Position from, int width, ColourPair colours) {
  draw_rule(from, width, {line::kLeftTee, line::kHorizontal, line::kRightTee}, colours);
}

void open_window(Rect area, Frame frame, std::string_view title) {
  constexpr int kExplodingStep = 2;
  hide_cursor();
  const int half = (area.right - area.left) / 2;
  // For columns 10 to 30, half is 10: the left strip starts at 20, then 18, down to 12, and the
  // right one at 20 up to 28. A reach below half keeps both strips inside the area; the edge
  // columns they miss are left to the two calls after the loop.
  for (int reach = 0; reach < half; reach += kExplodingStep) {
    for (int row = area.top; row <= area.bottom; ++row) {
      write_cells_at({row, area.left + half - reach}, kExplodingStep, ' ', frame.colours);
      write_cells_at({row, area.right - half + reach}, kExplodingStep, ' ', frame.colours);
    }
  }
  draw_box(area, frame, title);
  clear_window(area.inside(), frame.colours);
}

void draw_main_frame(std::string_view title) {
  clear_screen_colors(colours().normal);
  draw_box(kMainFrame, box_frame(), title);
}

void draw_main_divider(int row) {
  draw_separator({row, kMainFrame.left}, kMainFrame.right - kMainFrame.left, colours().box_frame);
}

void draw_screen_heading(std::string_view text) {
  write_text_at({0, title_column(text)}, colours().normal.with_foreground(colours().box_title),
                text);
}

void write_texts(std::span<const ScreenText> texts, ColourPair colours) {
  for (const auto& [at, text] : texts) write_text_at(at, colours, text);
}

void draw_popup(Rect area, std::string_view title, std::span<const ScreenText> lines) {
  open_window(area, popup_frame(), title);
  // The window was opened in the frame's colours, so the inside is cleared again and only the
  // border remains as a band. The lines carry screen positions, not offsets into the area.
  clear_window(area.inside(), colours().popup_body);
  write_texts(lines, colours().popup_body);
}

void show_prompt(std::string_view text) {
  show_prompt(text, colours().highlight);
}

void show_prompt(std::string_view text, ColourPair colours) {
  write_cells_at({kPromptRow, 0}, kScreenColumns, ' ', colours);
  write_centered(text, colours);
}

}  // namespace orv
