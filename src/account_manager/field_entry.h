#pragma once

#include <cstdint>
#include <string>

#include "lib/form/form_field.h"
#include "portfolio/position.h"

// Editing one field of a trade or a leg. What a field shows may be rounded or cut, so a value whose
// field was only passed through is never read back from it.
namespace orv::account_manager {

struct FieldEntry {
  Key key{};
  std::string text{};
  bool changed = false;
  double price = 0;  // Of a Price field that was changed.
};

// Runs the editor that the field's type needs. A price follows the position's storage and display
// types.
FieldEntry edit_position_field(FormField field, const portfolio::PositionRecord& position);

// These leave the value as it is unless the entry changed it.
void take_price(const FieldEntry& entry, double& price);
void take_count(const FieldEntry& entry, std::int16_t& count);
// The units per contract become 0 with a change, until they are looked up again.
void take_issue(const FieldEntry& entry, portfolio::PositionRecord& position);
void take_ticker(const FieldEntry& entry, portfolio::PositionRecord& position);

portfolio::TradeKind kind_of(const FieldEntry& entry);

}  // namespace orv::account_manager
