#include "correlation/analysis_run.h"

#include "correlation/coefficients.h"
#include "correlation/group_form.h"
#include "correlation/pair_form.h"
#include "correlation/pairs_file.h"
#include "correlation/result_screens.h"
#include "correlation/reuse.h"
#include "lib/memory/heap.h"
#include "lib/program/parameters.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/video.h"

namespace orv::correlation {
namespace {

// One analysis, from its form to its result.
struct Pass {
  SavedRequest saved;  // Invalid unless it could be read whole.
  Request request;
  AnalysisTable table;
  int pair_coefficient = 0;
  bool request_uncreatable = false;  // "ANALYSIS.IDX" could not be made, which a box has said.
};

Result save(Pass& pass, SavedRequest saved) {
  const Result result = read_write_last_request(Access::Write, saved);
  // Only a file that cannot be created gives Failed; a failed write gives its error number.
  if (result == Result::Failed) pass.request_uncreatable = true;
  return result;
}

Result invalidate_saved_request(Pass& pass) {
  return save(pass, {});
}

Result ask_for_request(Pass& pass) {
  clear_screen_colors(colours().normal);
  if (failed(read_write_last_request(Access::Read, pass.saved))) pass.saved = {};
  pass.request.timeframe = pass.saved.timeframe;
  if (uses_pair_form(pass.request.kind)) return edit_pair_request_form(pass.request);

  const Result result = edit_group_request_form(pass.saved, pass.request);
  if (!failed(result)) show_analysis_status(pass.request);
  return result;
}

// Both indexes follow the records as the ranking stores them.
Result fill_table(AnalysisTable& table, const Request& request, RankTable& ranked) {
  SeriesBuild build{request};
  const auto stage = [&](std::string_view status, const auto& work) {
    show_status(request.kind, status);
    const Result result = work();
    build.list.clear();
    return result;
  };
  Result result = stage(status::kCreating, [&] { return create_analysis_database(table); });
  if (!failed(result)) {
    result = stage(status::kBuilding, [&] { return build_analysis_series(build); });
  }
  if (!failed(result)) {
    result = stage(status::kIndexing,
                   [&] { return open_analysis_index(table, AnalysisFile::ByChange); });
  }
  if (!failed(result)) {
    result = stage(status::kRanking, [&] { return rank_percent_changes(table, build, ranked); });
  }
  return first_failure(result, table.db.index_close(table.by_change));
}

Result build_and_correlate(Pass& pass) {
  const Request& request = pass.request;
  RankTable ranked;
  if (const Result result = fill_table(pass.table, request, ranked); failed(result)) return result;

  show_status(request.kind, status::kCorrelating);
  if (request.kind == Kind::AllPairs) return write_all_pairs_file(ranked, request);
  if (!request.is_single_pair()) return correlate_all_with_reference(pass.table, ranked, request);
  const auto [result, coefficient] = correlate_pair(pass.table, ranked, request);
  pass.pair_coefficient = coefficient;
  return result;
}

bool has_report(const Request& request) {
  return request.kind != Kind::AllPairs && !request.is_single_pair();
}

Result index_coefficients(AnalysisTable& table) {
  constexpr std::size_t kSortMemory = 40000;
  constexpr std::size_t kSortMemoryStep = 4096;
  dbase::dbf_buffer_memory(kSortMemory, 0, kSortMemoryStep);
  Result result = table.db.index_close(table.by_date);
  if (!failed(result)) result = open_analysis_index(table, AnalysisFile::ByCoefficient);
  if (!failed(result)) result = table.db.index_reindex(table.by_coefficient, esc_pressed);
  // ESC fails the pass, as in every long step; Escaped would end the run.
  return result == Result::Escaped ? Result::Failed : result;
}

// Brings the table to the request, and leaves it closed. A table that lacks a series of the
// request (kSeriesAbsent) is whole all the same, and is saved as the request's.
Result analyse(Pass& pass) {
  const Request& request = pass.request;
  Result result = invalidate_saved_request(pass);
  if (failed(result)) return result;

  const bool reuse = !request.regenerate && can_reuse_analysis_database(pass.saved, request);
  result =
      reuse ? reuse_analysis_database(pass.table, pass.saved, request) : build_and_correlate(pass);
  RunningList{request.kind}.clear();
  if (!failed(result) && has_report(request)) {
    show_status(request.kind, status::kReindexing);
    result = index_coefficients(pass.table);
  }

  Result completed = pass.table.db.table_close_all();
  if (failed(result) && result != kSeriesAbsent) return result;
  if (!failed(completed)) {
    completed = save(pass, {request.kind, request.timeframe, request.reference.symbol});
  }
  return first_failure(completed, result);
}

Result show_result(Pass& pass) {
  if (pass.request.is_single_pair()) show_pair_coefficient(pass.request, pass.pair_coefficient);
  if (!has_report(pass.request)) return Result::Ok;

  Result result = open_analysis_database(pass.table);
  if (!failed(result)) result = open_analysis_index(pass.table, AnalysisFile::ByCoefficient);
  if (!failed(result)) show_correlation_report(pass.table, pass.request);
  return result;
}

// Ok when the form is to be shown again. ESC in the form, and a missing series (kSeriesAbsent), end
// the run; any other failure invalidates the saved request, and so ends the run when that cannot be
// done. A saved request that could not be created ends it at once, since trying again would only
// show its box a second time.
Result run_pass(Kind kind) {
  Pass pass{.saved = {}, .request = {kind}, .table = {}};
  Result result = ask_for_request(pass);
  if (!failed(result)) result = analyse(pass);
  if (!failed(result)) result = show_result(pass);
  result = first_failure(result, pass.table.db.dbf_shutdown());
  give_back_free_heap();
  const bool ends_run = result == Result::Escaped || result == kSeriesAbsent;
  if (!failed(result) || ends_run || pass.request_uncreatable) return result;
  return invalidate_saved_request(pass);
}

}  // namespace

void run_analysis(Kind kind) {
  while (!failed(run_pass(kind)) && kind != Kind::AllPairs) {
  }
}

}  // namespace orv::correlation
