#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "correlation/spearman.h"
#include "dbase/workspace.h"
#include "lib/calendar/day_number.h"

// "ANAL.DBF": one record for each series and period. It is never packed, and a series is deleted
// only as a whole; so a ticker may have deleted records among its live ones.
namespace orv::correlation {

enum class AnalysisFile {
  Table = 1,
  ByDate = 2,         // TANAL: by series, then by date.
  ByChange = 3,       // RANAL: by series, then by change, falling as far as a text key can.
  ByCoefficient = 4,  // CANAL: rising. It is brought up to date only for the report.
};

std::string analysis_file_path(AnalysisFile file);

struct AnalysisFields {
  dbase::DbfFieldRef ticker;
  dbase::DbfFieldRef description;
  dbase::DbfFieldRef date;
  dbase::DbfFieldRef change;
  dbase::DbfFieldRef rank;
  dbase::DbfFieldRef type;
  dbase::DbfFieldRef coefficient;  // In the last record of a compared series; else blank.
};

inline constexpr dbase::ExpectedSizes kExpectedSizes{
    .tables = 1, .indexes = 1, .index_blocks = 20, .expression_bytes = 2000, .buffer_bytes = 10000};

struct AnalysisTable {
  dbase::Workspace db = dbase::dbf_init(kExpectedSizes);
  AnalysisFields fields;
  int by_date = dbase::kNoHandle;
  int by_change = dbase::kNoHandle;
  int by_coefficient = dbase::kNoHandle;
};

// A file that cannot be created or opened gives Failed, after the file-error box.
// Replaces the table and its indexes by empty ones. Only the index by date stays open.
Result create_analysis_database(AnalysisTable& table);
// Opens the table and the index by date. Missing, with nothing shown, when the table has no record;
// after a failure nothing is open.
Result open_analysis_database(AnalysisTable& table);
// The index is selected.
Result open_analysis_index(AnalysisTable& table, AnalysisFile index);
void bind_analysis_fields(AnalysisTable& table);

// The periods as the table holds them.
std::vector<std::string> date_texts(std::span<const DayNumber> days);

// One record for each date. A series that was dropped has no ranks.
Result append_series(AnalysisTable& table, const Series& series, RankSpan ranks,
                     std::span<const std::string> dates);

// Marks all of the ticker's records deleted, and leaves the index by date selected.
Result delete_ticker_records(AnalysisTable& table, std::string_view ticker);

// Of the current record.
bool is_field_blank(const AnalysisTable& table, dbase::DbfFieldRef field);

// For a walk that is meant to reach the end of the table.
constexpr Result unless_at_end(Result result) {
  return result == Result::EndOfTable ? Result::Ok : result;
}

}  // namespace orv::correlation
