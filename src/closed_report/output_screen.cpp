/*
 * Draws the status screen for a stage of bundled output, whose text comes from a table keyed by
 * the stage. Start has to come first, as it alone draws the frame that the later stages write
 * into.
 */
#include "closed_report/output_screen.h"

#include "lib/enum_table.h"
#include "lib/program/parameters.h"
#include "lib/screen/window.h"

namespace orv::closed_report {
namespace {

constexpr auto kStageTexts = by_key<OutputStage::Count, std::string_view>({
    {OutputStage::Start, ""},
    {OutputStage::Daily, "Daily Reports"},
    {OutputStage::Weekly, "Weekly Reports"},
    {OutputStage::MutualFunds, "Mutual Fund Report"},
    {OutputStage::DailyGroups, "Daily Group/Sector Reports"},
    {OutputStage::WeeklyGroups, "Weekly Group/Sector Reports"},
    {OutputStage::MarketLog, "Market Log"},
    {OutputStage::Parvello, "Parvello Reports"},
});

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
  // Blanking comes before writing, since "Market Log" would otherwise leave the end of "Weekly
  // Group/Sector Reports" standing. The request field is left empty.
  blank_cells(kStatus, kValueWidth);
  blank_cells(kRequest, kValueWidth);
  write_text_at(kStatus, colours().normal, kStageTexts[static_cast<std::size_t>(stage)]);
}

}  // namespace orv::closed_report
