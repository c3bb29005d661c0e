#pragma once

#include <string>

#include "correlation/request.h"
#include "lib/result.h"

// "ANALYSIS.IDX", which says what the analysis table holds and gives the next form its dates.
namespace orv::correlation {

// By default the invalid request, which matches no other.
struct SavedRequest {
  Kind kind = Kind::None;
  Timeframe timeframe{};
  std::string name{};  // The reference, or the pairs file.

  bool operator==(const SavedRequest&) const = default;
};

enum class Access { Write = 0, Read = 1 };

// Reading: Missing, with nothing shown, when there is no file, as before the first analysis. A
// file of too few lines gives FailedQuietly, and the values that it has. Writing: Failed, after the
// file-error box, only when the file cannot be created; a failed write gives its error number,
// after its own box.
Result read_write_last_request(Access access, SavedRequest& saved);

// True when the table of the saved request holds the series that the new one compares.
bool can_reuse_analysis_database(const SavedRequest& saved, const Request& request);

}  // namespace orv::correlation
