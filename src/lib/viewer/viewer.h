#pragma once

#include <string_view>

#include "lib/viewer/listing.h"

// A text file on the screen.
namespace orv {

// What is said of a file that cannot be opened.
enum class EmptyNotice { FileIsEmpty = 0, NoSystemMessages = 1 };

// Lets the user page through the file, print it or delete it, until ESC is pressed or a file error
// has been shown. Meanwhile "VEKLIB.MSG" stands in for the program's help file. The screen is not
// put back.
void view_text_file(EmptyNotice notice, const Listing& listing);

// view_text_file for the message log.
void view_system_messages(std::string_view title);

}  // namespace orv
