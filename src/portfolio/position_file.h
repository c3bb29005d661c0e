#pragma once

#include <optional>
#include <string_view>

#include "portfolio/account.h"
#include "portfolio/position.h"
#include "store/keyed_file.h"

// An account's file of positions, in the order of their keys. A failure has been shown in the
// file-error box unless something else is said.
namespace orv::portfolio {

enum class Positions { Closed, Open };

struct OpenAccount {
  AccountRecord account;
  KeyedFile file;
};

// Looks the account up, then opens its file in the same slot, creating it when it is missing.
// Nothing is shown for a code that is unknown or no plain file name.
std::optional<OpenAccount> open_account_position_file(int slot, std::string_view code,
                                                      Positions which = Positions::Closed);
Result position_close(KeyedFile& file);

// The key and the record hold something only when one was found(). A walk that has found none
// came to its end unless it has a failure().
struct FoundPosition : KeyedResult {
  PositionKey key{};
  PositionRecord position{};
};

FoundPosition position_get(KeyedFile& file, const PositionKey& key);
FoundPosition position_first(KeyedFile& file);
FoundPosition position_last(KeyedFile& file);
// These go on from the key last read, stored or deleted.
FoundPosition position_next(KeyedFile& file);
FoundPosition position_previous(KeyedFile& file);

// Adds or rewrites the record. Failed, with nothing shown, for a key that is not well formed.
Result position_store(KeyedFile& file, const PositionKey& key, const PositionRecord& position);

// Ok for an absent key too. A strategy's main record takes its parts with it, and goes first: what
// a failure leaves is the whole strategy, or parts that nothing counts.
Result position_delete(KeyedFile& file, const PositionKey& key);

// Under the key's number. An absent part is neither stored nor deleted. Stops at a failure.
Result store_strategy_legs(KeyedFile& file, const PositionKey& key, const StrategyParts& parts);
// The parts under the key's number; nothing after a failure.
std::optional<StrategyParts> read_strategy_legs(KeyedFile& file, const PositionKey& key);

}  // namespace orv::portfolio
