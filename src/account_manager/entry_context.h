#pragma once

#include "account_manager/strategy_types.h"
#include "portfolio/commission.h"
#include "portfolio/position_file.h"

namespace orv::account_manager {

// What entering a transaction draws on. The last two outlive the open account.
struct EntryContext {
  portfolio::OpenAccount& open;
  portfolio::CommissionCache& commissions;
  StrategyTypes& strategy_types;
};

}  // namespace orv::account_manager
