#pragma once

#include <string>
#include <string_view>

#include "lib/form/date_field.h"
#include "lib/form/form_field.h"

// What each type of field accepts, and how it shows its value. Nothing here draws.
namespace orv {

struct FieldRules {
  bool capitals = false;
  bool first_key_replaces = false;  // Typing over the first position empties the text.
  bool moves_by_words = false;
  bool numeric = false;  // Has limits and a value.
};

FieldRules rules_of(FieldType type);

struct CheckedCharacter {
  KeyVerdict verdict;
  char character;  // As it is to be stored.
};

// Judges a printable character typed at a position of the text, which only the date rules change.
CheckedCharacter validate_field_char(char typed, int position, FieldType type,
                                     std::string_view allowed, std::string& text);

// Replaces a number beyond a limit by that limit's text, and gives the number that the text then
// holds. An empty limit is none.
double clamp_field_value(std::string_view maximum, std::string_view minimum, std::string& text);

// The number without leading zeros and with commas, at the right of `width` - 1 cells. It goes
// without the commas when they don't fit, and is shown as asterisks when even its digits don't.
std::string insert_thousands_separators(std::string_view number, int width);

// How a field shows its text after editing.
std::string field_display_text(FieldType type, std::string_view text, int width);

}  // namespace orv
