#pragma once

// The status screen of bundled report output. Called only by the suite's other programs.
namespace orv::closed_report {

// What bundled report output is busy with.
enum class OutputStage {
  Start = 0,
  Daily = 1,
  Weekly = 2,
  MutualFunds = 3,
  DailyGroups = 4,
  WeeklyGroups = 5,
  MarketLog = 6,
  Parvello = 7,
  Count,
};

// Start draws the whole status screen; the other stages only its inside.
void draw_output_reports_screen(OutputStage stage);

}  // namespace orv::closed_report
