/*
 * Turns percent changes into ranks and gathers them in a vector sorted by ticker, either from a
 * fresh build, whose records it appends to the table as it goes, or from records stored earlier.
 * The reading path walks the index by date one ticker at a time, and finds its way to the next
 * ticker through the record number that the previous step left in `last_record`. Both paths look
 * for ESC between series and pass failures up as a Result.
 */
#include "correlation/ranking.h"

#include <algorithm>
#include <numeric>

#include "lib/files/file_error.h"
#include "lib/screen/keyboard.h"
#include "lib/text/value_text.h"

namespace orv::correlation {
namespace {

// Sorts positions instead of the series themselves, because the records must still be appended in
// build order.
std::vector<std::size_t> in_ticker_order(const std::vector<Series>& series) {
  std::vector<std::size_t> order(series.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::sort(
      order, {}, [&](std::size_t i) -> auto& { return series[i].ticker; });
  return order;
}

}  // namespace

// A linear search on the padded form, since the tickers held here keep their blanks. The pointer
// leads into `ranked` and is good until that vector changes.
const RankedSeries* find_series(const RankTable& ranked, std::string_view symbol) {
  const auto found = std::ranges::find(ranked, padded_ticker(symbol), &RankedSeries::ticker);
  return found == ranked.end() ? nullptr : &*found;
}

// The series are ranked in ticker order but stored in the order of the build, each as soon as all
// before it are.
Result rank_percent_changes(AnalysisTable& table, SeriesBuild& build, RankTable& ranked) {
  const std::vector<std::string> dates = date_texts(build.periods.days());
  std::vector<RankedSeries> done(build.series.size());
  // Counts the series, from the front of the build, whose records are in the table. With a build
  // of C, A, B the ranking goes A, B, C: nothing can be stored after A or B, and C then releases
  // all three.
  std::size_t stored = 0;

  build.list.clear();
  build.list.show_heading("ticker ");
  for (const std::size_t next : in_ticker_order(build.series)) {
    const Series& series = build.series[next];
    // A ticker that is filled in marks the series as dealt with, so a dropped one needs it too;
    // without it the storing loop below would halt there.
    done[next].ticker = series.ticker;
    if (!series.dropped) {
      build.list.add(series.ticker);
      done[next].ranks = ranks_of(series.changes);
    }
    if (esc_pressed()) return Result::Failed;

    for (; stored < done.size() && !done[stored].ticker.empty(); ++stored) {
      // The ranks of the series to come take over the memory of its changes.
      const Series leaving = std::move(build.series[stored]);
      const Result result = append_series(table, leaving, done[stored].ranks, dates);
      if (failed(result)) return result;
      done[stored].last_record = table.db.record_number();
      if (esc_pressed()) return Result::Failed;
    }
  }
  build.series.clear();

  for (RankedSeries& series : done) {
    // Dropped series have no ranks, so they stay out of `ranked` although their records were
    // appended.
    if (!series.ranks.empty()) ranked.push_back(std::move(series));
  }
  // `done` is in build order, and `ranked` may have held other series before the call, so the
  // whole is sorted again.
  std::ranges::sort(ranked, {}, &RankedSeries::ticker);
  return Result::Ok;
}

Result load_reference_ranks(AnalysisTable& table, RankedSeries& series) {
  dbase::Workspace& db = table.db;
  series = {std::string{db.field_get_string(table.fields.ticker)}};
  Result result = Result::Ok;
  for (; !failed(result) && db.field_get_string(table.fields.ticker) == series.ticker;
       result = db.record_skip()) {
    // The loop's own step still moves on, so a deleted record adds no rank and leaves
    // `last_record` at the last live one.
    if (db.record_deleted()) continue;
    series.ranks.push_back(saturate_to_word(db.field_get_int(table.fields.rank)));
    series.last_record = db.record_number();
  }
  return result;
}

Result load_next_reference_ranks(AnalysisTable& table, Next next, RankedSeries& series) {
  dbase::Workspace& db = table.db;
  Result result = next == Next::First ? db.record_top() : db.record_go(series.last_record);
  if (next == Next::AfterGiven && !failed(result)) result = db.record_skip();
  while (!failed(result) && db.record_deleted()) result = db.record_skip();
  // Cleared this late because `last_record` was needed above to find the place. After a failure
  // the caller therefore gets a series without ranks.
  series = {};
  return failed(result) ? result : load_reference_ranks(table, series);
}

Result load_rank_table(AnalysisTable& table, std::size_t periods, RankTable& ranked) {
  table.db.index_select(table.by_date);
  RankedSeries series;
  for (Next next = Next::First;; next = Next::AfterGiven) {
    // The last series comes together with EndOfTable, so reaching the end must not count as a
    // failure here. The round after it brings no ranks, and that ends the loop.
    const Result result = unless_at_end(load_next_reference_ranks(table, next, series));
    if (failed(result) || series.ranks.empty()) return result;
    if (series.ranks.size() != periods || !are_ranks(series.ranks)) {
      show_open_error(FileErrorKind::Read, analysis_file_path(AnalysisFile::Table));
      return Result::Failed;
    }
    // Copied, not moved: the next round starts from the `last_record` of `series`.
    ranked.push_back(series);
    if (esc_pressed()) return Result::Failed;
  }
}

}  // namespace orv::correlation
