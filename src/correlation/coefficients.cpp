/*
 * Works out how series that are already ranked correlate with one reference, and stores each
 * coefficient in the record that the series names as its last. Both entry points look the
 * reference up by symbol, compute through coefficient_between and write through store_coefficient.
 * The one for all series also lists its results as it goes and can be stopped with ESC; the one
 * for a pair hands the coefficient back to its caller.
 */
#include "correlation/coefficients.h"

#include <optional>

#include "correlation/messages.h"
#include "lib/help/help.h"
#include "lib/screen/keyboard.h"
#include "lib/text/value_text.h"

namespace orv::correlation {
namespace {

constexpr std::size_t kShownCoefficientWidth = 10;

int coefficient_between(const RankedSeries& a, const RankedSeries& b) {
  return coefficient_of(spearman_correlation(a.ranks, b.ranks));
}

// Leaves the table positioned on the series' last record. No coefficient is written as an empty
// text, which replaces whatever the field held, whereas a 0 would read as a real result.
Result store_coefficient(AnalysisTable& table, const RankedSeries& series,
                         std::optional<int> coefficient) {
  if (const Result result = table.db.record_go(series.last_record); failed(result)) return result;
  if (coefficient) {
    table.db.field_put_int(table.fields.coefficient, *coefficient);
  } else {
    table.db.field_put_string(table.fields.coefficient, "");
  }
  return table.db.record_write();
}

}  // namespace

Result correlate_all_with_reference(AnalysisTable& table, const RankTable& ranked,
                                    const Request& request) {
  RunningList list{request.kind};
  list.show_heading(kCoefficientHeading);
  const RankedSeries* const reference = find_series(ranked, request.reference.symbol);
  if (reference == nullptr) {
    show_help_message(message::kSeriesUnavailable);
    return kSeriesAbsent;
  }

  for (const RankedSeries& series : ranked) {
    // In a reused table the reference still has its coefficient against the one before.
    std::optional<int> coefficient;
    // Compares addresses, so it relies on find_series pointing into ranked itself and not at a
    // copy.
    if (&series != reference) {
      coefficient = coefficient_between(*reference, series);
      list.add(reference->ticker + series.ticker +
               fit_right(std::to_string(*coefficient), kShownCoefficientWidth));
    }
    if (const Result result = store_coefficient(table, series, coefficient); failed(result)) {
      return result;
    }
    if (esc_pressed()) return Result::Failed;
  }
  return Result::Ok;
}

PairCoefficient correlate_pair(AnalysisTable& table, const RankTable& ranked,
                               const Request& request) {
  const RankedSeries* const reference = find_series(ranked, request.reference.symbol);
  const RankedSeries* const ticker = find_series(ranked, request.ticker.symbol);
  if (reference == nullptr || ticker == nullptr) {
    const NamedSymbol& missing = reference == nullptr ? request.reference : request.ticker;
    // Relies on ranked being in ticker order. If its last ticker is IBM, a missing XOM would come
    // after it and gives Ok, while a missing AAA gives kSeriesAbsent. An empty ranked counts as
    // past the end, and testing that first keeps back() valid.
    const bool past_end = ranked.empty() || ranked.back().ticker < padded_ticker(missing.symbol);
    return {past_end ? Result::Ok : kSeriesAbsent};
  }
  const int coefficient = coefficient_between(*reference, *ticker);
  return {store_coefficient(table, *ticker, coefficient), coefficient};
}

}  // namespace orv::correlation
