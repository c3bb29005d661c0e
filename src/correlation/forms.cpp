/*
 * Draws the common parts of the forms and keeps a field's stored text and its cells on the screen
 * in step. Title, frame and labels are drawn first, and the field texts are then written at their
 * own positions.
 */
#include "correlation/forms.h"

#include "correlation/kinds.h"
#include "lib/form/field_edit.h"
#include "lib/program/parameters.h"

namespace orv::correlation {

void draw_form(Rect frame, std::string_view title, std::span<const ScreenText> labels) {
  constexpr int kTitleRow = 2;
  const std::string module = module_title(WithVersion::Yes);
  write_text_at({kTitleRow, title_column(module)},
                colours().normal.with_foreground(colours().screen_title), module);
  draw_box(frame, box_frame(), title);
  write_texts(labels, colours().normal);
}

void show_field_texts(std::span<const FormField> fields) {
  for (const FormField& field : fields) write_text_at(field.at, colours().data, field.result);
}

// Cuts the text to the field's cells, so that it cannot run over what stands beside it, then
// redraws this field alone as a span of one.
void set_field_text(FormField& field, std::string_view text) {
  field.result = text.substr(0, field.cells());
  show_field_texts({&field, 1});
}

bool submits_name(Key key) {
  return key == Key::Enter || key == Key::Down || is_typed_character(key);
}

}  // namespace orv::correlation
