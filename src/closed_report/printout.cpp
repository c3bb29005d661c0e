/*
 * Prints the report by walking two tables in step. The transaction rows drive the loop, and for
 * each new account among them the account totals are moved forward until they match. Both walks
 * rely on ascending account order, so the indexes must be open before printing starts. The shared
 * state is the current row of each table: a row is copied out before its table is moved on.
 */
#include "closed_report/printout.h"

#include "closed_report/pages.h"
#include "closed_report/settings.h"
#include "dbase/fault.h"
#include "lib/print/printer.h"
#include "lib/screen/keyboard.h"

namespace orv::closed_report {
namespace {

Paging read_paging() {
  std::string letter;
  // A failed read counts as continuous paging, so a missing file never stops the printout.
  const Result read = read_write_setting_file(Setting::PagePerAccount, SettingAccess::Read, letter);
  return failed(read) || letter == "N" ? Paging::Continuous : Paging::PagePerAccount;
}

// Moves the account totals on to the row's account, printing those passed as empty.
Result reach_account(ReportTables& tables, ReportPages& pages, const TransactionRow& row) {
  while (!tables.in(tables.accounts).record_at_end()) {
    // Copied out before the skip, which replaces the record these values come from.
    const AccountTotals account = current_account_totals(tables);
    // The totals have gone past the row's account, so it has none. With a row of account 105 and
    // totals at 107, the loop ends here and the fault below is shown.
    if (account.account > row.account) break;
    // Compared with Failed itself: moving past the last account gives EndOfTable, and the account
    // just copied must still be printed.
    if (tables.db.record_skip() == Result::Failed) return Result::Failed;
    if (account.account == row.account) {
      pages.begin_account(account, row.term);
      return Result::Ok;
    }
    pages.print_empty_account(account, row.term);
  }
  show_fault(dbase::Fault::NoSuchRecord, closed_position_table_path(ReportFile::AccountTotals));
  return Result::Failed;
}

// From the current row to the last of its account. Gives the result of the move past that one.
Result print_account(ReportTables& tables, ReportPages& pages) {
  const TransactionRow first = current_transaction(tables);
  if (failed(reach_account(tables, pages, first))) return Result::Failed;

  Result moved = Result::Ok;
  // The result is tested first, so no account is read from a row past the end of the table.
  while (moved == Result::Ok && current_transaction_account(tables) == first.account) {
    pages.print_detail_line(current_transaction(tables));
    if (esc_pressed()) return Result::Escaped;
    moved = tables.in(tables.transactions).record_skip();
  }
  // EndOfTable passes too, so the last account is also closed.
  if (moved != Result::Failed) pages.end_account();
  return moved;
}

Result print_pages(ReportTables& tables, const PortfolioTotals& portfolio) {
  ReportPages pages{portfolio.report_date, read_paging()};
  // Puts both tables on their first row. EndOfTable skips the loop and leaves just the portfolio
  // total to print.
  Result result = either_table_empty(tables);
  while (result == Result::Ok) result = print_account(tables, pages);
  if (result != Result::EndOfTable) return result;
  pages.print_portfolio_total(portfolio.amounts);
  return Result::Ok;
}

}  // namespace

Result print_closed_positions_report(ReportTables& tables, const PortfolioTotals& portfolio) {
  hide_cursor();
  const PrintingNotice notice{" Close Positions Report "};
  Result pages = Result::Ok;
  const Result job = run_print_job([&] { pages = print_pages(tables, portfolio); });
  // ESC gives Escaped, not Failed, so a printout the user stopped keeps its tables.
  if (pages == Result::Failed) discard_report();
  return first_failure(job, pages);
}

}  // namespace orv::closed_report
