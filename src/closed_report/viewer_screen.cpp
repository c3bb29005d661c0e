/*
 * Draws the report viewer's fixed screen layout. The frame goes up once with the portfolio totals;
 * each account then rewrites its name and total rows and blanks the detail rows between them.
 * Transactions follow line by line, or singly after a scroll. Which record stands on which row is
 * left to the caller.
 */
#include "closed_report/viewer_screen.h"

#include "closed_report/columns.h"
#include "lib/program/parameters.h"
#include "lib/program/programs.h"
#include "lib/screen/window.h"
#include "lib/text/value_text.h"

namespace orv::closed_report {
namespace {

constexpr int kAccountRow = 3;
constexpr int kAccountTotalRow = 20;
constexpr int kPortfolioTotalRow = 22;
// These enclose kViewerRows, rows 8 to 18, and part the account total on 20 from the portfolio
// total on 22.
constexpr int kDividerRows[] = {7, 19, 21};

constexpr int kHoldColumn = 1;
constexpr int kMargin = 3;
constexpr int kNameColumn = 12;
constexpr int kBrokerColumn = 38;

// Both start at column 1, which puts the h over kHoldColumn and the i over kMargin.
constexpr ScreenText kHeadings[] = {
    {{5, 1}, "                     date     date         sales                         gain/"},
    {{6, 1}, "h i symbol     qty acquired   sold         price       cost    fees      loss"}};

}  // namespace

void draw_viewer_frame(const PortfolioTotals& portfolio) {
  draw_main_frame(" Close Positions as of " + portfolio.report_date + ' ');
  draw_screen_heading(trim_left(kSuiteTitle));
  write_texts(kHeadings, colours().normal);
  for (const int row : kDividerRows) draw_main_divider(row);
  screen_line(kAccountTotalRow)(kMargin, kAccountTotalLabel);
  screen_line(kPortfolioTotalRow)(kMargin, kPortfolioTotalLabel);
  write_amounts(screen_line(kPortfolioTotalRow), portfolio.amounts);
}

// The texts and amounts fill their columns, so they cover those of the page before.
void draw_viewer_account(const AccountTotals& account) {
  const LineWriter write = screen_line(kAccountRow);
  write(kMargin, account.account);
  write(kNameColumn, account.name);
  write(kBrokerColumn, account.broker);
  write_amounts(screen_line(kAccountTotalRow), account.overall());
  clear_window(kViewerRows, colours().data);
}

void draw_viewer_detail_line(int screen_row, const TransactionRow& row) {
  const LineWriter write = screen_line(screen_row);
  // A leg writes nothing in this column, so the row must be blank beforehand.
  if (!row.is_leg) write(kHoldColumn, std::string{hold_letter(row.term)});
  write_transaction(write, kMargin, row);
}

void scroll_viewer_rows(ScrollDirection direction, const TransactionRow& row) {
  scroll_window(1, colours().data, kViewerRows, direction);
  // Rows moving up free row 18; rows moving down free row 8.
  const int freed = direction == ScrollDirection::Up ? kViewerRows.bottom : kViewerRows.top;
  draw_viewer_detail_line(freed, row);
}

}  // namespace orv::closed_report
