#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "correlation/periods.h"
#include "correlation/series.h"
#include "correlation/status_screen.h"
#include "lib/result.h"

// From price histories to the series of one request. They are gathered in memory, so that each
// record is written only once, with its rank. Missing data goes to the message log, and the work
// goes on.
namespace orv::correlation {

struct SeriesBuild {
  explicit SeriesBuild(const Request& wanted)
      : request{wanted}, periods{periods_of(wanted.timeframe)}, list{wanted.kind} {}

  const Request& request;
  const Periods periods;
  RunningList list;
  std::vector<double> market;  // The divisor of each period, the base first.
  std::vector<Series> series;  // In the order in which they were added.
  std::unordered_set<std::string> symbols_seen;
};

// The reference and all that it is compared with. Failed after ESC, when the market series or a
// master list cannot be used, and after a message when the reference or a single ticker cannot,
// or there is no master list to take the series from.
Result build_analysis_series(SeriesBuild& build);
// The reference alone, with the same results.
Result add_reference_series(SeriesBuild& build);

void show_series_headings(const RunningList& list);

// Failed when the base period has no close (as when there is no price history at all), or there
// are too many periods.
Result load_market_series(SeriesBuild& build);

// Adds nothing for a symbol that was seen before. Failed when the series is ignored: it has no
// price history, is inactive, doesn't cover the request, or lacks more than half of its closes. Any
// other failure ends the build.
Result add_ticker_series(SeriesBuild& build, std::string_view ticker);
// These go past the series that are ignored. A missing master list is Failed, after its message
// unless the form has shown it.
Result add_master_list_series(SeriesBuild& build, Compared wanted);
Result add_member_series(SeriesBuild& build, std::string_view group);

}  // namespace orv::correlation
