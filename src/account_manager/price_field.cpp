/*
 * Reads a price from a form field key by key and turns it into a number that the ticker's storage
 * type can hold. edit_price_field calls read_price, which repeats edit_until_left until the text
 * parses or the field is left untouched; type_character puts a typed character to the price rules
 * before it goes in. They share one PriceEdit, whose `touched` flag decides whether the text is
 * read at all. The price is then fitted to the storage type, and a change is explained in a box
 * before editing ends.
 */
#include "account_manager/price_field.h"

#include <array>

#include "lib/enum_table.h"
#include "lib/form/field_edit.h"
#include "lib/program/parameters.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "portfolio/price_text.h"

namespace orv::account_manager {
namespace {

constexpr Rect kBox{8, 5, 15, 75};
constexpr Position kKeyNotice{kPromptRow, 21};

using ExplanationLines = std::array<std::string_view, 3>;

constexpr auto kExplanations = by_key<StorageTypeError::Count, ExplanationLines>({
    {StorageTypeError::Truncated,
     {"The storage type for this ticker is an Integer.  You have entered",
      "a fraction or decimal.  The fraction or decimal portion of the",
      "ticker price will be truncated."}},
    {StorageTypeError::Limited,
     {"You have entered a fraction or decimal number larger than what is",
      "allowable for this ticker's storage type.  The ticker price will", "be limited to 65535."}},
    {StorageTypeError::RoundedToFraction,
     {"The storage type for this ticker is Fraction.  The decimal price",
      "that you have entered can not be converted directly into a stock",
      "fraction.  Your entry will be converted into the closest fraction."}},
    {StorageTypeError::RoundedToCents,
     {"The storage type for this ticker is a 2 Digit Decimal. The ticker",
      "price that you have entered can not be converted into a two digit",
      "decimal and will be rounded to two decimal places."}},
});

struct PriceEdit : FieldEdit {
  bool touched = false;  // Something was typed or deleted, if only to give the same text again.
};

void limit_number(FieldEdit& edit, double largest) {
  if (leading_decimal(edit.text) > largest) edit.set_text(decimal_text(largest, 0));
}

// While typing would still replace the old text, the character is judged against an empty text, as
// the first of a new price.
EditStep type_character(PriceEdit& edit, char typed) {
  const std::string text = edit.typing_replaces_text() ? "" : edit.text;
  const Keystroke keystroke = judge_price_keystroke(text, edit.position, typed);
  if (keystroke == Keystroke::Refused) {
    beep();
    return EditStep::GoesOn;
  }
  edit.touched = true;
  // Only a price without decimals may be larger than 65535, so the number is cut before the point
  // goes in: 70000 and '.' give 65535 first.
  if (typed == '.') limit_number(edit, kLargestWholePart);
  const EditStep step = field_put_char(edit, typed);
  // Done once the character is in, since that is what can make the number too large: 4294967296
  // becomes 4294967295.
  limit_number(edit, kLargestIntegerPrice);
  return keystroke == Keystroke::EndsFraction ? EditStep::Ends : step;
}

Key edit_until_left(PriceEdit& edit) {
  for (;;) {
    const Key key = read_field_key(edit);
    const int length = edit.length;
    const EditStep step = is_typed_character(key) ? type_character(edit, character_of(key))
                                                  : apply_editing_key(edit, key);
    // A deletion comes through apply_editing_key and is noticed here by the changed length.
    if (edit.length != length) edit.touched = true;
    if (step == EditStep::Ends) return key;
  }
}

PriceEntry read_price(PriceEdit& edit) {
  for (;;) {
    const Key key = edit_until_left(edit);
    if (!edit.touched) return {key, std::nullopt};
    const auto [price, error] =
        portfolio::parse_price_text(edit.text, portfolio::LooseNumerator::Refused);
    if (error == portfolio::PriceError::None) return {key, price};
    beep();
    // `touched` stays set, so leaving the emptied field has its empty text parsed and does not
    // bring the old price back.
    edit.set_text({});
    redraw_field(edit);
  }
}

}  // namespace

PriceEntry edit_price_field(FormField& field, PriceFormat storage_type, PriceFormat display_type) {
  PriceEdit edit{begin_field_edit(field, FieldType::Text)};
  PriceEntry entry = read_price(edit);
  if (entry.price) {
    // For a ticker with two decimals, 12.345 comes back as 12.35 with RoundedToCents. The fitted
    // price replaces the typed one for the field and the caller alike.
    const auto [price, change] = fit_to_storage_type(*entry.price, storage_type);
    if (change) show_storage_type_error(*change);
    entry.price = price;
  }
  field.value = entry.price.value_or(portfolio::scan_price_text(edit.text).value);
  // A text that was only passed through is kept as it stands, not formatted again.
  const bool keeps_text = !entry.price && !edit.text.empty();
  field.result = keeps_text ? edit.text : price_text_of_type(field.value, display_type);
  end_field_edit(edit, field.result);
  return entry;
}

void show_storage_type_error(StorageTypeError kind) {
  const auto& [first, second, third] = kExplanations[static_cast<std::size_t>(kind)];
  const ScreenText lines[] = {{{10, 8}, first}, {{11, 8}, second}, {{12, 8}, third}};
  // Must come before draw_popup, to save what the box is about to cover.
  const SavedRect under{kBox};
  draw_popup(kBox, " ERROR - Storage Type Inconsistancy ", lines);
  show_prompt({}, colours().popup_status);
  write_text_at(kKeyNotice, colours().popup_status, kPressAnyKeyToExit);
  read_key();
}

}  // namespace orv::account_manager
