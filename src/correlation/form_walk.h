#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "lib/form/form_field.h"
#include "lib/result.h"
#include "lib/screen/window.h"

// What the program's three forms share: their frame, and the way from field to field.
namespace orv::correlation {

// Of the group form and the range form.
inline constexpr Rect kNarrowForm{3, 16, 15, 63};

// The module's title, and under it the frame with the labels.
void draw_form(Rect frame, std::string_view title, std::span<const ScreenText> labels);
void show_field_texts(std::span<const FormField> fields);
// Makes the text the field's, and shows it.
void set_field_text(FormField& field, std::string_view text);
// edit_field, starting from the text that the field has.
Key edit_again(FormField& field);

// True for the keys that hand in a symbol or a name: Enter, Down and the character that fills the
// field.
bool submits_name(Key key);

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

}  // namespace orv::correlation
