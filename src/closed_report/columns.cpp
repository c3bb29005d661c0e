/*
 * Lays out transaction and total lines once for both the screen and paper. The caller passes a
 * LineWriter that knows where the text goes, and the functions here supply the columns. Figures
 * and rules take their places from one table of amount columns, which keeps them aligned.
 */
#include "closed_report/columns.h"

#include "lib/program/parameters.h"
#include "lib/screen/video.h"
#include "lib/text/value_text.h"

namespace orv::closed_report {
namespace {

constexpr int kIssueToTicker = 2;
constexpr int kQuantityColumn = 14;
constexpr std::size_t kQuantityWidth = 5;
constexpr int kAcquiredColumn = 20;
constexpr int kSoldColumn = 29;

struct AmountColumn {
  double Amounts::*amount;
  int column;
  std::size_t width;
};

constexpr AmountColumn kSales{&Amounts::sales, kFirstAmountColumn, kAmountWidth};
constexpr AmountColumn kCost{&Amounts::cost, 50, kAmountWidth};
constexpr AmountColumn kFees{&Amounts::fees, 61, 7};
constexpr AmountColumn kGain{&Amounts::gain, 69, kAmountWidth};
// One blank column separates the amounts: sales fill columns 39 to 48, cost 50 to 59, fees 61 to
// 67 and gain 69 to 78.
constexpr AmountColumn kAmountColumns[] = {kSales, kCost, kFees, kGain};

void write_amount(const LineWriter& write, const AmountColumn& place, const Amounts& amounts) {
  write(place.column, amount_text(amounts.*place.amount, place.width));
}

}  // namespace

LineWriter screen_line(int row) {
  // The row is captured by value, so the writer stays usable after this function has returned.
  return [row](int column, std::string_view text) {
    write_text_at({row, column}, colours().data, text);
  };
}

std::string amount_text(double amount, std::size_t width) {
  return fit_right(price_text_or_stars(amount, PriceFormat::TwoDecimals, width), width);
}

void write_amounts(const LineWriter& write, const Amounts& amounts) {
  for (const AmountColumn& place : kAmountColumns) write_amount(write, place, amounts);
}

void write_amount_rules(const LineWriter& write) {
  for (const AmountColumn& place : kAmountColumns) {
    write(place.column, std::string(place.width, '='));
  }
}

void write_transaction(const LineWriter& write, int issue_column, const TransactionRow& row) {
  write(issue_column, row.issue);
  write(issue_column + kIssueToTicker, row.ticker);
  write(kQuantityColumn, fit_right(std::to_string(row.quantity), kQuantityWidth));
  // A leg's line ends after sales and cost; dates, fees and gain are left to the strategy's main
  // line.
  if (row.is_leg) {
    write_amount(write, kSales, row.amounts);
    write_amount(write, kCost, row.amounts);
  } else {
    write(kAcquiredColumn, row.date_acquired);
    write(kSoldColumn, row.date_sold);
    write_amounts(write, row.amounts);
  }
}

}  // namespace orv::closed_report
