/*
 * Keeps a page of the list on screen in step with the vector of its keys: a change to the keys
 * goes with a matching clear, scroll or paint. The keys stay in the order of the file, which the
 * binary searches rely on. position_next and position_previous go on from the record read last, so
 * a move first calls position_get with the key at the edge of the page and then steps from there.
 */
#include "account_manager/list_window.h"

#include <algorithm>

#include "lib/program/parameters.h"
#include "lib/screen/video.h"

namespace orv::account_manager {
namespace {

using namespace portfolio;

void paint_line(const ListWindow& list, int line, const PositionKey& key,
                const PositionRecord& position, RowParts parts = RowParts::Whole) {
  const auto write = [line](int offset, std::string_view text) {
    write_text_at({kListArea.top + line, kListArea.left + offset}, colours().data, text);
  };
  paint_row(list.column_set, {key, position, Medium::Screen, write}, parts);
}

// Moves the rows from `line` to the bottom by one, and blanks the row that comes free.
void shift_rows(int line, ScrollDirection direction) {
  Rect rows = kListArea;
  rows.top += line;
  // From the last line the rectangle is only one row high, so there is no row to move and the
  // count passed is 0.
  scroll_window(rows.height() > 1 ? 1 : 0, colours().normal, rows, direction);
}

// With ColumnsOnly the left parts stay on screen although all keys are dropped, so the caller has
// to refill the page with the same records.
void empty_window(ListWindow& list, RowParts parts = RowParts::Whole) {
  list.keys.clear();
  Rect area = kListArea;
  if (parts == RowParts::ColumnsOnly) area.left += kLeftPartWidth;
  clear_window(area, colours().normal);
}

// The number of keys is also the index of the first free line, so the line is painted before its
// key is added. The window must not be full.
void append_line(ListWindow& list, const FoundPosition& record, RowParts parts = RowParts::Whole) {
  paint_line(list, static_cast<int>(list.keys.size()), record.key, record.position, parts);
  list.keys.push_back(record.key);
}

void close_line(ListWindow& list, int line) {
  list.keys.erase(list.keys.begin() + line);
  shift_rows(line, ScrollDirection::Up);
}

void fill_from(ListWindow& list, FoundPosition record, RowParts parts) {
  empty_window(list, parts);
  // After the line that fills the window, one more record is read before the loop ends, so the
  // file then stands beyond the bottom line.
  for (; record.found() && !list.is_full(); record = position_next(list.file)) {
    append_line(list, record, parts);
  }
}

// Reads the bottom line's record again to set the file's place, and needs at least one key.
FoundPosition record_below(ListWindow& list) {
  const FoundPosition bottom = position_get(list.file, list.keys.back());
  return bottom.found() ? position_next(list.file) : bottom;
}

}  // namespace

bool key_is_listed(const ListWindow& list, const PositionKey& key) {
  return std::ranges::binary_search(list.keys, key);
}

void list_fill_page(ListWindow& list) {
  fill_from(list, position_first(list.file), RowParts::Whole);
}

bool list_fill_page(ListWindow& list, const PositionKey& key, RowParts parts) {
  const FoundPosition top = position_get(list.file, key);
  if (top.found()) fill_from(list, top, parts);
  return top.found();
}

void list_refill_page(ListWindow& list) {
  if (!list.keys.empty()) {
    const PositionKey top = list.keys.front();
    for (const auto& key : {top, top.with_role(Role::Single), top.with_role(Role::Strategy)}) {
      const FoundPosition record = position_get(list.file, key);
      // A failed read leaves the page as it is; going on would jump to the start of the file.
      if (failed(record)) return;
      if (record.found()) return fill_from(list, record, RowParts::Whole);
    }
  }
  list_fill_page(list);
}

void list_last_page(ListWindow& list) {
  FoundPosition record = position_last(list.file);
  if (record.found()) empty_window(list);
  // Goes backwards and opens each record at the top, which pushes the later ones down. Records 1,
  // 2 and 3 are read as 3, 2, 1 and end up in ascending order.
  for (; record.found() && !list.is_full(); record = position_previous(list.file)) {
    list_open_line(list, 0, record.key, record.position);
  }
}

void list_scroll_up(ListWindow& list) {
  if (list.keys.empty() || !position_get(list.file, list.keys.front()).found()) return;
  const FoundPosition above = position_previous(list.file);
  if (above.found()) list_open_line(list, 0, above.key, above.position);
}

void list_scroll_down(ListWindow& list) {
  if (!list.is_full()) return;
  // The record below is read before the top line is given up, so at the end of the file nothing
  // moves.
  const FoundPosition below = record_below(list);
  if (!below.found()) return;
  close_line(list, 0);
  append_line(list, below);
}

void list_insert_key_line(ListWindow& list, const PositionKey& key,
                          const PositionRecord& position) {
  const auto line = static_cast<int>(std::ranges::lower_bound(list.keys, key) - list.keys.begin());
  // The index equals kListLines when the key lies past the bottom of a full window, and is 0 when
  // it lies before the top line. It is also 0 for the top line itself, so the test for a listed
  // key has to come first.
  const bool is_off_the_page = line == kListLines || (line == 0 && !list.keys.empty());
  if (key_is_listed(list, key)) {
    paint_line(list, line, key, position);
  } else if (is_off_the_page) {
    list_fill_page(list, key);
  } else {
    list_open_line(list, line, key, position);
  }
}

// The line must be below kListLines, since a full window gives up its bottom key before the
// insertion. The rows are shifted before painting, or the new line would move along with them.
void list_open_line(ListWindow& list, int line, const PositionKey& key,
                    const PositionRecord& position) {
  if (list.is_full()) list.keys.pop_back();
  list.keys.insert(list.keys.begin() + line, key);
  shift_rows(line, ScrollDirection::Down);
  paint_line(list, line, key, position);
}

void list_remove_key_line(ListWindow& list, const PositionKey& key) {
  const auto listed = std::ranges::find(list.keys, key);
  if (listed == list.keys.end()) return;
  // Has to be read before the line closes, because it starts from the bottom key, which may be the
  // one removed. In that case its record must still be on file for the next one to be found.
  const FoundPosition below = list.is_full() ? record_below(list) : FoundPosition{};
  close_line(list, static_cast<int>(listed - list.keys.begin()));
  if (below.found()) append_line(list, below);
}

void refresh_list_at_key(ListWindow& list, const PositionKey& key) {
  const FoundPosition main = position_get(list.file, key);
  if (main.found()) list_insert_key_line(list, key, main.position);
  bool is_in_view = main.found();
  for (const Role role : kPartRoles) {
    const FoundPosition part = position_get(list.file, key.with_role(role));
    if (!part.found()) continue;
    // Once a line of the transaction is in view, a full window scrolls by one for an unlisted
    // part. list_insert_key_line would start a new page at a part past the bottom and lose the
    // lines above it.
    if (is_in_view && list.is_full() && !key_is_listed(list, part.key)) {
      list_scroll_down(list);
    } else {
      list_insert_key_line(list, part.key, part.position);
    }
    is_in_view = true;
  }
}

}  // namespace orv::account_manager
