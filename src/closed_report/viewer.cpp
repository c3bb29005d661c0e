#include "closed_report/viewer.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "closed_report/build.h"
#include "closed_report/printout.h"
#include "closed_report/viewer_screen.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"

namespace orv::closed_report {
namespace {

using dbase::kNoRecord;
using dbase::RecordNumber;

constexpr std::string_view kPrompt =
    "Press Up/Down Arrow, PgUp, PgDn, P to print, G to generate report.";

// An account's page. The two rows are those in view, and kNoRecord when it has none.
struct ViewerPageNode {
  RecordNumber account_row;
  RecordNumber top_row = kNoRecord;
  RecordNumber bottom_row = kNoRecord;
};

// The place in the report. Each move draws its outcome, or gives false when it has nowhere to go.
class Viewer {
 public:
  // The account totals must be on their first row.
  explicit Viewer(ReportTables& tables)
      : tables_{tables}, pages_{{tables.in(tables.accounts).record_number()}} {
    draw_viewer_page();
  }

  bool has_failed() const { return has_failed_; }

  bool line_up();
  bool line_down();
  bool page_up() { return current_ > 0 && turn_to(current_ - 1); }
  bool page_down_node();
  bool go_first_page() { return turn_to(0); }
  bool go_last_page();

 private:
  bool turn_to(std::size_t page);
  bool add_page();
  void draw_viewer_page();

  // The neighbouring transaction, which becomes the current one; kNoRecord at the account's end.
  RecordNumber next_record_same_account(RecordNumber row) { return step_in_account(row, 1); }
  RecordNumber previous_record_same_account(RecordNumber row) { return step_in_account(row, -1); }
  RecordNumber step_in_account(RecordNumber row, int step);

  bool arrived(Result move) {
    has_failed_ |= move == Result::Failed;
    return move == Result::Ok;
  }

  ReportTables& tables_;
  std::vector<ViewerPageNode> pages_;  // As far as the user has come.
  std::size_t current_ = 0;
  bool has_failed_ = false;
};

bool Viewer::line_up() {
  ViewerPageNode& page = pages_[current_];
  const RecordNumber above = previous_record_same_account(page.top_row);
  if (above == kNoRecord) return false;
  scroll_viewer_rows(ScrollDirection::Down, current_transaction(tables_));
  page.top_row = above;
  page.bottom_row = previous_record_same_account(page.bottom_row);
  return true;
}

bool Viewer::line_down() {
  ViewerPageNode& page = pages_[current_];
  const RecordNumber below = next_record_same_account(page.bottom_row);
  if (below == kNoRecord) return false;
  scroll_viewer_rows(ScrollDirection::Up, current_transaction(tables_));
  page.bottom_row = below;
  page.top_row = next_record_same_account(page.top_row);
  return true;
}

bool Viewer::page_down_node() {
  return (current_ + 1 < pages_.size() || add_page()) && turn_to(current_ + 1);
}

bool Viewer::go_last_page() {
  while (add_page()) {
  }
  return turn_to(pages_.size() - 1);
}

bool Viewer::turn_to(std::size_t page) {
  if (page == current_) return false;
  current_ = page;
  draw_viewer_page();
  return true;
}

bool Viewer::add_page() {
  dbase::Workspace& accounts = tables_.in(tables_.accounts);
  if (!arrived(accounts.record_go(pages_.back().account_row))) return false;
  if (!arrived(accounts.record_skip())) return false;
  pages_.push_back({accounts.record_number()});
  return true;
}

// Always from the account's first row.
void Viewer::draw_viewer_page() {
  ViewerPageNode& page = pages_[current_];
  if (!arrived(tables_.in(tables_.accounts).record_go(page.account_row))) return;
  const AccountTotals account = current_account_totals(tables_);
  draw_viewer_account(account);

  // The code keeps its blanks, so that it is not the beginning of a longer one.
  const dbase::Seek seek = tables_.in(tables_.transactions).index_seek(account.account);
  has_failed_ |= seek == dbase::Seek::Failed;
  if (!found(seek)) return;

  RecordNumber row = page.top_row = tables_.db.record_number();
  for (int line = kViewerRows.top; line <= kViewerRows.bottom && row != kNoRecord; ++line) {
    draw_viewer_detail_line(line, current_transaction(tables_));
    page.bottom_row = row;
    row = next_record_same_account(row);
  }
}

RecordNumber Viewer::step_in_account(RecordNumber row, int step) {
  dbase::Workspace& transactions = tables_.in(tables_.transactions);
  if (row == kNoRecord || !arrived(transactions.record_go(row))) return kNoRecord;
  const std::string account = current_transaction_account(tables_);
  if (!arrived(transactions.record_skip(step))) return kNoRecord;
  return current_transaction_account(tables_) == account ? transactions.record_number() : kNoRecord;
}

struct Binding {
  Key key;
  bool (Viewer::*move)();
};

constexpr Binding kMoves[] = {
    {Key::Up, &Viewer::line_up},
    {Key::Down, &Viewer::line_down},
    {Key::PageUp, &Viewer::page_up},
    {Key::PageDown, &Viewer::page_down_node},
    {Key::CtrlHome, &Viewer::go_first_page},
    {Key::CtrlPageUp, &Viewer::go_first_page},
    {Key::CtrlEnd, &Viewer::go_last_page},
    {Key::CtrlPageDown, &Viewer::go_last_page},
};

bool move_by_key(Viewer& viewer, Key key) {
  const auto binding = std::ranges::find(kMoves, key, &Binding::key);
  return binding != std::end(kMoves) && (viewer.*binding->move)();
}

ViewerExit view(ReportTables& tables) {
  const std::optional<PortfolioTotals> portfolio = read_portfolio_totals(tables);
  if (!portfolio || failed(open_closed_position_indexes(tables))) return ViewerExit::Unreadable;
  return viewer_key_loop(tables, *portfolio);
}

}  // namespace

bool run_closed_positions_viewer(ReportTables& tables) {
  hide_cursor();
  const ViewerExit exit = view(tables);
  std::ignore = tables.db.table_close_all();
  if (exit == ViewerExit::Unreadable) discard_report();
  const bool built =
      exit == ViewerExit::Regenerate && !failed(build_closed_positions_report(tables));
  show_normal_cursor();
  return built;
}

ViewerExit viewer_key_loop(ReportTables& tables, const PortfolioTotals& portfolio) {
  if (failed(either_table_empty(tables))) return ViewerExit::Unreadable;
  draw_viewer_frame(portfolio);
  Viewer viewer{tables};
  while (!viewer.has_failed()) {
    show_prompt(kPrompt);
    const Key key = read_key();
    const char letter = upper_case(character_of(key));
    if (key == Key::Escape) return ViewerExit::Left;
    if (letter == 'G') return ViewerExit::Regenerate;
    if (letter == 'P' || key == Key::CtrlP) {
      std::ignore = print_closed_positions_report(tables, portfolio);
      return ViewerExit::Left;
    }
    if (!move_by_key(viewer, key)) beep();
  }
  return ViewerExit::Unreadable;
}

}  // namespace orv::closed_report
