#include "lib/viewer/viewer.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "lib/files/file_access.h"
#include "lib/files/message_log.h"
#include "lib/help/help.h"
#include "lib/program/library_state.h"
#include "lib/screen/window.h"
#include "lib/viewer/indexed_text.h"

namespace orv {
namespace {

constexpr std::string_view kViewerHelpFile = "VEKLIB.MSG";
constexpr std::string_view kKeyPrompt =
    "Ctrl-P: Print, Ctrl-D: Del file, Up/Dn Arrow, Pg Up/Dn, Home, End or ESC";

constexpr Rect kTextArea{2, 2, 22, 78};
constexpr int kPageLines = kTextArea.height();
constexpr int kEmptyNoticeRow = 10;
constexpr int kReadingNoticeRow = 12;

enum class Request { Leave, Print, Delete };

void write_on_row(int row, std::string_view text, ColourPair pair) {
  write_text_at({row, centred_column(text)}, pair, text);
}

// The first line shown after a key. PgDn alone may go past the last full page.
std::int64_t top_after(Key key, std::int64_t top, std::int64_t line_count) {
  const std::int64_t last_top = line_count - kPageLines;
  const bool more_below = top < last_top;
  switch (key) {
    case Key::Home: return 0;
    case Key::Up: return std::max<std::int64_t>(top - 1, 0);
    case Key::PageUp: return std::max<std::int64_t>(top - kPageLines, 0);
    case Key::End: return more_below ? last_top : top;
    case Key::Down: return more_below ? top + 1 : top;
    case Key::PageDown: return more_below ? top + kPageLines : top;
    default: return top;
  }
}

void show_text_line(int row, std::string_view line) {
  write_text_at({row, kTextArea.left}, colours().normal, line.substr(0, kTextArea.width()));
}

Result show_text_page(IndexedText& text, std::int64_t top) {
  const auto lines = text.read_lines(top, kPageLines);
  if (!lines) return Result::Failed;
  clear_window(kTextArea, colours().normal);
  int row = kTextArea.top;
  for (const std::string& line : *lines) show_text_line(row++, line);
  return Result::Ok;
}

Request browse(IndexedText& text) {
  show_prompt(kKeyPrompt);
  for (std::int64_t top = 0; !failed(show_text_page(text, top));) {
    switch (const Key key = read_key()) {
      case Key::Escape: return Request::Leave;
      case Key::CtrlP: return Request::Print;
      case Key::CtrlD: return Request::Delete;
      default: top = top_after(key, top, text.line_count());
    }
  }
  return Request::Leave;
}

void show_empty_notice(EmptyNotice notice) {
  const bool is_log = notice == EmptyNotice::NoSystemMessages;
  write_on_row(kEmptyNoticeRow, is_log ? "(No System Messages)" : "(The File is Empty)",
               colours().normal);
  show_prompt(kPressAnyKeyToContinue);
  read_key();
}

// The file is closed and its index gone when this returns.
Request open_and_browse(EmptyNotice notice, const Listing& listing) {
  draw_main_frame(listing.title);
  IndexedText text{listing.path};
  if (!text.is_open()) {
    show_empty_notice(notice);
    return Request::Leave;
  }
  write_on_row(kReadingNoticeRow, "Reading File....", colours().normal.blinking());
  return failed(text.build_index()) ? Request::Leave : browse(text);
}

void serve_requests(EmptyNotice notice, const Listing& listing) {
  for (;;) {
    switch (open_and_browse(notice, listing)) {
      case Request::Leave: return;
      case Request::Print:
        show_prompt("Printing....");
        print_text_file(listing);
        break;
      case Request::Delete: std::ignore = delete_file(listing.path); break;
    }
  }
}

}  // namespace

void view_text_file(EmptyNotice notice, const Listing& listing) {
  library_state().unattended = false;
  const std::string programs_help_file = library_state().help_file_name;
  std::ignore = select_help_file(kViewerHelpFile);

  serve_requests(notice, listing);

  show_help_message(kCloseHelpFile);
  if (!programs_help_file.empty()) std::ignore = select_help_file(programs_help_file);
}

void view_system_messages(std::string_view title) {
  view_text_file(EmptyNotice::NoSystemMessages, {title, "System Message Report", kMessageLogFile});
}

}  // namespace orv
