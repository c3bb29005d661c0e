/*
 * Shows the import's progress in one row, and asks whether ESC should end the run. The row's
 * messages share the cells of the ticker and the date, so leftovers of one have to be blanked for
 * the next.
 */
#include "quote_import/import_screen.h"

#include "lib/program/parameters.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"

namespace orv::quote_import {
namespace {

constexpr int kTickerCells = 9;
constexpr int kDateCells = 8;
constexpr int kSortingCells = 12;
constexpr int kDateCellsAtClosing = 9;

constexpr Rect kEscapeBox{9, 13, 19, 66};
// The question's 46 characters fill columns 15 to 60, which puts the answer two cells further on.
constexpr Position kAnswer{17, 63};
constexpr ScreenText kEscapeLines[] = {
    {{11, 15}, "You have pressed ESCape."},
    {{13, 15}, "ESCape will stop all processing and close all"},
    {{14, 15}, "files.  This means that the VEK data base will not"},
    {{15, 15}, "be updated with all of your data."},
    {{17, 15}, "Are you sure that you wish to stop processing?"}};

void blank(Position from, int cells) {
  if (from.column > 0) blank_cells(from, cells);
}

void write(Position at, ColourPair colours, std::string_view text) {
  if (at.column > 0) write_text_at(at, colours, text);
}

bool shows_sorting(const ProgressRow& progress) {
  return progress.ticker_column > 0 && progress.date_column > 0;
}

}  // namespace

void ProgressRow::show_start() const {
  write({row, status_column}, colours().normal, "updating VEK files  ");
}

void ProgressRow::show_sorting() const {
  if (!shows_sorting(*this)) return;
  blank({row, ticker_column}, kTickerCells);
  // The text's 10 characters run past the ticker's 9 cells, so the date is emptied as well.
  blank({row, date_column}, kDateCells);
  write({row, ticker_column}, colours().normal.blinking(), "sorting...");
}

void ProgressRow::clear_sorting() const {
  if (shows_sorting(*this)) blank({row, ticker_column}, kSortingCells);
}

void ProgressRow::show_quote(const Quote& quote) const {
  // Otherwise a shorter ticker would leave the end of a longer one standing.
  blank({row, ticker_column}, kTickerCells);
  write({row, ticker_column}, colours().data,
        std::string_view{quote.ticker}.substr(0, kTickerCells));
  write({row, date_column}, colours().data, day_to_date_layout(DateLayout::Slashed, quote.day));
}

void ProgressRow::show_closing() const {
  // The text has 16 characters and the ticker 9 cells, so parts of an old date could show beside
  // it.
  blank({row, date_column}, kDateCellsAtClosing);
  write({row, ticker_column}, colours().normal.blinking(), "closing files...");
}

bool confirm_escape() {
  if (!esc_pressed()) return false;

  const SavedRect under{kEscapeBox};
  draw_popup(kEscapeBox, "", kEscapeLines);
  write_cells_at(kAnswer, 1, 'N', colours().highlight);
  show_normal_cursor();
  // Drops keys typed before the question appeared, so that none of them answers it.
  flush_keyboard();
  std::optional<Key> answer = read_key_unless_unattended();
  // With no key waiting the answer stays empty and equals neither key below, so silence counts as
  // no.
  if (!answer) answer = read_key_if_ready();
  hide_cursor();
  return answer == key_of('Y') || answer == key_of('y');
}

}  // namespace orv::quote_import
