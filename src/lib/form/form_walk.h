#pragma once

#include <functional>
#include <span>

#include "lib/form/form_field.h"
#include "lib/result.h"

// The way from field to field of a form, by the links of its table.
namespace orv {

// edit_field, starting from the text that the field has.
Key edit_again(FormField& field);

enum class Verdict { Refused = 0, Valid = 1 };

constexpr Verdict valid_if(bool condition) {
  return condition ? Verdict::Valid : Verdict::Refused;
}

// Where the key leads from the current field; kNoField ends the form. A refused value keeps the
// cursor, unless the key is ESC.
int next_form_field(Verdict verdict, std::span<const FormField> fields, int current, Key key);

// Judges the field that the key has left, and takes its value.
using FieldCheck = std::function<Verdict(int field, Key key)>;
// Judges the whole form: gives the field to go back to, or kNoField.
using FormCheck = std::function<int()>;

// Edits the fields, from the first, until the form is left and passes its check (Ok) or ESC is
// pressed (Escaped).
Result walk_form(std::span<FormField> fields, const FieldCheck& check_field,
                 const FormCheck& check_form);

}  // namespace orv
