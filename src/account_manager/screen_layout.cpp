/*
 * Paints the parts of the account screen that stay put while the list and the form change.
 * paint_screen_headers does the whole screen and leaves the part that differs by column set to
 * paint_column_set_header, which can also run alone when the set is switched. DialogWindow borrows
 * an area of that screen and the key help row, and gives both back when it is destroyed.
 */
#include "account_manager/screen_layout.h"

#include "account_manager/form_line.h"
#include "account_manager/list_window.h"
#include "lib/program/parameters.h"
#include "lib/screen/window.h"

namespace orv::account_manager {
namespace {

constexpr Rect kTitleBox{0, 0, 2, 79};
constexpr Rect kFormBox{20, 0, 22, 79};
constexpr Position kAccountLabel{1, 1};
constexpr Position kFormHeader{19, 1};
constexpr Position kKeyHelp{23, 0};

// The column set's name goes into the blanks of the title, and the frame is closed up to it.
constexpr std::string_view kTitle = "  Closed Positions -          ";
constexpr Position kColumnSetName{0, 45};
constexpr int kFrameAfterName = 10;

constexpr int kLeftPartColumn = 1;
constexpr int kColumnSetWidth = 36;

// The column headers stand between the title and the list.
constexpr int kUpperHeaderRow = kTitleBox.bottom + 1;
constexpr int kLowerHeaderRow = kUpperHeaderRow + 1;
// Title box to row 2, headers on rows 3 and 4, list box from the next row: moving one of them must
// move the others.
static_assert(kLowerHeaderRow + 1 == kListBox.top);

constexpr int screen_row(HeaderRow row) {
  return row == HeaderRow::Upper ? kUpperHeaderRow : kLowerHeaderRow;
}

ColourPair title_colours() {
  return colours().normal.with_foreground(colours().box_title);
}

void show_list_key_help() {
  set_cursor(kKeyHelp);
  write_centered("Press + key to switch screens, Ctrl-P to print, or Ctrl-Enter to close for year.",
                 title_colours());
}

}  // namespace

void paint_screen_headers(ColumnSet column_set) {
  clear_screen_colors(colours().normal);
  draw_box(kTitleBox, box_frame(), kTitle);
  draw_box(kListBox, box_frame(), "");
  draw_box(kFormBox, box_frame(), "");
  write_text_at(kAccountLabel, colours().normal, "account");
  for (const HeaderRow row : {HeaderRow::Upper, HeaderRow::Lower}) {
    write_text_at({screen_row(row), kLeftPartColumn}, colours().normal, left_part_header(row));
  }
  write_text_at(kFormHeader, colours().normal, form_header());
  paint_column_set_header(column_set);
  show_list_key_help();
}

void paint_column_set_header(ColumnSet column_set) {
  write_text_at(kColumnSetName, title_colours(), column_set_name(column_set));
  // Goes on from where the name ended, so the frame closes up to a name of any length.
  write_cells(kFrameAfterName, line::kDoubleHorizontal, colours().box_frame);
  for (const HeaderRow row : {HeaderRow::Upper, HeaderRow::Lower}) {
    // Fitted to the full width, so that a shorter header leaves nothing of the previous set's
    // behind.
    write_text_at({screen_row(row), kLeftPartColumn + kLeftPartWidth}, colours().normal,
                  fit_left(column_set_header(column_set, Medium::Screen, row), kColumnSetWidth));
  }
}

void paint_account_name(std::string_view name) {
  // On 80 columns a name of 11 characters starts at column 40 - 5 = 35.
  const int column = kScreenColumns / 2 - static_cast<int>(name.size()) / 2;
  write_text_at({kAccountLabel.row, column}, colours().data, name);
}

// under_ is initialized before the body runs, so it saves the screen without the window.
DialogWindow::DialogWindow(Rect area, std::string_view title) : under_{area} {
  blank_cells(kKeyHelp, kScreenColumns);
  open_window(area, box_frame(), title);
}

DialogWindow::~DialogWindow() {
  // The key help was blanked apart from the saved area, so it is painted anew. under_ is destroyed
  // after this body.
  show_list_key_help();
}

}  // namespace orv::account_manager
