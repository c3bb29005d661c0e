#pragma once

#include <string_view>

#include "correlation/request.h"
#include "platform/screen.h"

// What is shown while an analysis runs. The pair form stays on the screen and gets only the status;
// the other kinds have a screen of their own, with a running list.
namespace orv::correlation {

// With the blanks that wipe out the end of the status before.
namespace status {
inline constexpr std::string_view kCreating = "Creating Data Base ";
inline constexpr std::string_view kBuilding = "Building Data Base";
inline constexpr std::string_view kIndexing = "Indexing Data Base";
inline constexpr std::string_view kRanking = "Ranking Data Base ";
inline constexpr std::string_view kCorrelating = "Creating Report   ";
inline constexpr std::string_view kReindexing = "Reindexing Report   ";
}  // namespace status

void show_analysis_status(const Request& request);
void show_status(Kind kind, std::string_view status);

// The list in the lower part of the status screen. For the pair kinds it shows nothing.
class RunningList {
 public:
  static constexpr Rect kArea{9, 2, 22, 78};
  static constexpr int kNameColumn = 14;

  explicit RunningList(Kind kind) : quiet_{uses_pair_form(kind)} {}

  void show_heading(std::string_view text, int column = kArea.left) const;
  // On the next row; once that is the last, the list scrolls.
  void add(std::string_view text);
  void skip_row() { ++row_; }
  // Beside the text last added.
  void show_name(std::string_view name) const;
  // Wipes the list and its headings, to start again at the top.
  void clear();

 private:
  bool quiet_;
  int row_ = kArea.top - 1;
};

inline constexpr std::string_view kCoefficientHeading = "  tickers      coefficient";

}  // namespace orv::correlation
