#pragma once

#include "closed_report/rows.h"
#include "platform/screen.h"

// The viewer's screen: one account to a page.
namespace orv::closed_report {

inline constexpr Rect kViewerRows{8, 1, 18, 78};

// What all pages have in common.
void draw_viewer_frame(const PortfolioTotals& portfolio);
// The account's name and total, around no rows.
void draw_viewer_account(const AccountTotals& account);
void draw_viewer_detail_line(int screen_row, const TransactionRow& row);
// Moves the rows by one, and draws the one that comes into view.
void scroll_viewer_rows(ScrollDirection direction, const TransactionRow& row);

}  // namespace orv::closed_report
