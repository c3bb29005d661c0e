#include "closed_report/output_screen.h"

#include "lib/program/parameters.h"
#include "lib/screen/window.h"

namespace orv::closed_report {
namespace {

// Indexed by OutputStage.
constexpr std::string_view kStageTexts[] = {"",
                                            "Daily Reports",
                                            "Weekly Reports",
                                            "Mutual Fund Report",
                                            "Daily Group/Sector Reports",
                                            "Weekly Group/Sector Reports",
                                            "Market Log",
                                            "Parvello Reports"};

constexpr ScreenText kLabels[] = {{{2, 2}, "Status:"}, {{4, 2}, "Request:"}};
constexpr int kDividerRows[] = {3, 7, 21};
constexpr Position kStatus{2, 13};
constexpr Position kRequest{4, 13};
constexpr int kValueWidth = 54;

}  // namespace

void draw_output_reports_screen(OutputStage stage) {
  if (stage == OutputStage::Start) {
    hide_cursor();
    draw_main_frame(" Output Bundled Reports ");
  }
  write_texts(kLabels, colours().normal);
  for (const int row : kDividerRows) draw_main_divider(row);
  blank_cells(kStatus, kValueWidth);
  blank_cells(kRequest, kValueWidth);
  write_text_at(kStatus, colours().normal, kStageTexts[static_cast<std::size_t>(stage)]);
}

}  // namespace orv::closed_report
