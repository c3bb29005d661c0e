/*
 * Shows the results of an analysis, either as a report of two halves or as one coefficient under
 * the pair form, and then offers to print them. For the report, the results are read first, then
 * the frame, the lines and the heads are drawn, and the two lists fill the halves. Both screens
 * end in the same prompt, whose answer decides whether the matching printout runs.
 */
#include "correlation/result_screens.h"

#include <ranges>

#include "correlation/pair_form.h"
#include "correlation/printouts.h"
#include "lib/program/parameters.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"

namespace orv::correlation {
namespace {

constexpr int kHeadRow = 2;
constexpr int kDividerRow = 3;
constexpr int kFirstRow = 4;
// The rows from the first one under the divider to the last one above the bottom border.
constexpr int kRows = kMainFrame.bottom - kFirstRow;
constexpr int kLeftHalf = 0;
constexpr int kRightHalf = 40;

// From the start of a half.
constexpr int kCoefficientColumn = 1;
constexpr int kCoefficientHeadColumn = 2;
constexpr int kTickerColumn = 7;
constexpr int kDescriptionColumn = 16;
constexpr int kReferenceColumn = 19;
// The description starts at column 16 of a half, so 21 cells end at column 36 and leave 37 to 39
// blank before the middle line at 40.
constexpr std::size_t kDescriptionCells = 21;

// The title ends in a blank, so the dates can follow directly in their brackets. Kinds that aren't
// relative to the market go without dates.
std::string report_title(const Request& request) {
  const std::string title = ' ' + period_name(request.timeframe.period) + " Kinsight Analysis - " +
                            analysis_kind_name(request.kind) + ' ';
  if (!is_relative_to_market(request.kind)) return title;
  return title + '(' + date_range_text(request.timeframe) + ") ";
}

// Must come after the frame and the divider, since it replaces their characters with tees where
// the lines meet. The middle line takes the first column of the right half, which is why texts
// there start at offset 1 or later.
void draw_middle_line() {
  const auto draw = [](int row, char character) {
    write_cells_at({row, kRightHalf}, 1, character, colours().box_frame);
  };
  draw(kDividerRow, line::kTopTee);
  for (int row = kFirstRow; row < kMainFrame.bottom; ++row) draw(row, line::kVertical);
  draw(kMainFrame.bottom, line::kBottomTeeOnDouble);
}

void draw_column_heads(int half, const Request& request) {
  const ScreenText heads[] = {{{kHeadRow, half + kCoefficientHeadColumn}, "Coef"},
                              {{kHeadRow, half + kTickerColumn}, kind_column_label(request.kind)},
                              {{kHeadRow, half + kDescriptionColumn}, "vs"}};
  write_texts(heads, colours().normal);
  write_text_at({kHeadRow, half + kReferenceColumn}, colours().data, request.reference.symbol);
}

void draw_lines(int half, const std::vector<ResultLine>& lines) {
  int row = kFirstRow;
  // Lines that don't fit are left off the screen, but the printout is given the full results.
  for (const ResultLine& line : lines | std::views::take(kRows)) {
    const ScreenText texts[] = {{{row, half + kCoefficientColumn}, line.coefficient},
                                {{row, half + kTickerColumn}, line.ticker},
                                {{row, half + kDescriptionColumn},
                                 std::string_view{line.description}.substr(0, kDescriptionCells)}};
    write_texts(texts, colours().data);
    ++row;
  }
}

bool user_wants_printout() {
  show_prompt("Press Ctrl P to print report or ESCape to exit.");
  for (;;) {
    const Key key = read_key();
    if (key == Key::Escape) return false;
    // A plain P, small or capital, works like Ctrl P. Keys other than these and ESC are ignored,
    // and the loop reads on.
    if (key == Key::CtrlP || upper_case(character_of(key)) == 'P') return true;
  }
}

}  // namespace

void show_correlation_report(AnalysisTable& table, const Request& request) {
  const Results results = read_results(table, request.reference.symbol);
  draw_correlation_report_header(request);
  draw_lines(kLeftHalf, results.highest);
  draw_lines(kRightHalf, results.lowest);
  if (user_wants_printout()) print_correlation_report(request, results);
}

void draw_correlation_report_header(const Request& request) {
  draw_main_frame(report_title(request));
  draw_main_divider(kDividerRow);
  draw_middle_line();
  draw_column_heads(kLeftHalf, request);
  draw_column_heads(kRightHalf, request);
}

void show_pair_coefficient(const Request& request, int coefficient) {
  // Blanks the whole value first: a 7 written over an earlier 100 would otherwise read 700.
  write_cells_at(kPairResult, kPairValueCells, ' ', colours().normal);
  write_text_at(kPairResultLabel, colours().normal, kCoefficientLabel);
  write_text_at(kPairResult, colours().data, std::to_string(coefficient));
  if (user_wants_printout()) print_pair_report(request, coefficient);
}

}  // namespace orv::correlation
