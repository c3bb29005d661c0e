#pragma once

#include "sample/sample.h"

namespace orv::sample {

// Over the market that write_market made: the option files, COMMIS and SCHEDULE, and the accounts
// IRA, JOINT and TRADE with their closed positions.
Result write_accounts(const SampleOptions& options);

}  // namespace orv::sample
