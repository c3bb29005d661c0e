#pragma once

#include <source_location>
#include <string>

#include "lib/screen/colours.h"
#include "support/scripted_terminal.h"

// The screen as a test reads it: in UTF-8, without trailing blanks.
namespace orv::test {

std::string text_at(Position from, int width = kScreenColumns);
std::string row_text(int row);
// Every row, each with a line end.
std::string screen_text();
ColourPair colours_at(Position at);

// Script steps that expect a text on the screen: anywhere, or from a given place on.
Action sees(std::string text, std::source_location where = std::source_location::current());
Action sees(Position at, std::string text,
            std::source_location where = std::source_location::current());

}  // namespace orv::test
