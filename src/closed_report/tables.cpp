/*
 * Keeps the report in three dBASE tables and two indexes. One column list per table serves both
 * ways: it describes the fields when the table is created and finds them again when it is opened,
 * after which rows are written and read by field place. The file of portfolio totals doubles as
 * the sign that a report exists: without it open_closed_position_tables gives Missing, and
 * discard_report works by deleting it. Tables must be open before their indexes, and most calls
 * act on the workspace's current table, so selecting one comes first.
 */
#include "closed_report/tables.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "closed_report/report_programs.h"
#include "lib/enum_table.h"
#include "lib/files/file_access.h"
#include "lib/files/file_error.h"

namespace orv::closed_report {
namespace {

using dbase::DbfFieldDescriptor;
using dbase::Workspace;
using enum dbase::FieldType;

constexpr auto kFileNames = by_key<ReportFile::Count, std::string_view>({
    {ReportFile::AccountTotals, "ORVCLSH.DBF"},
    {ReportFile::Transactions, "ORVCLSX.DBF"},
    {ReportFile::PortfolioTotals, "CORVCLS.DBF"},
    {ReportFile::AccountIndex, "ORVCLSH.NDX"},
    {ReportFile::TransactionIndex, "ORVCLSX.NDX"},
});

// A field of a table, under its place in the table's enumeration of fields.
struct Column {
  // Must equal the column's position in its list, which the assertions below check.
  int place;
  std::string_view name;
  dbase::FieldType type;
  std::uint16_t width;
  std::uint16_t decimals = 0;
};

// Amounts are four fields in a row, in this order.
enum AmountField { kSales, kCost, kFees, kGain, kAmountFields };

// The place of one of the amounts that begin at `first`.
constexpr int amount_at(int first, AmountField amount) {
  // For a transaction, whose amounts begin at place 8, the gain is at 8 + 3 = 11.
  return first + amount;
}

// Each table: the places of its fields, and its columns, each beside its place.
namespace transaction {
// The last name marks the first of four amount fields, so a new field goes before it and the
// amounts move along.
enum Field { kAccount, kOrder, kHold, kIssue, kTicker, kQuantity, kAcquired, kSold, kAmounts };
constexpr int kFieldCount = kAmounts + int{kAmountFields};
constexpr Column kColumns[] = {
    {kAccount, "TRX_ACCT", Character, 5},
    {kOrder, "ORDER", Character, 1},
    {kHold, "HOLD", Character, 1},
    {kIssue, "ISSUE", Character, 1},
    {kTicker, "TICKER", Character, 8},
    {kQuantity, "QTY", Numeric, 5},
    {kAcquired, "ACQ_DATE", Character, 8},
    {kSold, "SOLD_DATE", Character, 8},
    {amount_at(kAmounts, kSales), "SALES", Numeric, 12, 2},
    {amount_at(kAmounts, kCost), "COST", Numeric, 12, 2},
    {amount_at(kAmounts, kFees), "FEES", Numeric, 7, 2},
    {amount_at(kAmounts, kGain), "GAIN", Numeric, 12, 2},
};
// bind_fields stores the references in list order and the rows look them up by place. A column out
// of order would read or write the wrong field, so this stops the build instead.
static_assert(in_key_order(kColumns, &Column::place) &&
              std::size(kColumns) == std::size_t{kFieldCount});
// Takes the place of 'S' or 'L' in HOLD. The term of a leg is still known from ORDER.
constexpr char kLegHold = 'X';
}  // namespace transaction

namespace account {
// Two blocks of four amounts: short-term at places 3 to 6, long-term at 7 to 10, eleven fields in
// all.
enum Field { kCode, kName, kBroker, kShortTerm, kLongTerm = kShortTerm + int{kAmountFields} };
constexpr int kFieldCount = kLongTerm + int{kAmountFields};
constexpr Column kColumns[] = {
    {kCode, "ACCOUNT", Character, 5},
    {kName, "NAME", Character, 20},
    {kBroker, "BROKER", Character, 20},
    {amount_at(kShortTerm, kSales), "ST_SALES", Numeric, 12, 2},
    {amount_at(kShortTerm, kCost), "ST_COST", Numeric, 12, 2},
    {amount_at(kShortTerm, kFees), "ST_FEES", Numeric, 12, 2},
    {amount_at(kShortTerm, kGain), "ST_GAIN", Numeric, 12, 2},
    {amount_at(kLongTerm, kSales), "LT_SALES", Numeric, 12, 2},
    {amount_at(kLongTerm, kCost), "LT_COST", Numeric, 12, 2},
    {amount_at(kLongTerm, kFees), "LT_FEES", Numeric, 12, 2},
    {amount_at(kLongTerm, kGain), "LT_GAIN", Numeric, 12, 2},
};
static_assert(in_key_order(kColumns, &Column::place) &&
              std::size(kColumns) == std::size_t{kFieldCount});
}  // namespace account

namespace whole_portfolio {
enum Field { kReportDate, kAmounts };
constexpr int kFieldCount = kAmounts + int{kAmountFields};
constexpr Column kColumns[] = {
    {kReportDate, "RPT_DATE", dbase::FieldType::Date, 8},
    {amount_at(kAmounts, kSales), "CLS_SALES", Numeric, 12, 2},
    {amount_at(kAmounts, kCost), "CLS_COST", Numeric, 12, 2},
    {amount_at(kAmounts, kFees), "CLS_FEES", Numeric, 12, 2},
    {amount_at(kAmounts, kGain), "CLS_GAIN", Numeric, 12, 2},
};
static_assert(in_key_order(kColumns, &Column::place) &&
              std::size(kColumns) == std::size_t{kFieldCount});
}  // namespace whole_portfolio

// What the shared functions need to handle any of the three tables. The member pointer picks the
// table's slot in ReportTables, and bind finds its fields once it is open.
struct TableKind {
  ReportFile file;
  std::span<const Column> columns;
  BoundTable ReportTables::*table;
  bool (*bind)(ReportTables&);
};

constexpr TableKind kAccountTotals{ReportFile::AccountTotals, account::kColumns,
                                   &ReportTables::accounts, bind_account_total_fields};
constexpr TableKind kTransactions{ReportFile::Transactions, transaction::kColumns,
                                  &ReportTables::transactions, bind_transaction_fields};
constexpr TableKind kPortfolioTotals{ReportFile::PortfolioTotals, whole_portfolio::kColumns,
                                     &ReportTables::portfolio, bind_portfolio_total_fields};

std::vector<DbfFieldDescriptor> descriptors_of(const TableKind& kind) {
  std::vector<DbfFieldDescriptor> fields;
  for (const Column& column : kind.columns) {
    // Descriptors follow the column list, so the file has its fields in the same order as the
    // places.
    fields.push_back({std::string{column.name}, column.type, column.width, column.decimals});
  }
  return fields;
}

// A table's record buffer, by the places of its fields.
struct RowReader {
  // Holds references, so it shows whatever record is current at the time of the call, not the one
  // current when it was made.
  const Workspace& db;
  const BoundTable& table;

