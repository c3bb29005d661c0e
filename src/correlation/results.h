#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "correlation/analysis_table.h"

// The highest and the lowest coefficients of the table.
namespace orv::correlation {

inline constexpr std::size_t kMostResults = 50;

struct ResultLine {
  std::string coefficient;  // Right-aligned in four characters.
  std::string ticker;       // These two with their blanks.
  std::string description;
};

struct Results {
  std::vector<ResultLine> highest;  // From the top down to 0.
  std::vector<ResultLine> lowest;   // From the bottom up to -1.
};

// At most kMostResults of each, and fewer when the table fails. The index by coefficient must be
// selected.
Results read_results(AnalysisTable& table, std::string_view reference);

}  // namespace orv::correlation
