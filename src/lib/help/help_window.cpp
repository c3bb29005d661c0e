/*
 * Shows a loaded help message in a popup window and turns its pages. show_help_window refuses a
 * window that can't be shown, draws the frame and passes the lines after the header to
 * page_through. That loop draws a page and a prompt, then waits for a key.
 */
#include "lib/help/help_window.h"

#include <algorithm>

#include "lib/program/parameters.h"
#include "lib/screen/keyboard.h"

namespace orv {
namespace {

bool can_show(Rect window) {
  // The stored corners can be anything. page_through divides by the inside height, so it must be
  // above zero.
  return kWholeScreen.contains({window.bottom, window.right}) && window.inside().height() > 0 &&
         window.inside().width() > 0;
}

// Fills the inside of the window with one page, from the first of the lines on.
void show_help_lines(Rect inside, std::span<const HelpLine> lines) {
  const int margin = inside.width() > 2 ? 1 : 0;
  clear_window(inside, colours().popup_body);
  int row = inside.top;
  for (const HelpLine& line : lines) {
    write_text_at({row, inside.left + margin}, colours().popup_body, line.text);
    // A page stops at its end mark or at the bottom of the window, whichever comes first.
    if (line.mark == HelpLineMark::PageEnd || ++row > inside.bottom) break;
  }
}

std::string_view paging_prompt(int page, int pages) {
  if (pages == 1) return kPressAnyKeyToExit;
  if (page == 1) return "Press PgDn key to go to next page or any other key to exit.";
  if (page == pages) return "Press PgUp key to go to previous page or any other key to exit.";
  return "Press PgDn key to go to next page or PgUp to go to previous page.";
}

void page_through(Rect inside, std::span<const HelpLine> lines, int line_count) {
  const int height = inside.height();
  // Rounds up: 11 lines in a window of height 5 make (11 + 4) / 5 = 3 pages.
  const int pages = std::max(1, (line_count + height - 1) / height);
  const int last_line = std::max(0, static_cast<int>(lines.size()) - 1);
  int page = 1;
  int first_line = 0;
  for (;;) {
    show_help_lines(inside, lines.subspan(first_line));
    show_prompt(paging_prompt(page, pages), colours().popup_status);

    const std::optional<Key> key = read_key_unless_unattended();
    // Having no key at all also differs from both paging keys, so an unattended run leaves here.
    if (pages == 1 || (key != Key::PageUp && key != Key::PageDown)) return;
    const int step = key == Key::PageUp ? -1 : 1;
    if (page + step < 1 || page + step > pages) continue;
    page += step;
    // The line count comes from the directory and may promise more than the text holds, so the
    // start is kept within the lines for subspan.
    first_line = std::clamp(first_line + step * height, 0, last_line);
  }
}

}  // namespace

void show_help_window(const LoadedHelpMessage& message) {
  const Rect window = message.entry.window;
  if (!can_show(window)) return;

  // Lines and titles are written whole, even where they reach beyond the window.
  const SavedRect under_window{{window.top, 0, window.bottom, kWholeScreen.right}};
  const SavedRect under_prompt{kPromptLine};
  open_window(window, popup_frame(message.entry.style), message.title);
  const auto lines_after_header = std::span{message.text.lines}.subspan(1);
  page_through(window.inside(), lines_after_header, message.entry.line_count);
}

}  // namespace orv
