#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "platform/screen.h"

// A form is a table of fields. Its code fills a field's `initial`, calls edit_field, and decides by
// the key that comes back what to do with the `result` and which field is next.
namespace orv {

// What may be typed; field_rules.cpp has the details. Any other letter takes every character.
enum class FieldType : char {
  Words = 'A',
  Code = 'B',    // Letters and digits, in capitals.
  Choice = 'C',  // The characters of `allowed`, in capitals.
  Date = 'D',
  Capitals = 'E',  // Typed over, never replaced by the first key.
  Digits = 'I',
  Amount = 'M',       // With sign and decimal point; shown with thousands separators.
  WholeNumber = 'N',  // With sign; shown with thousands separators.
  Picture = 'P',      // Each position by its letter in `position_types`.
  RightDigits = 'R',  // Shown right-aligned.
  Text = 'S',
  Ticker = 'T',
  CapitalWords = 'U',
  Price = 'X',  // Has an editor of its own.
};

inline constexpr int kNoField = -1;
inline constexpr int kNoHelp = 0;

// The indexes of the fields that the arrow keys lead to.
struct FieldLinks {
  int up = kNoField;
  int right = kNoField;
  int down = kNoField;
  int left = kNoField;
};

struct FormField {
  Position at{};
  FieldLinks links{};
  bool required = false;  // Only ESC leaves it while it is empty.
  int width = 1;          // Counts a terminator: one more than the cells shown.
  FieldType type = FieldType::Text;
  int help_number = kNoHelp;
  // Shown under the text. In a Picture or Date field its punctuation is typed automatically; a Date
  // field without one has the date mask.
  std::string_view picture{};
  std::string_view position_types{};
  std::string_view allowed{};
  // A number beyond a limit is replaced by the limit's text. Empty for none.
  std::string_view maximum{};
  std::string_view minimum{};
  std::string_view prompt{};

  std::string initial{};  // Editing starts with as much of this as fits.
  std::string result{};
  double value = 0;  // Of a numeric field that was not left empty.

  int cells() const { return width - 1; }
};

// Gives the key that ended editing: an exit key, or the character that filled the last cell (as it
// was stored). `result` and `value` are set whichever it was, ESC included.
Key edit_field(FormField& field);

// Both leave `initial` and `result` empty: with room for the field's width, and with none.
void alloc_field_buffers(std::span<FormField> fields);
void free_field_buffers(std::span<FormField> fields);

// The value buffers of a form while it is open.
class FieldBuffers {
 public:
  explicit FieldBuffers(std::span<FormField> fields) : fields_{fields} {
    alloc_field_buffers(fields_);
  }
  explicit FieldBuffers(FormField& field) : FieldBuffers{std::span{&field, 1}} {}
  FieldBuffers(const FieldBuffers&) = delete;
  FieldBuffers& operator=(const FieldBuffers&) = delete;
  ~FieldBuffers() { free_field_buffers(fields_); }

 private:
  std::span<FormField> fields_;
};

}  // namespace orv
