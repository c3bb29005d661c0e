/*
 * Runs the editing of one form field, from its starting text to a stored result. edit_field calls
 * take_next_key until a stage hands back the key that ends editing; an empty optional means that
 * editing goes on. Meanwhile the text lives in the FieldEdit. Then store_result clamps and trims
 * it into the field, and the text to display is made from that result.
 */
#include "lib/form/form_field.h"

#include <algorithm>
#include <optional>

#include "lib/form/field_edit.h"
#include "lib/form/field_rules.h"
#include "lib/screen/keyboard.h"
#include "lib/text/strings.h"

namespace orv {
namespace {

FieldType type_at(const FormField& field, int position) {
  if (field.type != FieldType::Picture) return field.type;
  return FieldType{char_at(field.position_types, position)};
}

// The stages of editing give the key that ends it, or nothing while it goes on.
std::optional<Key> put_character(FieldEdit& edit, char character) {
  if (field_put_char(edit, character) == EditStep::GoesOn) return std::nullopt;
  return key_of(character);
}

std::optional<Key> type_character(const FormField& field, FieldEdit& edit, char typed) {
  std::string new_text;
  // When this key is going to replace the whole text, it is judged against an empty one, so the
  // old text has no say in the verdict.
  std::string& text = edit.typing_replaces_text() ? new_text : edit.text;
  const auto [verdict, character] =
      validate_field_char(typed, edit.position, type_at(field, edit.position), field.allowed, text);
  if (verdict != KeyVerdict::Refused) return put_character(edit, character);
  beep();
  return std::nullopt;
}

std::optional<Key> handle_key(const FormField& field, FieldEdit& edit, Key key) {
  if (is_typed_character(key)) return type_character(field, edit, character_of(key));
  if (key == Key::CtrlP || apply_editing_key(edit, key) == EditStep::Ends) return key;
  return std::nullopt;
}

std::optional<Key> take_next_key(const FormField& field, FieldEdit& edit) {
  // A fixed picture character goes in without a key being read, and it can end editing like a
  // typed one.
  if (edit.is_fixed(edit.position)) return put_character(edit, edit.picture[edit.position]);

  const Key key = read_field_key(edit);
  const std::optional<Key> exit_key = handle_key(field, edit, key);
  // This is tested after editing keys too, so one that leaves a required field empty also beeps.
  // F1 passes, so that help can be asked for.
  if (!field.required || !edit.text.empty() || key == Key::Escape || key == Key::F1) {
    return exit_key;
  }
  beep();
  return std::nullopt;
}

void store_result(FormField& field, std::string text) {
  // A mask can put in its first punctuation by itself, so that character alone counts as no entry.
  if (field.type == FieldType::Picture && text.size() == 1 && is_punctuation(text.front())) {
    text.clear();
  }
  if (rules_of(field.type).numeric && !text.empty()) {
    field.value = clamp_field_value(field.maximum, field.minimum, text);
  }
  // A blank can be a choice, so the first character always stays.
  field.result = text.substr(0, std::max<std::size_t>(trim_right(text).size(), 1));
}

}  // namespace

Key edit_field(FormField& field) {
  FieldEdit edit = begin_field_edit(field, field.type);
  std::optional<Key> exit_key;
  while (!exit_key) exit_key = take_next_key(field, edit);
  store_result(field, edit.text);
  end_field_edit(edit, field_display_text(field.type, field.result, field.width));
  return *exit_key;
}

void alloc_field_buffers(std::span<FormField> fields) {
  for (FormField& field : fields) {
    for (std::string* buffer : {&field.initial, &field.result}) {
      buffer->clear();
      buffer->reserve(field.width);
    }
  }
}

void free_field_buffers(std::span<FormField> fields) {
  for (FormField& field : fields) {
    // Swapping with a new string gives up the capacity, which clear() would keep.
    std::string{}.swap(field.initial);
    std::string{}.swap(field.result);
  }
}

}  // namespace orv
