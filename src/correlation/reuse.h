#pragma once

#include "correlation/ranking.h"
#include "correlation/saved_request.h"

namespace orv::correlation {

// Opens the table of the saved request, which can_reuse_analysis_database has accepted, and makes
// it the new request's: the old reference goes and the new one comes, unless they are compared
// series anyway. Then it stores the coefficients or writes the pairs file, and fails as those steps
// do.
Result reuse_analysis_database(AnalysisTable& table, const SavedRequest& saved,
                               const Request& request);

}  // namespace orv::correlation
