/*
 * Describes and draws the box for a strategy's legs, one line for each leg and the strategy type
 * below them. kFields holds the fields as they stand on the first leg's line; leg_field copies
 * one, moves it down to its leg and adjusts its links to what the leg holds. leg_texts makes the
 * texts both for the editable fields and for the painted lines, and line_up takes its widths from
 * kFields, so the two cover each other exactly.
 */
#include "account_manager/strategy_box.h"

#include "account_manager/messages.h"
#include "account_manager/position_text.h"
#include "lib/program/parameters.h"
#include "lib/screen/window.h"

namespace orv::account_manager {
namespace {

using portfolio::PositionRecord;

// The legs' lines start at kFirstLegRow and have rows 4 to 9 between the separators.
constexpr std::array kSeparatorRows{3, 10};
constexpr int kLabelColumn = 14;
constexpr int kLegColumn = 18;
constexpr int kHeadingRow = 2;
constexpr int kFirstLegRow = 4;
constexpr Position kTypeCode{12, 29};
constexpr Position kTypeName{12, 39};
constexpr int kTypeWidth = 35;

constexpr FieldLinks between(LegField left, LegField right) {
  return {.up = kSameColumnAbove, .right = right, .down = kSameColumnBelow, .left = left};
}

// Indexed by LegField. A leg field's width is also the step to the next one's column: 18 + 2 = 20,
// 20 + 2 = 22, 22 + 9 = 31. A changed width therefore moves all the fields to its right.
const std::array<FormField, kStrategyType + 1> kFields = [] {
  std::array<FormField, kStrategyType + 1> fields;
  fields[kLegKind] = {
      .at = {kFirstLegRow, kLegColumn},
      .links = between(kPreviousLeg, kLegIssue),
      .width = 2,
      .type = FieldType::Choice,
      .help_number = help::kLegTransaction,
      .allowed = "BSH",
      .prompt = "Transaction: (B)uy, (S)ell or press F1 for help.",
  };
  fields[kLegIssue] = {
      .at = {kFirstLegRow, 20},
      .links = between(kLegKind, kLegTicker),
      .required = true,
      .width = 2,
      .type = FieldType::Choice,
      .help_number = help::kLegIssue,
      .allowed = "EISM",
      .prompt = "Issue: (E)quity Option, (I)ndex Option, (S)tock, (M)utual Fund, or F1 for help.",
  };
  fields[kLegTicker] = {
      .at = {kFirstLegRow, 22},
      .links = between(kLegIssue, kLegQuantity),
      .required = true,
      .width = 9,
      .type = FieldType::Ticker,
      .help_number = help::kLegTicker,
      .prompt = "Ticker symbol: F1 for help.",
  };
  fields[kLegQuantity] = {
      .at = {kFirstLegRow, 31},
      .links = between(kLegTicker, kLegEntryPrice),
      .required = true,
      .width = 6,
      .type = FieldType::Digits,
      .help_number = help::kLegQuantity,
      .maximum = "32767",
      .minimum = "1",
      .prompt = "Quantity: Transaction quantity or F1 for help.",
  };
  fields[kLegEntryPrice] = {
      .at = {kFirstLegRow, 37},
      .links = between(kLegQuantity, kLegClosingPrice),
      .width = 11,
      .type = FieldType::Price,
      .help_number = help::kLegEntryPrice,
      .prompt = "Price: Entry price or F1 for help.",
  };
  fields[kLegClosingPrice] = {
      .at = {kFirstLegRow, 48},
      .links = between(kLegEntryPrice, kLegUnits),
      .width = 11,
      .type = FieldType::Price,
      .help_number = help::kLegClosingPrice,
      .prompt = "Price: Closing price or F1 for help.",
  };
  fields[kLegUnits] = {
      .at = {kFirstLegRow, 59},
      .links = between(kLegClosingPrice, kNextLeg),
      .required = true,
      .width = 4,
      .type = FieldType::Digits,
      .help_number = help::kUnitsPerContract,
      .maximum = "999",
      .minimum = "0",
      .prompt = "Units Per Contract: F1 for help.",
  };
  // The code is not typed: a blank is the only choice allowed, and the editor answers the space
  // bar by selecting the next type. Right and Down end the editor from here, Up and Left return to
  // a leg.
  fields[kStrategyType] = {
      .at = kTypeCode,
      .links = {.up = kBackToLeg, .right = kEndOfEditor, .down = kEndOfEditor, .left = kBackToLeg},
      .required = true,
      .width = 2,
      .type = FieldType::Choice,
      .help_number = help::kStrategyType,
      .allowed = " ",
      .prompt = "Strategy Type: Toggle space bar for strategy types or F1 for help.",
  };
  return fields;
}();

// The units are left out of the loop because they are right-aligned and have no blank after them.
std::string line_up(const LegTexts& texts) {
  std::string line;
  for (int field = kLegKind; field < kLegUnits; ++field) {
    line += fit_left(texts[field], kFields[field].cells()) + ' ';
  }
  return line + fit_right(texts[kLegUnits], kUnitsWidth);
}

}  // namespace

// The order must be that of LegField, whose values index the result. An entry price of 0 means
// that no prices are set yet, so both stay empty; with an entry price, a closing price of 0 goes
// to price_text like any other.
LegTexts leg_texts(const PositionRecord& leg) {
  const bool has_prices = leg.entry_price != 0;
  return {letter_text(leg.kind),
          letter_text(leg.issue),
          leg.ticker,
          count_text(leg.quantity, kQuantityWidth),
          has_prices ? price_text(leg.entry_price, leg) : "",
          has_prices ? price_text(leg.closing_price, leg) : "",
          count_text(leg.units_per_contract, kUnitsWidth)};
}

FormField leg_field(LegField which, int index, const PositionRecord& leg) {
  FormField field = kFields[which];
  // The leg with index 2 is on row 4 + 2 = 6.
  field.at.row += index;
  field.initial = leg_texts(leg)[which];
  // A leg without a kind has nothing further to fill in, so Right skips its other fields.
  if (which == kLegKind && leg.kind == portfolio::TradeKind::None) field.links.right = kNextLeg;
  // A stock or a fund has no units per contract to enter, so both ways forward pass over that
  // field.
  if (which == kLegClosingPrice && is_stock_or_fund(leg.issue)) {
    field.links.right = field.links.down = kNextLeg;
  }
  return field;
}

FormField strategy_type_field(StrategyType type) {
  FormField field = kFields[kStrategyType];
  // The code is cut to the field's cells here; paint_strategy_type writes it in full.
  field.initial = type.code.substr(0, field.cells());
  return field;
}

void paint_strategy_frame() {
  for (const int row : kSeparatorRows) {
    draw_separator({row, kStrategyBox.left}, kStrategyBox.width() - 1, colours().box_frame);
  }
  // The headings go through line_up like a leg's texts, which keeps them above their columns.
  write_text_at({kHeadingRow, kLegColumn}, colours().normal,
                line_up({"t", "i", "ticker", "qty", "eprice", "cprice", "u/c"}));
  write_text_at({kTypeCode.row, kLabelColumn}, colours().normal, "Strategy Type:");
}

void paint_strategy_leg(int index, const PositionRecord& leg) {
  const int row = kFirstLegRow + index;
  write_text_at({row, kLabelColumn}, colours().normal, std::to_string(index + 1) + ".)");
  write_text_at({row, kLegColumn}, colours().data, line_up(leg_texts(leg)));
}

void paint_strategy_type(StrategyType type) {
  // Clears columns 29 to 63, the code and the name together, since the next type's name may be
  // shorter.
  blank_cells(kTypeCode, kTypeWidth);
  write_text_at(kTypeCode, colours().data, type.code);
  write_text_at(kTypeName, colours().normal, type.name);
}

}  // namespace orv::account_manager
