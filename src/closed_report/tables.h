#pragma once

#include <optional>
#include <string>
#include <vector>

#include "closed_report/rows.h"
#include "dbase/workspace.h"
#include "lib/calendar/day_number.h"

// The report's three tables and two indexes. A failure has been shown unless something else is
// said.
namespace orv::closed_report {

enum class ReportFile {
  AccountTotals = 0,
  Transactions = 1,
  PortfolioTotals = 2,  // Its one row is written last, and so marks a usable set of tables.
  AccountIndex = 3,
  TransactionIndex = 4,
  Count,
};

std::string closed_position_table_path(ReportFile file);

// Deletes the portfolio totals, so that the next start builds the report again.
void discard_report();

struct BoundTable {
  int number = dbase::kNoHandle;
  std::vector<dbase::DbfFieldRef> fields{};
};

struct ReportTables {
  dbase::Workspace db{};
  BoundTable accounts{};
  BoundTable transactions{};
  BoundTable portfolio{};

  // Selects the table, for a move.
  dbase::Workspace& in(const BoundTable& table) {
    db.table_select(table.number);
    return db;
  }
};

// Removes the indexes and replaces the tables by empty ones, which stay open.
Result create_closed_position_tables(ReportTables& tables);

// Opens the account totals and the transactions. Missing, with nothing shown, when a table is
// missing or one of the two is empty; Failed when one cannot be opened or read. Then none is left
// open.
Result open_closed_position_tables(ReportTables& tables);
// Puts the two open tables in the order of their indexes.
Result open_closed_position_indexes(ReportTables& tables);
// Makes both indexes anew. The transactions stay open.
Result build_closed_position_indexes(dbase::Workspace& db);

// Moves both open tables to their first rows. EndOfTable when either has none.
Result either_table_empty(ReportTables& tables);

// These three look up the selected table's fields; false when it lacks one.
bool bind_account_total_fields(ReportTables& tables);
bool bind_transaction_fields(ReportTables& tables);
bool bind_portfolio_total_fields(ReportTables& tables);

// An amount too wide for its field gives up its cents, and fails when that is not enough.
Result append_transaction(ReportTables& tables, const TransactionRow& row);
Result append_account_totals(ReportTables& tables, const AccountTotals& totals);
Result append_portfolio_totals(ReportTables& tables, DayNumber report_day, const Amounts& amounts);

// The current rows. Texts keep the blanks that fill their fields.
TransactionRow current_transaction(const ReportTables& tables);
std::string current_transaction_account(const ReportTables& tables);
AccountTotals current_account_totals(const ReportTables& tables);

// Opens, reads and closes the table. When it has no row to give, the report is discarded; nothing
// is shown for a table that is only missing or empty.
std::optional<PortfolioTotals> read_portfolio_totals(ReportTables& tables);

}  // namespace orv::closed_report
