#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "correlation/analysis_table.h"
#include "correlation/series_building.h"

// The ranks of the table's live series, held in memory: from a new build, or read back.
namespace orv::correlation {

struct RankedSeries {
  std::string ticker{};  // Padded.
  std::vector<Rank> ranks{};
  dbase::RecordNumber last_record = dbase::kNoRecord;
};

// In ticker order.
using RankTable = std::vector<RankedSeries>;

// Null when the symbol is not among them.
const RankedSeries* find_series(const RankTable& ranked, std::string_view symbol);

// Takes the series out of the build, ranks them, appends their records to the table and adds them
// to `ranked`. Failed after ESC.
Result rank_percent_changes(AnalysisTable& table, SeriesBuild& build, RankTable& ranked);

// These read in the order of the index by date, and give EndOfTable when they reach its end.
// The live records of the current record's ticker, from there on.
Result load_reference_ranks(AnalysisTable& table, RankedSeries& series);

enum class Next { First, AfterGiven };

// The first live series, or the one after that given. When there is none, it has no ranks.
Result load_next_reference_ranks(AnalysisTable& table, Next next, RankedSeries& series);

// Every live series. Failed after ESC, and after the file-error box when one of them doesn't have
// the ranks of so many periods.
Result load_rank_table(AnalysisTable& table, std::size_t periods, RankTable& ranked);

}  // namespace orv::correlation
