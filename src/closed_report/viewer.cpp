#include "closed_report/viewer.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

#include "closed_report/build.h"
#include "closed_report/prerequisites.h"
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
  ViewerPageNode* previous = nullptr;
  std::unique_ptr<ViewerPageNode> next{};  // Null until the user has come that far.
  RecordNumber top_row = kNoRecord;
  RecordNumber bottom_row = kNoRecord;
};

// One by one: left to their destructors, the nodes would recurse as deep as there are accounts.
void free_page_nodes(std::unique_ptr<ViewerPageNode> first) {
  while (first) first = std::move(first->next);
}

// The place in the report. Each move draws its outcome, or gives false when it has nowhere to go.
class Viewer {
 public:
  // The account totals must be on their first row.
  explicit Viewer(ReportTables& tables)
      : tables_{tables}, first_{new_page(nullptr)}, page_{first_.get()} {
    draw_viewer_page();
  }
  ~Viewer() { free_page_nodes(std::move(first_)); }

  bool has_failed() const { return has_failed_; }

  bool line_up();
  bool line_down();
  bool page_up() { return turn_to(page_->previous); }
  bool page_down() { return turn_to(page_after(*page_)); }
  bool go_first_page() { return turn_to(first_.get()); }
  bool go_last_page();

 private:
  // For the current row of the account totals.
  std::unique_ptr<ViewerPageNode> new_page(ViewerPageNode* previous);
  // Null after the last account.
  ViewerPageNode* page_after(ViewerPageNode& page);
  bool turn_to(ViewerPageNode* page);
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
  std::unique_ptr<ViewerPageNode> first_;
  ViewerPageNode* page_;
  bool has_failed_ = false;
};

bool Viewer::line_up() {
  const RecordNumber above = previous_record_same_account(page_->top_row);
  if (above == kNoRecord) return false;
  scroll_viewer_rows(ScrollDirection::Down, current_transaction(tables_));
  page_->top_row = above;
  page_->bottom_row = previous_record_same_account(page_->bottom_row);
  return true;
}

bool Viewer::line_down() {
  const RecordNumber below = next_record_same_account(page_->bottom_row);
  if (below == kNoRecord) return false;
  scroll_viewer_rows(ScrollDirection::Up, current_transaction(tables_));
  page_->bottom_row = below;
  page_->top_row = next_record_same_account(page_->top_row);
  return true;
}

bool Viewer::go_last_page() {
  ViewerPageNode* last = page_;
  while (ViewerPageNode* next = page_after(*last)) last = next;
  return turn_to(last);
}

std::unique_ptr<ViewerPageNode> Viewer::new_page(ViewerPageNode* previous) {
  const RecordNumber account_row = tables_.in(tables_.accounts).record_number();
  return std::make_unique<ViewerPageNode>(ViewerPageNode{account_row, previous});
}

ViewerPageNode* Viewer::page_after(ViewerPageNode& page) {
  dbase::Workspace& accounts = tables_.in(tables_.accounts);
  if (!page.next && arrived(accounts.record_go(page.account_row)) &&
      arrived(accounts.record_skip())) {
    page.next = new_page(&page);
  }
  return page.next.get();
}

bool Viewer::turn_to(ViewerPageNode* page) {
  if (page == nullptr || page == page_) return false;
  page_ = page;
  draw_viewer_page();
  return true;
}

// Always from the account's first row.
void Viewer::draw_viewer_page() {
  if (!arrived(tables_.in(tables_.accounts).record_go(page_->account_row))) return;
  const AccountTotals account = current_account_totals(tables_);
  draw_viewer_account(account);

  // The code keeps its blanks, so that it is not the beginning of a longer one.
  const dbase::Seek seek = tables_.in(tables_.transactions).index_seek(account.account);
  has_failed_ |= seek == dbase::Seek::Failed;
  if (!found(seek)) return;

  RecordNumber row = page_->top_row = tables_.db.record_number();
  for (int line = kViewerRows.top; line <= kViewerRows.bottom && row != kNoRecord; ++line) {
    draw_viewer_detail_line(line, current_transaction(tables_));
    page_->bottom_row = row;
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
    {Key::PageDown, &Viewer::page_down},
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
  // The account list may have gone since the tables were built, as on a start.
  const bool built = exit == ViewerExit::Regenerate &&
                     check_report_prerequisites(ReportSubject::Accounts) &&
                     !failed(build_closed_positions_report(tables));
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
