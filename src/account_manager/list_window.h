#pragma once

#include <vector>

#include "account_manager/columns.h"
#include "platform/screen.h"
#include "portfolio/position_file.h"

// The twelve lines that show a part of the open account's file. Only their keys are kept: every
// move reads the file again, and a read that fails counts as one that finds nothing.
namespace orv::account_manager {

// The box that the account screen draws around the lines.
inline constexpr Rect kListBox{5, 0, 18, 79};
inline constexpr Rect kListArea = kListBox.inside();
inline constexpr int kListLines = kListArea.height();

struct ListWindow {
  KeyedFile& file;
  const ColumnSet& column_set;  // The account screen's, which may switch while the list lives.
  std::vector<portfolio::PositionKey> keys{};  // Of the lines in use, from the top.

  bool is_full() const { return std::ssize(keys) == kListLines; }
};

bool key_is_listed(const ListWindow& list, const portfolio::PositionKey& key);

// From the file's first key.
void list_fill_page(ListWindow& list);
// From that key. False, with the window unchanged, when it is not on file.
bool list_fill_page(ListWindow& list, const portfolio::PositionKey& key,
                    RowParts parts = RowParts::Whole);
// Shows the same page again after the file changed. When the record of its top
// line has gone, the page starts with the transaction that it belonged to, or else with the file.
void list_refill_page(ListWindow& list);
void list_last_page(ListWindow& list);

// By one line, if the file has one more. The window scrolls down only when it is full.
void list_scroll_up(ListWindow& list);
void list_scroll_down(ListWindow& list);

// Shows a stored record at its place among the lines, or at the top of a new page.
void list_insert_key_line(ListWindow& list, const portfolio::PositionKey& key,
                          const portfolio::PositionRecord& position);
// Pushes the lines from `line` on, counted from 0, down and out at the bottom.
void list_open_line(ListWindow& list, int line, const portfolio::PositionKey& key,
                    const portfolio::PositionRecord& position);
// Closes the gap, which brings the file's next record into a full window.
void list_remove_key_line(ListWindow& list, const portfolio::PositionKey& key);

// Brings the lines of a transaction and its parts into the window, as far as they are on file.
void refresh_list_at_key(ListWindow& list, const portfolio::PositionKey& key);

}  // namespace orv::account_manager
