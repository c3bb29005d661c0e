#include "correlation/status_screen.h"

#include "correlation/pair_form.h"
#include "lib/program/parameters.h"
#include "lib/screen/window.h"

namespace orv::correlation {
namespace {

constexpr Position kStatus{2, 13};
constexpr int kHeadingRow = RunningList::kArea.top - 1;
constexpr Rect kListWithHeadings{kHeadingRow, 2, 22, 77};

constexpr ScreenText kLabels[] = {{{2, 2}, "Status:"},
                                  {{4, 2}, "Request:"},
                                  {{4, 13}, "From date:"},
                                  {{5, 13}, "To date:"},
                                  {{6, 13}, "Period:"}};

void show_reference(const Request& request) {
  constexpr Position kLabel{4, 40};
  constexpr std::size_t kDescriptionCells = 30;
  const std::string label = request.kind == Kind::AllPairs
                                ? "Output file:"
                                : std::string{kind_reference_label(request.kind)} + ':';
  const int column = kLabel.column + static_cast<int>(label.size()) + 2;
  write_text_at(kLabel, colours().normal, label);
  write_text_at({kLabel.row, column}, colours().data, request.reference.symbol);
  write_text_at({kLabel.row + 1, column}, colours().data,
                request.reference.description.substr(0, kDescriptionCells));
}

}  // namespace

void show_analysis_status(const Request& request) {
  constexpr int kValueColumn = 25;
  const auto [start, end, period] = request.timeframe;
  draw_main_frame(analysis_kind_name(request.kind, Framed::Yes));
  draw_main_divider(kStatus.row + 1);
  draw_main_divider(kHeadingRow - 1);
  write_texts(kLabels, colours().normal);
  write_text_at({4, kValueColumn}, colours().data, day_to_date_layout(DateLayout::Slashed, start));
  write_text_at({5, kValueColumn}, colours().data, day_to_date_layout(DateLayout::Slashed, end));
  write_text_at({6, kValueColumn}, colours().data, period_name(period));
  if (is_relative_to_market(request.kind)) show_reference(request);
}

void show_status(Kind kind, std::string_view status) {
  write_text_at(uses_pair_form(kind) ? kPairResult : kStatus, colours().normal.blinking(), status);
}

void RunningList::show_heading(std::string_view text, int column) const {
  if (!quiet_) write_text_at({kHeadingRow, column}, colours().normal, text);
}

void RunningList::add(std::string_view text) {
  if (quiet_) return;
  if (row_ < kArea.bottom) {
    ++row_;
  } else {
    scroll_window(1, colours().data, kArea, ScrollDirection::Up);
  }
  write_text_at({row_, kArea.left}, colours().data, text);
}

void RunningList::show_name(std::string_view name) const {
  if (!quiet_) write_text_at({row_, kNameColumn}, colours().data, name);
}

void RunningList::clear() {
  if (!quiet_) clear_window(kListWithHeadings, colours().normal);
  row_ = kHeadingRow;
}

}  // namespace orv::correlation
