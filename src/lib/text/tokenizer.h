#pragma once

#include <string>
#include <string_view>

// Splits the lines of quote files, pairs files and requests into words.
namespace orv {

inline constexpr int kAllDecimals = 0;

// Reads the next token from `position` on and moves the position past the character that ended it.
// Gives false, with `token` untouched, when the line has no more. Nothing is allocated while the
// token has the room, so a loop over many lines should keep its strings.
//
// Blanks, commas, semicolons, tabs and line ends separate tokens, and a NUL ends the line. A token
// in double quotes may hold separators or be empty; it loses its blanks, and whatever stands
// directly before the quote. With a decimals limit, an unquoted token ends that many characters
// after its first '.', and the next one starts there.
bool next_token(std::string_view line, std::size_t& position, std::string& token,
                int decimals_limit = kAllDecimals);

}  // namespace orv
