#pragma once

#include <string_view>

#include "closed_report/rows.h"

// The list that scrolls by while the tables are built. Its caller keeps the current row.
namespace orv::closed_report {

inline constexpr int kFirstProgressRow = 4;

void draw_build_progress_screen();
// Gives the next row; at the bottom it scrolls the list instead.
[[nodiscard]] int advance_progress_row(int row);

void show_account_in_progress(int row, std::string_view code);
void show_transaction_in_progress(int row, const TransactionRow& transaction);

}  // namespace orv::closed_report
