/*
 * Collects both ends of the table for the report by walking the index by coefficient, upwards from
 * the top for the negative values and backwards from the bottom for the others. The walks share
 * one current record, so each begins by moving to its own end.
 */
#include "correlation/results.h"

#include "lib/text/value_text.h"
#include "lib/walk_direction.h"

namespace orv::correlation {
namespace {

constexpr std::size_t kCoefficientWidth = 4;

std::vector<ResultLine> read_from_one_end(AnalysisTable& table, const std::string& reference,
                                          WalkDirection direction) {
  dbase::Workspace& db = table.db;
  const AnalysisFields& fields = table.fields;
  const bool wants_negative = direction == WalkDirection::Forward;
  std::vector<ResultLine> lines;
  for (Result moved = wants_negative ? db.record_top() : db.record_bottom();
       !failed(moved) && lines.size() < kMostResults;
       moved = db.record_skip(static_cast<int>(direction))) {
    const int coefficient = db.field_get_int(fields.coefficient);
    // The index is in order of coefficient, so the first value of the other sign ends the walk.
    // With -80, -3 and 5, the forward walk takes two lines and stops at 5.
    if ((coefficient < 0) != wants_negative) break;
    const std::string_view ticker = db.field_get_string(fields.ticker);
    // Skipped records don't count towards kMostResults. The reference must be padded to match
    // here.
    if (is_field_blank(table, fields.coefficient) || db.record_deleted() || ticker == reference) {
      continue;
    }
    std::string number = std::to_string(coefficient);
    lines.push_back({right_align_in_place(number, ' ', kCoefficientWidth), std::string{ticker},
                     std::string{db.field_get_string(fields.description)}});
  }
  return lines;
}

}  // namespace

Results read_results(AnalysisTable& table, std::string_view reference) {
  const std::string padded = padded_ticker(reference);
  return {read_from_one_end(table, padded, WalkDirection::Backward),
          read_from_one_end(table, padded, WalkDirection::Forward)};
}

}  // namespace orv::correlation
