#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/help/help_format.h"
#include "lib/screen/window.h"
#include "platform/file.h"

// Reads messages from a help message file. Of a damaged one it gives what comes before the damage.
namespace orv {

struct HelpDirectoryEntry {
  help_format::BlockNumber first_block = help_format::kNoBlock;
  int line_count = 0;  // Decides the number of pages, whatever the text holds.
  Rect window;         // As stored, so not always on the screen.
  BoxStyle style = BoxStyle::Single;
};

enum class HelpLineMark { FirstOfPage, Middle, PageEnd };

struct HelpLine {
  std::string text;
  HelpLineMark mark = HelpLineMark::FirstOfPage;
};

struct HelpText {
  std::vector<HelpLine> lines;                   // Never empty: the first is the header.
  std::vector<help_format::BlockNumber> blocks;  // In chain order.
};

struct LoadedHelpMessage {
  HelpDirectoryEntry entry;
  std::string title;
  HelpText text;
};

// Nothing when there is no such message.
std::optional<LoadedHelpMessage> load_help_message(const platform::File& file, int number);

// The first line of each later page takes the place of the line that ended the page before it.
HelpText read_help_text(const platform::File& file, help_format::BlockNumber first_block);

}  // namespace orv
