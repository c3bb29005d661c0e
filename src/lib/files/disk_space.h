#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lib/screen/window.h"

namespace orv {

// The drive letter of a DOS path: its own, or the current drive's.
char drive_of(std::string_view path);

// Where the warning's lines start.
inline constexpr int kSpaceWarningColumn = 13;

// "You will need approximately 22K", to the nearest thousand or million bytes.
std::string space_needed_text(std::uint64_t bytes);

// Shows the lines, which lie on rows 9 to 19, in the " WARNING " box until a key is pressed.
void show_space_warning(std::span<const ScreenText> lines);

}  // namespace orv
