#include "correlation/ticker_list.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "correlation/file_names.h"
#include "correlation/messages.h"
#include "correlation/request_fields.h"
#include "correlation/symbols.h"
#include "correlation/text_files.h"
#include "lib/files/file_access.h"
#include "lib/help/help.h"
#include "lib/program/parameters.h"
#include "lib/screen/keyboard.h"

namespace orv::correlation {
namespace {

constexpr Rect kWindow{9, 12, 22, 67};
constexpr Position kFirstCell{11, 14};
constexpr int kCellsPerRow = 5;
constexpr int kCellSpacing = 11;

// As the next cell, closes the window.
constexpr int kPastLastCell = kTickerCells;

bool is_filled(const TickerList& list, int cell) {
  return cell >= 0 && cell <= last_ticker_index(list);
}

FormField cell_field(const TickerList& list, int cell) {
  return {.at = {kFirstCell.row + cell / kCellsPerRow,
                 kFirstCell.column + kCellSpacing * (cell % kCellsPerRow)},
          .width = kSymbolWidth,
          .type = FieldType::Ticker,
          .help_number = help::kTickerList,
          .prompt = "Enter symbol for inclusion or Ctrl/Backspace to delete.",
          .initial = is_filled(list, cell) ? list[cell] : ""};
}

void draw_cell(const TickerList& list, int cell) {
  const FormField field = cell_field(list, cell);
  write_text_at(field.at, colours().data, fit_left(field.initial, field.cells()));
}

// Where an extended key points, which may be outside the grid.
int cell_towards(Key key, const TickerList& list, int cell) {
  switch (key) {
    case Key::Home:
    case Key::CtrlHome: return 0;
    case Key::End:
    case Key::CtrlEnd: return last_ticker_index(list);
    case Key::Up: return cell - kCellsPerRow;
    case Key::Down: return cell + kCellsPerRow;
    case Key::Left: return cell - 1;
    case Key::Right: return cell + 1;
    default: return cell;
  }
}

int move_from(const TickerList& list, int cell, Key key) {
  const int target = cell_towards(key, list, cell);
  if (is_filled(list, target)) return target;
  if (target != cell && target >= 0 && target < kTickerCells) beep();
  return cell;
}

bool may_enter(const TickerList& list, int cell, std::string_view symbol,
               std::string_view reference) {
  if (symbol != reference) {
    if (!check_ticker_usable(symbol)) return false;
    if (check_ticker_unique(list, symbol, cell)) return true;
  }
  show_help_message(message::kRepeatedTicker);
  return false;
}

// Gives the cell to edit next.
int edit_cell(TickerList& list, int cell, std::string_view reference) {
  FormField field = cell_field(list, cell);
  const Key key = edit_field(field);
  if (key == Key::Escape) return kPastLastCell;
  if (key == Key::CtrlBackspace || field.result.starts_with(' ')) {
    delete_ticker_cell(list, cell);
    return cell;
  }
  if (is_extended(key)) {
    draw_cell(list, cell);
    return move_from(list, cell, key);
  }
  if (field.result.empty()) return kPastLastCell;
  if (!may_enter(list, cell, field.result, reference)) return cell;

  if (!is_filled(list, cell)) list.emplace_back();
  list[cell] = field.result;
  return cell + 1;
}

NamedSymbol choice_in(TickerList& list) {
  if (list.empty()) return {};
  if (list.size() > 1) {
    sort_ticker_list(list);
    return {std::string{kMultiple}};
  }
  const std::string symbol = std::exchange(list, {}).front();
  const auto header = check_ticker_usable(symbol);
  return {symbol, header ? header->name : ""};
}

}  // namespace

NamedSymbol edit_ticker_list(TickerList& list, std::string_view reference) {
  const SavedRect under{kWindow};
  open_window(kWindow, box_frame(), " List of Tickers ");
  const int filled = last_ticker_index(list) + 1;
  for (int cell = 0; cell < filled; ++cell) draw_cell(list, cell);
  for (int cell = filled % kTickerCells; cell != kPastLastCell;) {
    cell = edit_cell(list, cell, reference);
  }
  return choice_in(list);
}

void sort_ticker_list(TickerList& list) {
  std::ranges::sort(list);
}

int last_ticker_index(const TickerList& list) {
  return static_cast<int>(list.size()) - 1;
}

bool check_ticker_unique(const TickerList& list, std::string_view symbol, int cell) {
  const bool in_own_cell = is_filled(list, cell) && list[cell] == symbol;
  return std::ranges::count(list, symbol) == (in_own_cell ? 1 : 0);
}

void delete_ticker_cell(TickerList& list, int cell) {
  if (!is_filled(list, cell)) return;
  list.erase(list.begin() + cell);
  for (; cell <= std::ssize(list); ++cell) draw_cell(list, cell);
}

Result write_ticker_list_file(const TickerList& list) {
  return replace_text_file(
      kTickerListFile,
      [&](platform::TextWriter& output) { return write_lines_checked(output, list); },
      IfUncreatable::Report);
}

}  // namespace orv::correlation
