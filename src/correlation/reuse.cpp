#include "correlation/reuse.h"

#include "correlation/coefficients.h"
#include "correlation/master_lists.h"
#include "correlation/pairs_file.h"
#include "lib/text/value_text.h"

namespace orv::correlation {
namespace {

// Whether a partial rebuild brings the kind's reference in and takes it out again. An index stays
// where its build put it: at the start of the table.
bool exchanges_reference(Kind kind) {
  return facts_of(kind).reference_series == ReferenceSeries::Separate &&
         is_relative_to_market(kind);
}

// Runs `remove` unless the master list has the symbol, which makes it one of the compared series.
Result unless_listed(Kind kind, std::string_view symbol, const std::function<Result()>& remove) {
  const Compared compared = facts_of(kind).compared;
  bool listed = false;
  if (has_master_list(compared)) {
    const Result walked = walk_master_list(compared, [&](std::string_view entry) {
      listed = listed || entry == symbol;
      return Result::Ok;
    });
    if (failed(walked)) return walked;
  }
  return listed ? Result::Ok : remove();
}

// A group may be asked for in place of the index that the table was built for. That index is then
// no part of the analysis, though it keeps its records.
Result leave_out_former_index(AnalysisTable& table, const Request& request, RankTable& ranked) {
  constexpr dbase::RecordNumber kFirstRecord = 1;
  if (const Result result = table.db.record_go(kFirstRecord); failed(result)) return result;
  const std::string first{trim_right(table.db.field_get_string(table.fields.ticker))};
  if (first == request.reference.symbol) return Result::Ok;
  return unless_listed(request.kind, first, [&] {
    std::erase_if(ranked, [&](auto& series) { return series.ticker == padded_ticker(first); });
    return Result::Ok;
  });
}

Result add_new_reference(AnalysisTable& table, SeriesBuild& build, RankTable& ranked) {
  if (find_series(ranked, build.request.reference.symbol) != nullptr) return Result::Ok;
  Result result = open_analysis_index(table, AnalysisFile::ByChange);
  if (!failed(result)) result = add_reference_series(build);
  if (!failed(result)) result = rank_percent_changes(table, build, ranked);
  return first_failure(result, table.db.index_close(table.by_change));
}

}  // namespace

Result reuse_analysis_database(AnalysisTable& table, const SavedRequest& saved,
                               const Request& request) {
  show_status(request.kind, status::kRanking);
  Result result = open_analysis_database(table);
  if (!failed(result) && exchanges_reference(saved.kind)) {
    result = unless_listed(saved.kind, saved.name,
                           [&] { return delete_ticker_records(table, saved.name); });
  }

  SeriesBuild build{request};
  RankTable ranked;
  if (!failed(result)) result = load_rank_table(table, build.periods.count(), ranked);
  if (!failed(result) && facts_of(request.kind).reference_series == ReferenceSeries::Separate) {
    result = exchanges_reference(request.kind) ? add_new_reference(table, build, ranked)
                                               : leave_out_former_index(table, request, ranked);
  }
  if (failed(result)) return result;
  return request.kind == Kind::AllPairs ? write_all_pairs_file(ranked, request)
                                        : correlate_all_with_reference(table, ranked, request);
}

}  // namespace orv::correlation
