#pragma once

#include <array>
#include <string>

#include "lib/form/form_field.h"
#include "portfolio/position.h"

// The line on which a transaction is entered: its fields, their order and their texts.
namespace orv::account_manager {

// Indexes, as a form's links are.
enum TransactionField {
  kNumberField,
  kAcquiredField,
  kSoldField,
  kKindField,
  kIssueField,
  kTickerField,
  kEntryPriceField,
  kClosingPriceField,
  kQuantityField,
  kFeesField,
  kStrategyEditor,  // Has its place in the order, but none on the line.
};

using FormTexts = std::array<std::string, kStrategyEditor>;

// Which way the cursor leaves a field for its neighbour on the line.
enum class FieldDirection { Left, Right };

// Not for kStrategyEditor.
FormField transaction_field(TransactionField field);
// A strategy goes through its editor in place of the issue, the prices and the quantity.
TransactionField neighbour_field(TransactionField field, FieldDirection direction,
                                 portfolio::TradeKind kind);

// Empty for the values that are 0.
FormTexts form_texts(const portfolio::PositionRecord& position);
std::string form_header();
void paint_form_line(const FormTexts& texts);

// The quantity, fees and cost that are not 0, where the list's column set begins.
void paint_old_form_tail(int row, const portfolio::PositionRecord& position);

}  // namespace orv::account_manager
