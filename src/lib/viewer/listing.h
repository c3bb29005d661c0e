#pragma once

#include <string_view>

// A text file on paper.
namespace orv {

struct Listing {
  std::string_view title;
  std::string_view subtitle;
  std::string_view path;
};

// Prints the file, 51 lines to a page under a header; a line too long goes on in the next. Prints
// nothing when the file cannot be opened. True when the user stopped it with ESC.
bool print_text_file(const Listing& listing);

// The title and page number, the subtitle and time, today's date, and an empty line.
void print_listing_header(std::string_view title, std::string_view subtitle, int page);

// print_text_file for the message log.
bool print_system_messages(std::string_view title);

}  // namespace orv
