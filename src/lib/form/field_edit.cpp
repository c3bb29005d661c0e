#include "lib/form/field_edit.h"

#include <algorithm>
#include <array>

#include "lib/form/field_rules.h"
#include "lib/help/help.h"
#include "lib/program/parameters.h"
#include "lib/screen/interrupt.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/video.h"
#include "lib/screen/window.h"
#include "lib/text/strings.h"

namespace orv {
namespace {

using enum EditStep;

constexpr std::array kExitKeys{Key::Enter,         Key::CtrlEnter, Key::Escape,  Key::Plus,
                               Key::CtrlBackspace, Key::Up,        Key::Down,    Key::PageUp,
                               Key::PageDown,      Key::CtrlHome,  Key::CtrlEnd, Key::CtrlPageUp,
                               Key::CtrlPageDown};

bool is_exit_key(Key key) {
  return std::ranges::find(kExitKeys, key) != kExitKeys.end();
}

// A block for insert mode, else an underline.
void show_edit_cursor(const FieldEdit& edit) {
  constexpr int kLastMonochromeLine = 13;
  constexpr int kLastColourLine = 7;
  const int last_line = is_mono_display() ? kLastMonochromeLine : kLastColourLine;
  set_cursor_shape(Cursor::Shown, edit.inserting ? 0 : last_line - 1, last_line);
}

// The first place from `place` on that belongs to the picture's punctuation, or else `limit`.
int segment_end(const FieldEdit& edit, int place, int limit) {
  while (place < limit && !edit.is_fixed(place)) ++place;
  return place;
}

// The furthest that the cursor can rest.
int last_position(const FieldEdit& edit) {
  return std::max(std::min(edit.length, edit.cells - 1), 0);
}

bool on_blank(const FieldEdit& edit) {
  return char_at(edit.text, edit.position) == ' ';
}

// False when there is no room for it.
bool insert_character(FieldEdit& edit, char character) {
  const int end = segment_end(edit, edit.position, edit.cells);
  if (edit.follows_picture() ? edit.position + 1 >= end : edit.length >= end) return false;
  edit.text.insert(edit.position, 1, character);
  delete_chars(end, 1, edit.text);
  if (edit.length < end) ++edit.length;
  return true;
}

void overwrite_character(FieldEdit& edit, char character) {
  edit.inserting = false;
  edit.text.replace(edit.position, 1, 1, character);
  edit.length = std::max(edit.length, edit.position + 1);
}

// False for any other key.
bool apply_deleting_key(FieldEdit& edit, Key key) {
  switch (key) {
    case Key::Delete: field_delete_char(edit, edit.position); return true;
    case Key::CtrlK: field_delete_to_end(edit); return true;
    case Key::CtrlD: edit.set_text({}); return true;
    case Key::Backspace:
      field_delete_char(edit, edit.position - 1);
      field_backspace_move(edit);
      return true;
    default: return false;
  }
}

}  // namespace

void FieldEdit::set_text(std::string_view new_text) {
  text = new_text.substr(0, cells);
  length = static_cast<int>(text.size());
  position = std::min(position, length);
}

bool FieldEdit::is_fixed(int place) const {
  return follows_picture() && is_punctuation(char_at(picture, place));
}

bool FieldEdit::typing_replaces_text() const {
  return position == 0 && rules_of(type).first_key_replaces && (!inserting || length >= cells);
}

void draw_field(Position at, ColourPair colours, int width, std::string_view picture,
                std::string_view value) {
  const int cells = std::max(width - 1, 0);
  write_text_at(at, colours, fit_left(picture, cells));
  write_text_at(at, colours, value.substr(0, cells));
}

FieldEdit begin_field_edit(const FormField& field, FieldType type) {
  FieldEdit edit{.at = field.at,
                 .cells = field.cells(),
                 .type = type,
                 .help_number = field.help_number,
                 .picture = std::string{field.picture}};
  if (type == FieldType::Date && edit.picture.empty()) edit.picture = date_mask_text();
  edit.set_text(field.initial);
  show_prompt(field.prompt);
  redraw_field(edit);
  flush_keyboard();
  return edit;
}

void redraw_field(const FieldEdit& edit) {
  draw_field(edit.at, colours().highlight, edit.cells + 1, edit.picture, edit.text);
}

Key read_field_key(const FieldEdit& edit) {
  set_cursor({edit.at.row, edit.at.column + edit.position});
  show_edit_cursor(edit);
  const Key key = read_key();
  hide_cursor();
  return key;
}

void end_field_edit(const FieldEdit& edit, std::string_view shown_text) {
  draw_field(edit.at, colours().data, edit.cells + 1, {}, shown_text);
  show_prompt({}, colours().normal);
  hide_cursor();
}

bool is_typed_character(Key key) {
  return is_printable(character_of(key)) && !is_exit_key(key);
}

EditStep field_put_char(FieldEdit& edit, char character) {
  if (edit.position >= edit.cells) return Ends;
  if (edit.typing_replaces_text()) {
    edit.set_text({});
    edit.inserting = false;
  }
  if (!edit.inserting || !insert_character(edit, character)) overwrite_character(edit, character);
  redraw_field(edit);
  return ++edit.position == edit.cells ? Ends : GoesOn;
}

EditStep apply_editing_key(FieldEdit& edit, Key key) {
  if (is_exit_key(key)) return Ends;
  const bool by_words = rules_of(edit.type).moves_by_words;
  switch (key) {
    case Key::Left: return field_cursor_left(edit);
    case Key::Right: return field_cursor_right(edit);
    case Key::CtrlLeft:
      if (by_words) return field_word_left(edit);
      [[fallthrough]];
    case Key::Home: edit.position = 0; break;
    case Key::CtrlRight:
      if (by_words) return field_word_right(edit);
      [[fallthrough]];
    case Key::End: edit.position = last_position(edit); break;
    case Key::Insert: toggle_insert_mode(edit); break;
    case Key::F1:
      if (edit.help_number != kNoHelp) show_help_message(edit.help_number);
      break;
    default:
      if (apply_deleting_key(edit, key)) redraw_field(edit);
  }
  return GoesOn;
}

EditStep field_cursor_left(FieldEdit& edit) {
  if (edit.position == 0) return Ends;
  field_backspace_move(edit);
  return edit.is_fixed(edit.position) ? Ends : GoesOn;
}

EditStep field_cursor_right(FieldEdit& edit) {
  if (edit.position >= edit.length) return Ends;
  return ++edit.position == edit.cells ? Ends : GoesOn;
}

EditStep field_word_left(FieldEdit& edit) {
  if (edit.position == 0) return Ends;
  --edit.position;
  while (edit.position > 0 && on_blank(edit)) --edit.position;
  while (edit.position > 0 && !on_blank(edit)) --edit.position;
  if (edit.position > 0) ++edit.position;
  return GoesOn;
}

EditStep field_word_right(FieldEdit& edit) {
  if (edit.position >= edit.length) return Ends;
  const int last = last_position(edit);
  while (edit.position < last && !on_blank(edit)) ++edit.position;
  while (edit.position < last && on_blank(edit)) ++edit.position;
  return GoesOn;
}

void field_backspace_move(FieldEdit& edit) {
  if (edit.position > 0) --edit.position;
  while (edit.position > 0 && edit.is_fixed(edit.position)) --edit.position;
}

void toggle_insert_mode(FieldEdit& edit) {
  edit.inserting = !edit.inserting;
  show_edit_cursor(edit);
}

void field_delete_char(FieldEdit& edit, int place) {
  if (place < 0 || place >= edit.length || edit.is_fixed(place)) return;
  if (edit.follows_picture()) {
    edit.text.insert(segment_end(edit, place, edit.length), 1, ' ');
  } else {
    --edit.length;
  }
  edit.text.erase(place, 1);
}

void field_delete_to_end(FieldEdit& edit) {
  if (!edit.follows_picture()) {
    edit.text.resize(edit.position);
    edit.length = edit.position;
    return;
  }
  const int end = segment_end(edit, edit.position, edit.length);
  const int blanks = (end < edit.length ? end : edit.cells) - edit.position;
  edit.text.replace(edit.position, blanks, blanks, ' ');
}

}  // namespace orv
