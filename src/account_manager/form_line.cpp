/*
 * Describes the line on which a transaction is typed in: where each field stands, which field
 * follows which, and how a record's values are laid out as text. The TransactionField enumerators
 * tie it together, as they index the field table and the array of texts, and the paths are made of
 * them. A record passes through form_texts to paint_form_line, while the headings take the same
 * line_up and so stand over their values.
 */
#include "account_manager/form_line.h"

#include <algorithm>
#include <span>

#include "account_manager/messages.h"
#include "account_manager/position_text.h"
#include "lib/program/parameters.h"
#include "lib/screen/video.h"

namespace orv::account_manager {
namespace {

using portfolio::PositionRecord;

constexpr int kRow = 21;
constexpr int kFirstColumn = 1;
// The list's lines begin in column 1, and their left part is 42 wide, so the column set begins in
// 43.
constexpr int kOldTailColumn = 43;

// Holds one entry for each enumerator before kStrategyEditor, which therefore serves as the size
// and has no entry itself. The first fields adjoin without a gap: the number starts at 2 with
// width 5, the acquired date at 7 with width 9, the sold date at 16. Moving one means moving its
// neighbours, and the blanks in line_up as well.
const std::array<FormField, kStrategyEditor> kFields = [] {
  std::array<FormField, kStrategyEditor> fields;
  fields[kNumberField] = {
      .at = {kRow, 2},
      .width = 5,
      .type = FieldType::Digits,
      .help_number = help::kTransactionNumber,
      .maximum = "9999",
      .minimum = "0",
      .prompt = "Transaction number: ENTER for next transaction  or F1 for help.",
  };
  fields[kAcquiredField] = {
      .at = {kRow, 7},
      .width = 9,
      .type = FieldType::Date,
      .help_number = help::kDateAcquired,
      .prompt = "Enter the date the position was acquired:  F1 for help.",
  };
  fields[kSoldField] = {
      .at = {kRow, 16},
      .width = 9,
      .type = FieldType::Date,
      .help_number = help::kDateSold,
      .prompt = "Enter the date the position was sold:  F1 for help.",
  };
  fields[kKindField] = {
      .at = {kRow, 25},
      .required = true,
      .width = 2,
      .type = FieldType::Choice,
      .help_number = help::kTransaction,
      .allowed = "BSP",
      .prompt = "Transaction: (B)uy, (S)ell Short, Strategy (P)osition or F1 for help.",
  };
  fields[kIssueField] = {
      .at = {kRow, 27},
      .required = true,
      .width = 2,
      .type = FieldType::Choice,
      .help_number = help::kIssue,
      .allowed = "EISM",
      .prompt = "Issue : (E)quity Option, (I)ndex Option, (S)tock, (M)utual fund or F1 for help.",
  };
  fields[kTickerField] = {
      .at = {kRow, 29},
      .required = true,
      .width = 9,
      .type = FieldType::Ticker,
      .help_number = help::kTicker,
      .prompt = "Ticker Symbol:  F1 for help.",
  };
  fields[kEntryPriceField] = {
      .at = {kRow, 42},
      .width = 11,
      .type = FieldType::Price,
      .help_number = help::kEntryPrice,
      .prompt = "Enter the transaction entry price or F1 for help.",
  };
  fields[kClosingPriceField] = {
      .at = {kRow, 51},
      .width = 11,
      .type = FieldType::Price,
      .help_number = help::kClosingPrice,
      .prompt = "Enter the transaction closing price or F1 for help.",
  };
  // The maximum is the largest value of a signed 16-bit number, the type that take_count fills.
  fields[kQuantityField] = {
      .at = {kRow, 62},
      .required = true,
      .width = 6,
      .type = FieldType::RightDigits,
      .help_number = help::kQuantity,
      .maximum = "32767",
      .minimum = "1",
      .prompt = "Quantity: Transaction quantity or F1 for help.",
  };
  fields[kFeesField] = {
      .at = {kRow, 70},
      .width = 8,
      .type = FieldType::Amount,
      .help_number = help::kFees,
      .prompt = "Fees/Commissions: Enter in and out fees/commissions or F1 for help.",
  };
  return fields;
}();

constexpr std::array kSinglePath{
    kNumberField, kAcquiredField,   kSoldField,         kKindField,     kIssueField,
    kTickerField, kEntryPriceField, kClosingPriceField, kQuantityField, kFeesField};
// The editor takes the place of the issue, while the prices and the quantity drop out, so the
// ticker is followed directly by the fees.
constexpr std::array kStrategyPath{kNumberField,    kAcquiredField, kSoldField, kKindField,
                                   kStrategyEditor, kTickerField,   kFeesField};

// The widths and blanks have to put each text where its field is edited. The leading blank stands
// in kFirstColumn, for example, so the number begins in column 2, as kNumberField does.
std::string line_up(const FormTexts& texts) {
  return ' ' + fit_left(texts[kNumberField], kNumberWidth) + ' ' +
         fit_left(texts[kAcquiredField], kDateWidth) + ' ' +
         fit_left(texts[kSoldField], kDateWidth) + ' ' + fit_left(texts[kKindField], 1) + ' ' +
         fit_left(texts[kIssueField], 1) + ' ' + fit_left(texts[kTickerField], kTickerWidth) + ' ' +
         fit_right(texts[kEntryPriceField], kPriceWidth) + "  " +
         fit_right(texts[kClosingPriceField], kPriceWidth) + "  " +
         fit_right(texts[kQuantityField], kQuantityWidth) + "   " +
         fit_right(texts[kFeesField], kFeesWidth);
}

std::string amount_unless_zero(double amount, std::size_t width) {
  return amount == 0 ? "" : amount_text(amount, width);
}

}  // namespace

FormField transaction_field(TransactionField field) {
  return kFields[field];
}

TransactionField neighbour_field(TransactionField field, FieldDirection direction,
                                 portfolio::TradeKind kind) {
  // Going left from the editor skips the kind, which is the field before it in kStrategyPath, and
  // lands on the sold date.
  if (field == kStrategyEditor && direction == FieldDirection::Left) return kSoldField;

  using Path = std::span<const TransactionField>;
  // The two arrays differ in length, so both become a span to give the choice one type.
  const Path path = kind == portfolio::TradeKind::Strategy ? Path{kStrategyPath} : kSinglePath;
  // Stepping off either end leads to the number field. For a single trade, right from the fees
  // gives 9 + 1 = 10, which is past the last index, and left from the number gives -1; the signed
  // types keep that comparison correct.
  const auto next =
      std::ranges::find(path, field) - path.begin() + (direction == FieldDirection::Right ? 1 : -1);
  return next >= 0 && next < std::ssize(path) ? path[next] : kNumberField;
}

FormTexts form_texts(const PositionRecord& position) {
  // price_text would print a price of 0, so the empty text has to be chosen here. Counts and dates
  // need no such step, as count_text and date_text do it themselves.
  const auto price_unless_zero = [&](double price) {
    return price == 0 ? "" : price_text(price, position);
  };
  // The order must be that of the TransactionField enumerators, because line_up picks the texts by
  // those indexes.
  return {count_text(position.number, kNumberWidth),
          date_text(position.date_acquired),
          date_text(position.date_sold),
          letter_text(position.kind),
          letter_text(position.issue),
          position.ticker,
          price_unless_zero(position.entry_price),
          price_unless_zero(position.closing_price),
          count_text(position.quantity, kQuantityWidth),
          amount_unless_zero(position.fees, kFeesWidth)};
}

std::string form_header() {
  return line_up({"num", "adate", "sdate", "t", "i", "ticker", "eprice", "cprice", "qty", "fees"});
}

void paint_form_line(const FormTexts& texts) {
  write_text_at({kRow, kFirstColumn}, colours().data, line_up(texts));
}

// Each text is fitted to its full width even when it is empty, so a value of 0 leaves blanks and
// the next text stays in its column.
void paint_old_form_tail(int row, const PositionRecord& position) {
  write_text_at({row, kOldTailColumn}, colours().data,
                fit_right(count_text(position.quantity, kQuantityWidth), kQuantityWidth) + ' ' +
                    fit_right(amount_unless_zero(position.fees, kPriceWidth), kPriceWidth) + ' ' +
                    fit_right(amount_unless_zero(position.cost, kPriceWidth), kPriceWidth));
}

}  // namespace orv::account_manager
