#pragma once

#include <span>
#include <string_view>

#include "lib/form/form_field.h"
#include "lib/screen/window.h"

// What the program's three forms share: their frame and the texts of their fields.
namespace orv::correlation {

// Of the group form and the range form.
inline constexpr Rect kNarrowForm{3, 16, 15, 63};

// The module's title, and under it the frame with the labels.
void draw_form(Rect frame, std::string_view title, std::span<const ScreenText> labels);
void show_field_texts(std::span<const FormField> fields);
// Makes the text the field's, and shows it.
void set_field_text(FormField& field, std::string_view text);

// True for the keys that hand in a symbol or a name: Enter, Down and the character that fills the
// field.
bool submits_name(Key key);

}  // namespace orv::correlation
