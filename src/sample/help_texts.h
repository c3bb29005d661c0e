#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lib/help/help_writer.h"

// The help files, made from the plain texts in messages/, which are built into the program.
namespace orv::sample {

struct HelpSource {
  std::vector<HelpMessage> messages{};
  // The first line, counted from 1, that breaks the format or repeats a message number.
  std::optional<int> faulty_line{};
};

// Reads the format that messages/VEKLIB.txt describes. Each window fits its text, as far as the
// screen allows, and is centred above the prompt line.
HelpSource parse_help_source(std::string_view text);

// Writes all four files into the current directory. A failure has been shown.
Result write_help_files();

}  // namespace orv::sample