  std::string text(int field) const {
    // Copied into a string, so the value survives a move to another record.
    return std::string{db.field_get_string(table.fields[field])};
  }
  // Looks at the first character alone, which is enough for the one-letter fields.
  bool holds(int field, char letter) const { return text(field).starts_with(letter); }
  int whole_number(int field) const { return db.field_get_int(table.fields[field]); }
  double number(int field) const { return db.field_get_double(table.fields[field]); }
  Amounts amounts(int first) const {
    return {number(amount_at(first, kSales)), number(amount_at(first, kCost)),
            number(amount_at(first, kFees)), number(amount_at(first, kGain))};
  }
};

// Fills the record buffer; append_row then writes it out. The overloads are chosen by type, so a
// char is stored as a letter and an int as a number.
struct RowWriter {
  Workspace& db;
  const BoundTable& table;

  void put(int field, std::string_view text) const {
    db.field_put_string(table.fields[field], text);
  }
  void put(int field, char letter) const { put(field, {&letter, 1}); }
  void put(int field, int number) const { db.field_put_int(table.fields[field], number); }
  void put(int field, double number) const { db.field_put_double(table.fields[field], number); }
  // Separate from the full set so that a leg can leave its fees and gain as the blank record has
  // them.
  void put_sales_and_cost(int first, const Amounts& amounts) const {
    put(amount_at(first, kSales), amounts.sales);
    put(amount_at(first, kCost), amounts.cost);
  }
  void put(int first, const Amounts& amounts) const {
    put_sales_and_cost(first, amounts);
    put(amount_at(first, kFees), amounts.fees);
    put(amount_at(first, kGain), amounts.gain);
  }
};

template <typename Fill>
Result append_row(ReportTables& tables, const BoundTable& table, Fill fill) {
  // Starting from a blank record means that fields the caller doesn't fill stay blank instead of
  // keeping values of the row before.
  if (failed(tables.in(table).record_append_blank())) return Result::Failed;
  fill(RowWriter{tables.db, table});
  // Acts on the table selected for the append, so the fill function must not select another one.
  return tables.db.record_write();
}

bool bind_fields(ReportTables& tables, const TableKind& kind) {
  std::vector<dbase::DbfFieldRef>& refs = (tables.*kind.table).fields;
  // Cleared because the same tables may be bound again after a rebuild, and leftover references
  // would shift the places.
  refs.clear();
  for (const Column& column : kind.columns) refs.push_back(tables.db.field_ref(column.name));
  // A default reference stands for a column that wasn't found, so one missing column makes the
  // whole binding fail.
  return std::ranges::count(refs, dbase::DbfFieldRef{}) == 0;
}

// Takes the number of a table just opened or created. One with other fields counts as not open.
Result adopt_table(ReportTables& tables, const TableKind& kind, int number) {
  // Binding looks the names up in the current table, so this has to follow the open or create
  // directly. When a field is missing the number is dropped, and check_table_handle then treats
  // the table like one that didn't open.
  if (number != dbase::kNoHandle && !kind.bind(tables)) number = dbase::kNoHandle;
  (tables.*kind.table).number = number;
  return check_table_handle(number, closed_position_table_path(kind.file));
}

// Ok on the first row. Missing, with nothing shown, when there is no file or no row.
Result open_table(ReportTables& tables, const TableKind& kind) {
  const std::string path = closed_position_table_path(kind.file);
  // Tested before opening, because a missing file is an ordinary case here and must not be shown
  // as an error.
  if (!file_exists(path)) return Result::Missing;
  if (failed(adopt_table(tables, kind, tables.db.table_open(path)))) return Result::Failed;
  const Result top = tables.db.record_top();
  // A table without rows is reported like one that isn't there, but it stays open, so the caller
  // has to close it.
  if (top == Result::EndOfTable) return Result::Missing;
  return failed(top) ? Result::Failed : Result::Ok;
}

Result remove_index(ReportFile index) {
  const std::string path = closed_position_table_path(index);
  // A delete also fails when there was no file, which is fine here. It counts as a failure only
  // when the file is still there afterwards.
  if (!failed(delete_file(path)) || !file_exists(path)) return Result::Ok;
  show_open_error(FileErrorKind::Open, path);
  return Result::Failed;
}

Result open_index(ReportTables& tables, const BoundTable& table, ReportFile index) {
  const std::string path = closed_position_table_path(index);
  // The table is selected first, since an index is opened for the current table.
  return check_table_handle(tables.in(table).index_open(path), path);
}

// By account, term, and the year, month and day of the sale, wherever the date order puts them.
std::string transaction_key() {
  constexpr std::ptrdiff_t kPartAndSeparator = 3;
  const DateFormat format = date_format();
  std::string key = "TRX_ACCT+ORDER";
  for (const char part : {'Y', 'M', 'D'}) {
    // Each part of the date takes two digits and a separator, and SUBSTR counts from 1. With the
    // order month, day, year, the year is at place 2 and starts at 2 * 3 + 1 = 7, the month at 1
    // and the day at 4.
    const std::ptrdiff_t place = std::ranges::find(format.order, part) - format.order.begin();
    // The year goes first in the key whatever the stored order, because the key is compared as
    // text from the left.
    key += "+SUBSTR(SOLD_DATE," + std::to_string(place * kPartAndSeparator + 1) + ",2)";
  }
  return key;
}

// Leaves the table open.
Result build_index(Workspace& db, ReportFile table, ReportFile index, std::string_view key,
                   dbase::Keys keys) {
  const std::string table_path = closed_position_table_path(table);
  if (failed(check_table_handle(db.table_open(table_path), table_path))) return Result::Failed;
  const std::string index_path = closed_position_table_path(index);
  // The key names fields of the table just opened, so that table must still be the current one.
  const int number = db.index_create(index_path, key, keys);
  if (failed(check_table_handle(number, index_path))) return Result::Failed;
  // Closed here because the report program opens the index by itself later on.
  return db.index_close(number);
}

}  // namespace

std::string closed_position_table_path(ReportFile file) {
  return in_report_directory(kFileNames[static_cast<std::size_t>(file)]);
}

void discard_report() {
  // The result is ignored because the file may already be gone. The other tables stay on disk, but
  // without this one they are not opened as a report.
  std::ignore = delete_file(closed_position_table_path(ReportFile::PortfolioTotals));
}

Result create_closed_position_tables(ReportTables& tables) {
  for (const ReportFile index : {ReportFile::AccountIndex, ReportFile::TransactionIndex}) {
    // Old indexes go before the tables are replaced; one left behind would point to rows of the
    // earlier tables.
    if (failed(remove_index(index))) return Result::Failed;
  }
  for (const TableKind& kind : {kAccountTotals, kTransactions, kPortfolioTotals}) {
    const int number =
        tables.db.table_create(closed_position_table_path(kind.file), descriptors_of(kind));
    // Stops at the first failure and leaves the tables created before it open.
    if (failed(adopt_table(tables, kind, number))) return Result::Failed;
  }
  return Result::Ok;
}

Result open_closed_position_tables(ReportTables& tables) {
  // Makes the function usable again after a build, when the same files may still be open.
  if (failed(tables.db.table_close_all())) return Result::Failed;
  // Checked first, so a discarded report is Missing even when its other two tables are intact.
  if (!file_exists(closed_position_table_path(ReportFile::PortfolioTotals))) return Result::Missing;

  Result result = open_table(tables, kAccountTotals);
  // The portfolio table is not opened here; read_portfolio_totals opens and closes it by itself.
  if (!failed(result)) result = open_table(tables, kTransactions);
  // When the second table is missing or empty, the first is already open, so both are closed
  // before the result is given.
  if (failed(result)) std::ignore = tables.db.table_close_all();
  return result;
}

Result open_closed_position_indexes(ReportTables& tables) {
  // The account index comes first, and a failure there leaves the transaction index unopened. Both
  // tables must already be open.
  if (failed(open_index(tables, tables.accounts, ReportFile::AccountIndex))) return Result::Failed;
  return open_index(tables, tables.transactions, ReportFile::TransactionIndex);
}

Result build_closed_position_indexes(Workspace& db) {
  // Unique, since an account has one row of totals.
  Result result = build_index(db, ReportFile::AccountTotals, ReportFile::AccountIndex, "ACCOUNT",
                              dbase::Keys::Unique);
  // The table is closed whether or not its index was built, and the earlier failure is the one
  // passed on.
  result = first_failure(result, db.table_close_all());
  if (failed(result)) return result;
  // Keys may repeat, because an account can have several sales of one term on the same day, and
  // legs share the term and date of their strategy. This table is still open on return.
  return build_index(db, ReportFile::Transactions, ReportFile::TransactionIndex, transaction_key(),
                     dbase::Keys::MayRepeat);
}

Result either_table_empty(ReportTables& tables) {
  // Besides testing for rows, this moves both tables to their first one, which is where
  // print_pages starts.
  const Result accounts = tables.in(tables.accounts).record_top();
  return failed(accounts) ? accounts : tables.in(tables.transactions).record_top();
}

// This and the two functions after it give bind_fields the signature that TableKind::bind expects,
// each for its own table.
bool bind_account_total_fields(ReportTables& tables) {
  return bind_fields(tables, kAccountTotals);
}

bool bind_transaction_fields(ReportTables& tables) {
  return bind_fields(tables, kTransactions);
}

bool bind_portfolio_total_fields(ReportTables& tables) {
  return bind_fields(tables, kPortfolioTotals);
}

Result append_transaction(ReportTables& tables, const TransactionRow& row) {
  using namespace transaction;
  return append_row(tables, tables.transactions, [&](RowWriter fields) {
    fields.put(kAccount, row.account);
    // ORDER holds the stored term, 'A' or 'B', and is what the index sorts by. HOLD is the letter
    // for the reader, so a long-term leg has 'B' here and 'X' below.
    fields.put(kOrder, static_cast<char>(row.term));
    fields.put(kHold, row.is_leg ? kLegHold : hold_letter(row.term));
    fields.put(kIssue, row.issue);
    fields.put(kTicker, row.ticker);
    fields.put(kQuantity, row.quantity);
    fields.put(kSold, row.date_sold);
    if (row.is_leg) {
      // The date acquired, the fees and the gain are not put for a leg, so they remain blank in
      // the table.
      fields.put_sales_and_cost(kAmounts, row.amounts);
    } else {
      fields.put(kAcquired, row.date_acquired);
      fields.put(kAmounts, row.amounts);
    }
  });
}

Result append_account_totals(ReportTables& tables, const AccountTotals& totals) {
  using namespace account;
  return append_row(tables, tables.accounts, [&](RowWriter fields) {
    fields.put(kCode, totals.account);
    fields.put(kName, totals.name);
    fields.put(kBroker, totals.broker);
    // Places 3 to 6; the long-term amounts then fill places 7 to 10.
    fields.put(kShortTerm, totals.short_term);
    fields.put(kLongTerm, totals.long_term);
  });
}

Result append_portfolio_totals(ReportTables& tables, DayNumber report_day, const Amounts& amounts) {
  using namespace whole_portfolio;
  return append_row(tables, tables.portfolio, [&](RowWriter fields) {
    // Stored in one fixed layout, unlike the dates of the transactions, so it reads back correctly
    // after the configured date order changes.
    fields.put(kReportDate, day_to_date_layout(DateLayout::CCYYMMDD, report_day));
    fields.put(kAmounts, amounts);
  });
}

TransactionRow current_transaction(const ReportTables& tables) {
  using namespace transaction;
  const RowReader fields{tables.db, tables.transactions};
  return {.account = fields.text(kAccount),
          .term = fields.holds(kOrder, static_cast<char>(Term::Short)) ? Term::Short : Term::Long,
          .is_leg = fields.holds(kHold, kLegHold),
          .issue = fields.text(kIssue),
          .ticker = fields.text(kTicker),
          .quantity = fields.whole_number(kQuantity),
          .date_acquired = fields.text(kAcquired),
          .date_sold = fields.text(kSold),
          .amounts = fields.amounts(kAmounts)};
}

std::string current_transaction_account(const ReportTables& tables) {
  // Reads a single field, so print_account can test for the end of an account without building a
  // whole row.
  return RowReader{tables.db, tables.transactions}.text(transaction::kAccount);
}

AccountTotals current_account_totals(const ReportTables& tables) {
  using namespace account;
  const RowReader fields{tables.db, tables.accounts};
  // Given by position, so the order must stay that of the members of AccountTotals.
  return {fields.text(kCode), fields.text(kName), fields.text(kBroker), fields.amounts(kShortTerm),
          fields.amounts(kLongTerm)};
}

std::optional<PortfolioTotals> read_portfolio_totals(ReportTables& tables) {
  using namespace whole_portfolio;
  std::optional<PortfolioTotals> totals;
  // Cleared first because open_table returns before it stores a number when the file is missing,
  // and the close below would then use one from an earlier open.
  tables.portfolio = {};
  if (!failed(open_table(tables, kPortfolioTotals))) {
    const RowReader fields{tables.db, tables.portfolio};
    const DayNumber day = date_layout_to_day(DateLayout::CCYYMMDD, fields.text(kReportDate));
    // The stored day is turned into the configured order here, so callers can print it as it is.
    totals = {day_to_date_text(day), fields.amounts(kAmounts)};
  }
  // Done in every case, since open_table leaves a table without rows open.
  std::ignore = tables.in(tables.portfolio).table_close();
  // Without totals the report can't be used, so it is discarded and the next open gives Missing.
  if (!totals) discard_report();
  return totals;
}

}  // namespace orv::closed_report
