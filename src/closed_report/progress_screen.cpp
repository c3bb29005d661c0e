/*
 * Draws a framed list and fills it line by line while the report is built. The frame, headings and
 * dividers are drawn once by draw_build_progress_screen; after that the caller shows an account or
 * transaction on its current row and asks advance_progress_row for the next. No row is remembered
 * here, so the caller must carry on with the row it is given.
 */
#include "closed_report/progress_screen.h"

#include "closed_report/columns.h"
#include "lib/program/parameters.h"
#include "lib/program/programs.h"
#include "lib/screen/window.h"

namespace orv::closed_report {
namespace {

constexpr int kHeadingRow = 2;
constexpr int kDividerRow = 3;
// Rows 4 to 22, inside the frame, so that scrolling leaves the headings and the frame alone.
constexpr Rect kList{kFirstProgressRow, 1, 22, 78};

constexpr int kAccountColumn = 2;
constexpr int kFirstDividerColumn = 10;
constexpr int kTickerColumn = 12;
// Leg tickers stand three columns further in than those of whole transactions, which sets them
// apart in the list.
constexpr int kLegTickerColumn = 15;
constexpr int kSecondDividerColumn = 24;
constexpr int kSalesColumn = 26;
constexpr int kCostColumn = 39;
constexpr int kFeesColumn = 53;
constexpr int kGainColumn = 67;

// The four amount headings are padded on the left to ten characters, so their words end equally
// far from the start of their columns.
constexpr ScreenText kHeadings[] = {
    {{kHeadingRow, kAccountColumn}, "account"},  {{kHeadingRow, kLegTickerColumn}, "ticker"},
    {{kHeadingRow, kSalesColumn}, "     sales"}, {{kHeadingRow, kCostColumn}, "      cost"},
    {{kHeadingRow, kFeesColumn}, "      fees"},  {{kHeadingRow, kGainColumn}, " gain/loss"}};

void draw_column_dividers(int row, char character) {
  for (const int column : {kFirstDividerColumn, kSecondDividerColumn}) {
    write_cells_at({row, column}, 1, character, colours().box_frame);
  }
}

}  // namespace

void draw_build_progress_screen() {
  draw_main_frame(" Generating Close Positon Report ");
  draw_screen_heading(kSuiteTitle);
  draw_main_divider(kDividerRow);

  // The title stands where the second divider would meet the frame.
  write_cells_at({kMainFrame.top, kFirstDividerColumn}, 1, line::kTopTeeOnDouble,
                 colours().box_frame);
  // The dividers begin at the heading row, so they cross the horizontal divider on row 3 and need
  // a cross there.
  for (int row = kHeadingRow; row <= kList.bottom; ++row) {
    draw_column_dividers(row, row == kDividerRow ? line::kCross : line::kVertical);
  }
  draw_column_dividers(kMainFrame.bottom, line::kBottomTeeOnDouble);
  write_texts(kHeadings, colours().normal);
}

int advance_progress_row(int row) {
  // Row 21 gives 22. Row 22 scrolls the list and gives 22 again, so the row never leaves the list.
  if (row < kList.bottom) return row + 1;
  scroll_window(1, colours().data, kList, ScrollDirection::Up);
  // The row that scrolls in has no dividers yet, since they are part of the scrolled text and not
  // of the frame.
  draw_column_dividers(kList.bottom, line::kVertical);
  return kList.bottom;
}

void show_account_in_progress(int row, std::string_view code) {
  screen_line(row)(kAccountColumn, code);
}

void show_transaction_in_progress(int row, const TransactionRow& transaction) {
  const LineWriter write = screen_line(row);
  write(transaction.is_leg ? kLegTickerColumn : kTickerColumn, transaction.ticker);
  write(kSalesColumn, amount_text(transaction.amounts.sales));
  write(kCostColumn, amount_text(transaction.amounts.cost));
  // A leg carries no fees or gain, so those columns stay blank instead of showing zeros.
  if (transaction.is_leg) return;
  write(kFeesColumn, amount_text(transaction.amounts.fees));
  write(kGainColumn, amount_text(transaction.amounts.gain));
}

}  // namespace orv::closed_report
