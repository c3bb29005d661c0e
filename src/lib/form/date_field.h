#pragma once

#include <string>

// The rules that keep a date field a date while it is typed.
namespace orv {

enum class KeyVerdict {
  Accepted = 0,
  Refused = 1,
  Corrected = 2,  // Accepted, with another digit of the text changed to go with it.
};

// Judges a key at a position of an 8-character date in the configured order. The text may be
// unfinished or have blanks for digits, and keeps its length. The caller puts the key itself.
KeyVerdict check_date_field_key(char key, int position, std::string& text);

}  // namespace orv
