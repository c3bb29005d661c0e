/*
 * Creates, opens and fills the analysis table and its indexes, and marks records deleted. One list
 * of facts describes the columns for both creation and binding; another gives each file its name,
 * key and handle. The table must be created or opened first, which also binds its fields, before
 * records are appended or deleted. Handles and field refs live in the caller's AnalysisTable.
 */
#include "correlation/analysis_table.h"

#include <tuple>

#include "correlation/file_names.h"
#include "lib/calendar/date_text.h"
#include "lib/files/file_access.h"
#include "lib/text/value_text.h"

namespace orv::correlation {
namespace {

using dbase::FieldType;

struct FieldFacts {
  dbase::DbfFieldRef AnalysisFields::*ref;
  const char* name;
  FieldType type;
  std::uint16_t width;
  std::uint16_t decimals = 0;
};

constexpr FieldFacts kFields[] = {
    {&AnalysisFields::ticker, "TICKER", FieldType::Character, kTickerWidth},
    {&AnalysisFields::description, "DESC", FieldType::Character, 39},
    {&AnalysisFields::date, "DATE", FieldType::Character, 8},
    {&AnalysisFields::change, "PCHG", FieldType::Numeric, kChangeWidth, kChangeDecimals},
    {&AnalysisFields::rank, "RPCHG", FieldType::Character, 6},
    {&AnalysisFields::type, "TYPE", FieldType::Character, 1},
    {&AnalysisFields::coefficient, "CORR", FieldType::Numeric, 5},
};

struct FileFacts {
  std::string_view name;
  std::string_view key{};
  int AnalysisTable::*handle = nullptr;
};

// Table has neither a key nor a handle member, so create_index and open_analysis_index, which go
// through that member pointer, take only the index values.
constexpr FileFacts facts_of(AnalysisFile file) {
  switch (file) {
    case AnalysisFile::ByDate: return {"TANAL", "TICKER+DATE", &AnalysisTable::by_date};
    case AnalysisFile::ByChange:
      // Subtracting from 100 makes a rising text key list falling changes: 2.5 gives 97.50000 and
      // -3 gives 103.00000, both right-aligned, so 2.5 comes first. This holds for changes up to
      // 100, where the difference is not yet negative.
      return {"RANAL", "TICKER+STR(100-PCHG,11,5)", &AnalysisTable::by_change};
    case AnalysisFile::ByCoefficient:
      // Adding 1000 keeps negative coefficients in order as text: -250 becomes 750 and 250 becomes
      // 1250, each padded to five characters.
      return {"CANAL", "STR(1000+CORR,5,0)", &AnalysisTable::by_coefficient};
    case AnalysisFile::Table: break;
  }
  return {"ANAL.DBF"};
}

Result create_table(AnalysisTable& table) {
  std::vector<dbase::DbfFieldDescriptor> fields;
  for (const FieldFacts& field : kFields) {
    fields.push_back({field.name, field.type, field.width, field.decimals});
  }
  const std::string path = analysis_file_path(AnalysisFile::Table);
  return check_table_handle(table.db.table_create(path, fields), path);
}

Result create_index(AnalysisTable& table, AnalysisFile index) {
  const std::string path = analysis_file_path(index);
  int& handle = table.*facts_of(index).handle;
  handle = table.db.index_create(path, facts_of(index).key);
  const Result result = check_table_handle(handle, path);
  return failed(result) || index == AnalysisFile::ByDate ? result : table.db.index_close(handle);
}

Result open_table(AnalysisTable& table) {
  const std::string path = analysis_file_path(AnalysisFile::Table);
  if (const Result result = check_table_handle(table.db.table_open(path), path); failed(result)) {
    return result;
  }
  // An empty table stops here as Missing, before the index is opened.
  if (const Result top = table.db.record_top(); failed(top)) {
    return top == Result::EndOfTable ? Result::Missing : Result::Failed;
  }
  bind_analysis_fields(table);
  return open_analysis_index(table, AnalysisFile::ByDate);
}

}  // namespace

std::string analysis_file_path(AnalysisFile file) {
  return group_file_path(facts_of(file).name);
}

Result create_analysis_database(AnalysisTable& table) {
  using enum AnalysisFile;
  Result result = create_table(table);
  bind_analysis_fields(table);
  // ByDate comes last because create_index leaves it open. The others are closed again before the
  // next is made, so at most one index is open.
  for (const AnalysisFile index : {ByChange, ByCoefficient, ByDate}) {
    if (!failed(result)) result = create_index(table, index);
  }
  return result;
}

Result open_analysis_database(AnalysisTable& table) {
  Result result = table.db.table_close_all();
  if (!failed(result)) result = open_table(table);
  if (failed(result)) std::ignore = table.db.table_close_all();
  return result;
}

Result open_analysis_index(AnalysisTable& table, AnalysisFile index) {
  const std::string path = analysis_file_path(index);
  int& handle = table.*facts_of(index).handle;
  handle = table.db.index_open(path);
  return check_table_handle(handle, path);
}

void bind_analysis_fields(AnalysisTable& table) {
  for (const FieldFacts& field : kFields) table.fields.*field.ref = table.db.field_ref(field.name);
}

std::vector<std::string> date_texts(std::span<const DayNumber> days) {
  std::vector<std::string> texts;
  // With the year first, text order in TICKER+DATE is also date order.
  for (const DayNumber day : days) texts.push_back(day_to_date_layout(DateLayout::CCYYMMDD, day));
  return texts;
}

Result append_series(AnalysisTable& table, const Series& series, RankSpan ranks,
                     std::span<const std::string> dates) {
  dbase::Workspace& db = table.db;
  const AnalysisFields& fields = table.fields;
  // Cleared once: the texts put before the loop serve every record appended, and CORR stays blank
  // in them.
  db.record_clear();
  if (series.dropped) db.record_mark_deleted();
  db.field_put_string(fields.ticker, series.ticker);
  db.field_put_string(fields.description, series.description);
  db.field_put_string(fields.type, {&series.type, 1});
  // The changes, and the ranks unless the series was dropped, need an entry for each date. A
  // failed append leaves the earlier records in place.
  for (std::size_t period = 0; period < dates.size(); ++period) {
    db.field_put_string(fields.date, dates[period]);
    db.field_put_double(fields.change,
                        static_cast<double>(series.changes[period]) / kChangesPerPercent);
    if (!series.dropped) db.field_put_int(fields.rank, ranks[period]);
    if (const Result result = db.record_append(); failed(result)) return result;
  }
  return Result::Ok;
}

Result delete_ticker_records(AnalysisTable& table, std::string_view ticker) {
  dbase::Workspace& db = table.db;
  // Padded to the field's width, so that a ticker does not match a longer one beginning with it.
  const std::string padded = padded_ticker(ticker);
  db.index_select(table.by_date);
  Result result = db.index_seek(padded) == dbase::Seek::Failed ? Result::Failed : Result::Ok;
  // Without a match the walk ends at once, and the result is Ok. Marking a record leaves its key
  // unchanged, so the skip still leads to the next date.
  while (!failed(result) && !db.record_at_end() &&
         db.field_get_string(table.fields.ticker) == padded) {
    db.record_mark_deleted();
    result = db.record_write();
    if (!failed(result)) result = db.record_skip();
  }
  return unless_at_end(result);
}

bool is_field_blank(const AnalysisTable& table, dbase::DbfFieldRef field) {
  // A stored zero keeps its digit, and so does not count as blank.
  return trim_left(table.db.field_get_string(field)).empty();
}

}  // namespace orv::correlation
