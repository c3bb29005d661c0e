#pragma once

#include "correlation/saved_request.h"

namespace orv::correlation {

// The form of the kinds that compare with a whole list. The request comes with its kind and the
// timeframe to offer, if any. Escaped after ESC, and kSeriesAbsent when the market series is
// missing.
Result edit_group_request_form(const SavedRequest& saved, Request& request);

}  // namespace orv::correlation
