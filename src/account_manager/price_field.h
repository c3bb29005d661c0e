#pragma once

#include <optional>

#include "account_manager/price_rules.h"
#include "lib/form/form_field.h"

// The editor of a form's Price fields.
namespace orv::account_manager {

struct PriceEntry {
  Key key;  // That ended editing, as from edit_field.
  // What was typed, fitted to the storage type. Nothing when the field was only passed through: its
  // text may be rounded, so the price that it was made from stands.
  std::optional<double> price;
};

// Editing goes on until the text is a price; a change for the storage type's sake is explained in a
// box. The field's `result` is in the display type, which may round: it is for showing, never for
// reading back.
PriceEntry edit_price_field(FormField& field, PriceFormat storage_type, PriceFormat display_type);

// Shows the box over the screen until a key is pressed.
void show_storage_type_error(StorageTypeError kind);

}  // namespace orv::account_manager
