/*
 * Runs the editor for one field and turns its outcome into a FieldEntry, which the take functions
 * copy into a record only when its changed flag is set.
 */
#include "account_manager/field_entry.h"

#include "account_manager/price_field.h"
#include "lib/text/strings.h"

namespace orv::account_manager {

FieldEntry edit_position_field(FormField field, const portfolio::PositionRecord& position) {
  if (field.type != FieldType::Price) {
    const Key key = edit_field(field);
    // Blanks at the end do not count as a change.
    return {key, field.result, trim_right(field.result) != trim_right(field.initial)};
  }
  const auto [key, price] = edit_price_field(field, position.storage_type, position.display_type);
  return {key, field.result, price.has_value(), price.value_or(0)};
}

void take_price(const FieldEntry& entry, double& price) {
  // An unchanged entry carries a price of 0, which would wipe out the stored one.
  if (entry.changed) price = entry.price;
}

void take_count(const FieldEntry& entry, std::int16_t& count) {
  if (entry.changed) count = saturate_to_word(leading_integer(entry.text));
}

void take_issue(const FieldEntry& entry, portfolio::PositionRecord& position) {
  if (!entry.changed) return;
  position.issue = portfolio::Issue{char_at(entry.text, 0)};
  position.units_per_contract = 0;
}

void take_ticker(const FieldEntry& entry, portfolio::PositionRecord& position) {
  if (!entry.changed) return;
  position.ticker = entry.text;
  position.units_per_contract = 0;
}

// Does not look at the changed flag, so it also gives the kind when the field was only passed
// through.
portfolio::TradeKind kind_of(const FieldEntry& entry) {
  return portfolio::TradeKind{char_at(entry.text, 0)};
}

}  // namespace orv::account_manager
