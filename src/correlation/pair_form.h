#pragma once

#include <string_view>

#include "correlation/request.h"
#include "lib/result.h"
#include "platform/screen.h"

// The form of the kinds that compare with one ticker, or with a list of the user's own.
namespace orv::correlation {

// The form's last row is left to the status of the work, and then to a single coefficient.
inline constexpr Position kPairResultLabel{18, 14};
inline constexpr Position kPairResult{18, 32};
inline constexpr int kPairValueCells = 35;

void draw_pair_request_form(Kind kind, std::string_view start, std::string_view end,
                            std::string_view period);

// The request comes with its kind and the timeframe to offer, if any. Escaped after ESC, and
// kSeriesAbsent when the market series is missing; otherwise the result of write_ticker_list_file.
Result edit_pair_request_form(Request& request);

}  // namespace orv::correlation
