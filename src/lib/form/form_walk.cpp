/*
 * Leads the user through a form's fields until the form passes its check or ESC is pressed.
 * walk_form edits a field, has the caller's check judge it, and lets next_form_field turn verdict
 * and key into the next index.
 */
#include "lib/form/form_walk.h"

#include "lib/help/help.h"
#include "lib/program/parameters.h"
#include "lib/screen/window.h"

namespace orv {

Key edit_again(FormField& field) {
  field.initial = field.result;
  return edit_field(field);
}

int next_form_field(Verdict verdict, std::span<const FormField> fields, int current, Key key) {
  // ESC comes before the verdict, so a refused value can't hold the user in the field.
  if (key == Key::Escape) return kNoField;
  if (verdict == Verdict::Refused) return current;

  const FormField& field = fields[current];
  switch (key) {
    case Key::F1:
      write_text_at(field.at, colours().highlight, field.result);
      show_help_message(field.help_number);
      return current;
    case Key::Home:
    case Key::PageUp: return 0;
    case Key::End:
    case Key::PageDown: return static_cast<int>(fields.size()) - 1;
    case Key::Up: return field.links.up;
    case Key::Right: return field.links.right;
    case Key::Down: return field.links.down;
    case Key::Left: return field.links.left;
    case Key::CtrlBackspace: return current;
    // A character that filled the last cell moves down like Enter does.
    default: return is_extended(key) ? current : field.links.down;
  }
}

Result walk_form(std::span<FormField> fields, const FieldCheck& check_field,
                 const FormCheck& check_form) {
  for (int current = 0; current != kNoField;) {
    const Key key = edit_again(fields[current]);
    if (key == Key::Escape) return Result::Escaped;
    current = next_form_field(check_field(current, key), fields, current, key);
    // A missing link in any direction ends up here, and check_form can still send the walk back to
    // a field.
    if (current == kNoField) current = check_form();
  }
  return Result::Ok;
}

}  // namespace orv
