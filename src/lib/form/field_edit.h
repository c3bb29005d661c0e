#pragma once

#include <string>
#include <string_view>

#include "lib/form/form_field.h"
#include "lib/screen/colours.h"

// One field while it is edited, and what the keys do to it. An editor is a loop over these:
//
//   FieldEdit edit = begin_field_edit(field, type);
//   for (EditStep step = EditStep::GoesOn; step == EditStep::GoesOn;) {
//     const Key key = read_field_key(edit);
//     if (!is_typed_character(key)) step = apply_editing_key(edit, key);
//     else if (its rules accept the key) step = field_put_char(edit, character_of(key));
//   }
//   end_field_edit(edit, the text to show);
namespace orv {

enum class EditStep { Ends = 0, GoesOn = 1 };

struct FieldEdit {
  Position at{};
  int cells = 0;
  FieldType type = FieldType::Text;
  int help_number = kNoHelp;
  std::string picture{};

  std::string text{};  // Never longer than `cells`; replace it through set_text.
  int length = 0;      // Of the text, less the blanks that cover a picture after Ctrl-K.
  int position = 0;    // Of the cursor: at most `length`, and `cells` only as editing ends.
  bool inserting = false;

  // Takes as much as fits, and keeps the cursor within it.
  void set_text(std::string_view new_text);
  bool follows_picture() const { return type == FieldType::Picture || type == FieldType::Date; }
  // Whether the place belongs to the picture's punctuation.
  bool is_fixed(int place) const;
  // Whether a character typed now takes the place of the whole text. It is then judged as the first
  // of a new one: refusing the '-' or '.' of a number would let the rest pass for another number.
  bool typing_replaces_text() const;
};

// Blanks `width` - 1 cells and writes the picture and then the value on them.
void draw_field(Position at, ColourPair colours, int width, std::string_view picture,
                std::string_view value);

// Shows the prompt and the field's initial text, and drops keys typed ahead. The keys will act as
// in a field of the given type.
FieldEdit begin_field_edit(const FormField& field, FieldType type);
void redraw_field(const FieldEdit& edit);
// Shows the cursor while it waits.
Key read_field_key(const FieldEdit& edit);
// Shows the text in the data colours and clears the prompt.
void end_field_edit(const FieldEdit& edit, std::string_view shown_text);

// Every printable character but '+', which is an exit key.
bool is_typed_character(Key key);
// Stores the character, moves on and redraws. Editing ends when it went into the last cell.
EditStep field_put_char(FieldEdit& edit, char character);
// Help, the movement and deletion keys, and the exit keys that all editors share (not Ctrl-P);
// others are ignored. Redraws what changes.
EditStep apply_editing_key(FieldEdit& edit, Key key);

// The steps of apply_editing_key, which draw no text. Moving out of the text ends editing.
EditStep field_cursor_left(FieldEdit& edit);
EditStep field_cursor_right(FieldEdit& edit);
EditStep field_word_left(FieldEdit& edit);
EditStep field_word_right(FieldEdit& edit);
void field_backspace_move(FieldEdit& edit);
void toggle_insert_mode(FieldEdit& edit);
// Under a picture both act only up to its next punctuation, and leave blanks.
void field_delete_char(FieldEdit& edit, int place);
void field_delete_to_end(FieldEdit& edit);

}  // namespace orv
