#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/help/help_format.h"
#include "lib/result.h"
#include "lib/screen/window.h"
#include "platform/file.h"

// Writes help message files.
namespace orv {

// Its last line is stored as the page's end.
using HelpPage = std::vector<std::string>;

// Stores a message's text in its old blocks, then in free ones, then at the file's end; old blocks
// left over become free. Lines are cut to 84 characters. Gives the first block, for the caller to
// put in the directory; nothing, after the file-error box, when the text could not be stored.
std::optional<help_format::BlockNumber> write_help_text(
    platform::File& file, std::span<const help_format::BlockNumber> old_blocks,
    std::span<const HelpPage> pages);

struct HelpMessage {
  int number = 0;
  std::string title;  // Of at most 38 characters.
  Rect window;
  BoxStyle style = BoxStyle::Band;
  std::vector<std::string> lines;  // At most 255, of at most 84 characters each.
};

// Makes a new file in which each message shows all of its lines, on as many pages as its window
// needs. A failure has been shown; a message beyond the limits above, or with a number below 1,
// gives the write-error box before anything is written.
Result create_help_file(std::string_view path, std::span<const HelpMessage> messages);

}  // namespace orv
