/*
 * Walks the position file of each listed account and copies its sales into the report tables,
 * echoing the rows on a progress screen. Amounts add up on the way: main rows into the account's
 * totals by term, and those into the portfolio sums, which are appended last. One Build object
 * carries the tables, the cut-off day, the screen row and the sums through the pass. A result
 * other than Ok at any depth ends the pass, and the outermost function then discards the report.
 */
#include "closed_report/build.h"

#include <tuple>

#include "closed_report/prerequisites.h"
#include "closed_report/progress_screen.h"
#include "closed_report/report_programs.h"
#include "lib/help/help.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/video.h"
#include "portfolio/position_file.h"

namespace orv::closed_report {
namespace {

using portfolio::PositionRecord;

constexpr int kAccountListSlot = 0;
constexpr int kPositionFileSlot = 1;

// One pass over the accounts.
struct Build {
  ReportTables& tables;
  DayNumber report_day;
  int progress_row = kFirstProgressRow;
  Amounts portfolio_sums{};
};

TransactionRow transaction_row(const std::string& account, const PositionRecord& position) {
  const bool has_issue = position.issue != portfolio::Issue::None;
  return {.account = account,
          .term = is_long_term(position) ? Term::Long : Term::Short,
          .issue{has_issue ? static_cast<char>(position.issue) : ' '},
          .ticker = position.ticker,
          .quantity = position.quantity,
          .date_acquired = day_to_date_text(position.date_acquired),
          .date_sold = day_to_date_text(position.date_sold),
          .amounts = {sales_amount(position), cost_amount(position), position.fees, position.gain}};
}

// A leg takes its term and sale date from the strategy's main record, so it stays in the same
// section of the report. A leg that would be short-term by itself is filed as long-term under a
// long-term strategy.
TransactionRow leg_row(const TransactionRow& strategy, const PositionRecord& leg) {
  TransactionRow row = transaction_row(strategy.account, leg);
  row.is_leg = true;
  row.term = strategy.term;
  row.date_sold = strategy.date_sold;
  return row;
}

Result add_row(Build& build, const TransactionRow& row) {
  show_transaction_in_progress(build.progress_row, row);
  build.progress_row = advance_progress_row(build.progress_row);
  return append_transaction(build.tables, row);
}

// Leaves the file on the strategy's main record, for the walk to go on from.
Result add_legs(Build& build, KeyedFile& file, const portfolio::PositionKey& key,
                const TransactionRow& strategy) {
  const auto parts = read_strategy_legs(file, key);
  if (!parts) return Result::Failed;
  for (const PositionRecord& leg : parts->legs) {
    // The first leg without a ticker ends the strategy; entries after it are not looked at.
    if (leg.ticker.empty()) break;
    if (failed(add_row(build, leg_row(strategy, leg)))) return Result::Failed;
  }
  return position_get(file, key).status;
}

Result add_transaction(Build& build, KeyedFile& file, const portfolio::FoundPosition& found,
                       AccountTotals& totals) {
  const TransactionRow row = transaction_row(totals.account, found.position);
  // The main record alone enters the totals. Legs are added as rows without amounts being summed,
  // so a strategy isn't counted twice.
  totals.of(row.term) += row.amounts;
  if (failed(add_row(build, row))) return Result::Failed;
  // ESC is looked at once for each main record, after its row is stored and before its legs, so a
  // strategy's legs are not interrupted once begun.
  if (esc_pressed()) return Result::Escaped;
  if (found.key.role() != portfolio::Role::Strategy) return Result::Ok;
  return add_legs(build, file, found.key, row);
}

Result add_transactions(Build& build, AccountTotals& totals) {
  auto opened = portfolio::open_account_position_file(kPositionFileSlot, totals.account);
  // The totals then stay at zero, and the account still gets its totals row from add_account.
  if (!opened) return Result::Ok;
  KeyedFile& file = opened->file;
  portfolio::FoundPosition found = portfolio::position_first(file);
  for (; found.found(); found = portfolio::position_next(file)) {
    // A sale on the report day itself is still taken; one dated a day later is passed over.
    if (!found.key.is_transaction() || found.position.date_sold > build.report_day) continue;
    const Result added = add_transaction(build, file, found, totals);
    if (failed(added)) return added;
  }
  // The loop ends on a read failure as well as at the end of the file, so the two are told apart
  // here. The file is closed in either case.
  return first_failure(found.failure(), portfolio::position_close(file));
}

Result add_account(Build& build, const portfolio::AccountRecord& account) {
  build.progress_row = advance_progress_row(build.progress_row);
  // The row is not advanced after the account code, so the account's first transaction is shown on
  // the same screen row.
  show_account_in_progress(build.progress_row, account.code);

  AccountTotals totals{account.code, account.name, account.broker};
  if (const Result added = add_transactions(build, totals); failed(added)) return added;
  if (failed(append_account_totals(build.tables, totals))) return Result::Failed;
  build.portfolio_sums += totals.overall();
  return esc_pressed() ? Result::Escaped : Result::Ok;
}

Result create_and_fill(ReportTables& tables) {
  if (const Result created = create_closed_position_tables(tables); failed(created)) return created;
  if (const Result space = check_disk_space_for_reports(); failed(space)) return space;
  if (const Result filled = fill_closed_position_tables(tables); failed(filled)) return filled;
  // Accounts without any sale still fill the tables successfully; it is this move to the first
  // transaction that then gives EndOfTable.
  return tables.in(tables.transactions).record_top();
}

}  // namespace

Result build_closed_positions_report(ReportTables& tables) {
  const Result filled = create_and_fill(tables);
  // The tables are closed whatever the fill gave, and before the report is discarded.
  const Result result = first_failure(filled, tables.db.table_close_all());
  if (failed(result)) discard_report();
  if (result == Result::EndOfTable) {
    std::ignore = log_problem("No data for Close Positions Report");
    show_help_message(message::kNothingToReport);
  }
  return result;
}

Result fill_closed_position_tables(ReportTables& tables) {
  hide_cursor();
  clear_screen_colors(colours().normal);
  if (!portfolio::account_list_exists()) return Result::Missing;
  draw_build_progress_screen();

  // A list that doesn't open, or has no account, leaves nothing to report; one that breaks off
  // must not give a report.
  const portfolio::AccountList list = portfolio::read_account_list(kAccountListSlot);
  // The failure has to be tested before the emptiness: a list that broke off before its first
  // account would otherwise pass for one without accounts.
  if (list.opened && failed(list.result)) return Result::Failed;
  if (list.opened && list.accounts.empty()) return Result::EndOfTable;

  Build build{tables, parameters().last_market_date};
  for (const portfolio::AccountRecord& account : list.accounts) {
    if (const Result added = add_account(build, account); failed(added)) return added;
  }
  return append_portfolio_totals(tables, build.report_day, build.portfolio_sums);
}

}  // namespace orv::closed_report
