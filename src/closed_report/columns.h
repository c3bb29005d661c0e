#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "closed_report/rows.h"

// The columns that the report has both on the screen and on paper.
namespace orv::closed_report {

// Puts a text at a column of the line being made.
using LineWriter = std::function<void(int column, std::string_view text)>;

// Writes on a row of the screen, in the data colours.
LineWriter screen_line(int row);

inline constexpr int kFirstAmountColumn = 39;
inline constexpr std::size_t kAmountWidth = 10;

inline constexpr std::string_view kAccountTotalLabel = "Account Total";
inline constexpr std::string_view kPortfolioTotalLabel = "PORTFOLIO TOTAL";

// Exactly `width` characters: without its cents when they don't fit, and asterisks when the rest
// doesn't either.
std::string amount_text(double amount, std::size_t width = kAmountWidth);

void write_amounts(const LineWriter& write, const Amounts& amounts);
// The double rule over each amount's column.
void write_amount_rules(const LineWriter& write);
// From the issue letter on, which the ticker follows.
void write_transaction(const LineWriter& write, int issue_column, const TransactionRow& row);

}  // namespace orv::closed_report
