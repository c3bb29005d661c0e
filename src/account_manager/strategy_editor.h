#pragma once

#include "account_manager/entry_context.h"
#include "account_manager/transaction.h"
#include "platform/key.h"

namespace orv::account_manager {

// Lets the user fill in the legs and choose the type, in a box over the screen. Each leg gets its
// commission, and the main record the legs' values; its fees are the form's to settle.
//
// Gives the key that ended editing, with Down as Right. Unless that is ESC or Left, the strategy
// has at least one leg, and its legs follow one another without a gap.
Key edit_strategy_position(const EntryContext& context, Transaction& strategy);

}  // namespace orv::account_manager
