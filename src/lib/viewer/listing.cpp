#include "lib/viewer/listing.h"

#include <string>
#include <tuple>

#include "lib/calendar/date_codes.h"
#include "lib/files/file_access.h"
#include "lib/files/message_log.h"
#include "lib/print/printer.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"

namespace orv {
namespace {

constexpr int kLinesPerPage = 51;
constexpr int kRightHandColumn = 70;
constexpr int kPageNumberColumn = 75;

void place_centred(std::string_view text) {
  print_at_column(centred_column(text), text);
}

// True when the user stopped it.
bool print_pages(const Listing& listing, platform::TextReader& text) {
  int page = 1;
  int lines_on_page = 0;
  print_listing_header(listing.title, listing.subtitle, page);
  while (const auto line = text.read_line(PrintLine::kWidth)) {
    if (esc_pressed()) return true;
    if (lines_on_page == kLinesPerPage) {
      printer_form_feed();
      print_listing_header(listing.title, listing.subtitle, ++page);
      lines_on_page = 0;
    }
    print_at_column(0, line->text);
    end_print_line();
    ++lines_on_page;
  }
  return false;
}

}  // namespace

bool print_text_file(const Listing& listing) {
  platform::TextReader text{listing.path};
  if (failed(check_fopen(text.file(), listing.path, IfMissing::Silent))) return false;
  bool stopped = false;
  std::ignore = run_print_job([&] { stopped = print_pages(listing, text); });
  std::ignore = check_read(text.error());
  return stopped;
}

void print_listing_header(std::string_view title, std::string_view subtitle, int page) {
  place_centred(title);
  print_at_column(kRightHandColumn, "Page ");
  print_at_column(kPageNumberColumn, std::to_string(page));
  end_print_line();
  place_centred(subtitle);
  print_at_column(kRightHandColumn, format_current_time(kClockTimeCode).text);
  end_print_line();
  place_centred(today_date_text());
  end_print_line();
  end_print_line();
}

bool print_system_messages(std::string_view title) {
  return print_text_file({title, "System Messages Report", kMessageLogFile});
}

}  // namespace orv
