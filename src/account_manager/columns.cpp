/*
 * Builds the text lines of an account's list: a fixed left part and, beside it, three
 * right-aligned columns. Headings and values go through the same aligning step, so they end in the
 * same places. paint_row looks up the set's painter in one table, and the painter looks up its
 * column ends in another, both indexed by the ColumnSet. The finished texts leave through the
 * row's write function with an offset, and the row's medium picks the ends, so the same painters
 * serve screen and paper.
 */
#include "account_manager/columns.h"

#include <array>

#include "account_manager/position_text.h"
#include "lib/enum_table.h"

namespace orv::account_manager {
namespace {

using portfolio::PositionRecord;

constexpr auto kColumnSetCount = static_cast<std::size_t>(ColumnSet::Count);
constexpr std::size_t kColumnsPerSet = 3;
using Cells = std::array<std::string_view, kColumnsPerSet>;
// A cell is right-aligned, and ends so many characters into the set's part.
using CellEnds = std::array<std::size_t, kColumnsPerSet>;

constexpr std::size_t kPeriodWidth = 14;
// Wide fees take two of the three blanks before their column.
constexpr std::size_t kWidestFees = kFeesWidth + 2;

// The ends must rise from cell to cell, because line_up subtracts the length of the line so far
// from each of them in unsigned arithmetic. A blank at the end of a heading counts as part of it:
// "loss " with its end at 34 has its last letter at 33.
struct ColumnSetLayout {
  std::string_view name;
  Cells upper;
  Cells lower;
  CellEnds on_screen;
  CellEnds on_paper;
};

constexpr auto kColumnSets = by_key<ColumnSet::Count, ColumnSetLayout>({
    {ColumnSet::Totals,
     {.name = "Totals ",
      .upper = {"sales", "", "gain/"},
      .lower = {"price", "cost", "loss "},
      .on_screen = {10, 21, 34},
      .on_paper = {10, 21, 32}}},
    {ColumnSet::Prices,
     {.name = "Prices ",
      .upper = {"entry", "closing", ""},
      .lower = {"price", " price", "fees"},
      .on_screen = {10, 21, 31},
      .on_paper = {10, 21, 32}}},
    {ColumnSet::Returns,
     {.name = "Returns ",
      .upper = {},
      .lower = {"holding-period", "roi", "aroi"},
      .on_screen = {17, 22, 31},
      .on_paper = {18, 23, 32}}},
});

const ColumnSetLayout& layout_of(ColumnSet set) {
  return kColumnSets[static_cast<std::size_t>(set)];
}

std::string line_up(const Cells& cells, const ColumnSetLayout& layout, Medium medium) {
  const CellEnds& ends = medium == Medium::Screen ? layout.on_screen : layout.on_paper;
  std::string line;
  for (std::size_t i = 0; i < kColumnsPerSet; ++i) {
    // Dropping the blanks at the end of the cell before lets a wide text grow into them. On screen
    // "   short" leaves its last letter at 11 and blanks up to 17; the line is cut back to 11, and
    // the next cell gets 22 - 11 = 11 characters instead of 5.
    line.resize(trim_right(line).size());
    line += fit_right(cells[i], ends[i] - line.size());
  }
  return line;
}

struct LeftPart {
  std::string number{};
  std::string kind{};
  std::string issue{};
  std::string ticker{};
  std::string quantity{};
  std::string acquired{};
  std::string sold{};
};

// paint_cells starts at kLeftPartWidth whatever the length of this line, so a changed width or
// blank here needs the same change there.
std::string line_up(const LeftPart& part) {
  return ' ' + fit_left(part.number, kNumberWidth) + ' ' + fit_left(part.kind, 1) + ' ' +
         fit_left(part.issue, 1) + ' ' + fit_left(part.ticker, kTickerWidth) + ' ' +
         fit_right(part.quantity, kQuantityWidth) + ' ' + fit_left(part.acquired, kDateWidth) +
         ' ' + fit_left(part.sold, kDateWidth);
}

void paint_row_left_part(const Row& row) {
  const PositionRecord& position = row.position;
  LeftPart part{.kind = letter_text(position.kind),
                .issue = letter_text(position.issue),
                .ticker = position.ticker,
                .quantity = count_text(position.quantity, kQuantityWidth)};
  // For a leg or an underlying these three texts stay empty, but line_up still pads them to full
  // width, so the texts after them keep their columns.
  if (row.key.is_transaction()) {
    part.number = count_text(position.number, kNumberWidth);
    part.acquired = date_text(position.date_acquired);
    part.sold = date_text(position.date_sold);
  }
  row.write(0, line_up(part));
}

void paint_cells(const Row& row, ColumnSet set, const Cells& cells) {
  row.write(kLeftPartWidth, line_up(cells, layout_of(set), row.medium));
}

void paint_totals_columns(const Row& row) {
  const PositionRecord& position = row.position;
  // The sales and cost amounts are worked out for legs and underlyings too; only the stored gain
  // is kept to the transaction's own line.
  paint_cells(row, ColumnSet::Totals,
              {amount_text(sales_amount(position), kPriceWidth),
               amount_text(cost_amount(position), kPriceWidth),
               row.key.is_transaction() ? amount_text(position.gain, kPriceWidth) : ""});
}

void paint_left_and_totals(const Row& row) {
  paint_row_left_part(row);
  paint_totals_columns(row);
}

// Gives the Totals painter the signature that kRowPainters needs.
void paint_totals_screen_row(const Row& row, RowParts parts) {
  parts == RowParts::Whole ? paint_left_and_totals(row) : paint_totals_columns(row);
}

void paint_prices_columns(const Row& row, RowParts parts) {
  if (parts == RowParts::Whole) paint_row_left_part(row);
  const PositionRecord& position = row.position;
  paint_cells(
      row, ColumnSet::Prices,
      {price_text(position.entry_price, position), price_text(position.closing_price, position),
       row.key.is_transaction() ? amount_text(position.fees, kWidestFees) : ""});
}

// The blanks after the holding period leave room for any return.
void paint_returns_columns(const Row& row, RowParts parts) {
  if (parts == RowParts::Whole) paint_row_left_part(row);
  // Three empty cells still make a line of blanks, which covers whatever stood in these columns.
  if (!row.key.is_transaction()) return paint_cells(row, ColumnSet::Returns, {});
  const PositionRecord& position = row.position;
  // Padding both words to the same width before they are right-aligned makes them start in the
  // same column.
  paint_cells(row, ColumnSet::Returns,
              {fit_left(is_long_term(position) ? "   long " : "   short", kPeriodWidth),
               std::to_string(position.roi), std::to_string(position.annualised_roi)});
}

using RowPainter = void (*)(const Row&, RowParts);

constexpr auto kRowPainters = by_key<ColumnSet::Count, RowPainter>({
    {ColumnSet::Totals, paint_totals_screen_row},
    {ColumnSet::Prices, paint_prices_columns},
    {ColumnSet::Returns, paint_returns_columns},
});

}  // namespace

ColumnSet next_column_set(ColumnSet set) {
  // Wraps round after the last set: Returns is 2, and (2 + 1) % 3 gives 0, which is Totals.
  return static_cast<ColumnSet>((static_cast<std::size_t>(set) + 1) % kColumnSetCount);
}

std::string_view column_set_name(ColumnSet set) {
  return layout_of(set).name;
}

std::string left_part_header(HeaderRow row) {
  return row == HeaderRow::Upper
             ? line_up({.acquired = "  date", .sold = "  date"})
             : line_up({"num", "t", "i", "ticker", "qty", "acquired", "  sold"});
}

std::string column_set_header(ColumnSet set, Medium medium, HeaderRow row) {
  const ColumnSetLayout& layout = layout_of(set);
  return line_up(row == HeaderRow::Upper ? layout.upper : layout.lower, layout, medium);
}

void paint_row(ColumnSet set, const Row& row, RowParts parts) {
  // The set is used as an index without a range check, so it must be a real set and not Count.
  kRowPainters[static_cast<std::size_t>(set)](row, parts);
}

}  // namespace orv::account_manager
