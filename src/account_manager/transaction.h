#pragma once

#include <optional>
#include <set>

#include "portfolio/position_file.h"

// A transaction with all its records, read, stored and deleted as one. A failure has been shown in
// the file-error box; the change is then taken back as far as the disk allows.
namespace orv::account_manager {

struct Transaction {
  portfolio::PositionKey key{};  // Of a single trade or a strategy's main record.
  portfolio::PositionRecord position{};
  portfolio::StrategyParts parts{};
  bool is_new = false;
  // The roles, Single and Strategy, under which the file may hold it. They differ from the key's
  // after a change of kind.
  std::set<portfolio::Role> filed_as{};

  bool is_strategy() const { return key.role() == portfolio::Role::Strategy; }
};

// An empty transaction under the number after the last key's. Its key is not well formed when the
// numbers have run out. Nothing after a failure.
std::optional<Transaction> new_transaction(KeyedFile& file);

// The single trade with that number, or else the strategy. Parts that a failure left without their
// main record count as a strategy, so that they can be completed or deleted.
std::optional<Transaction> read_transaction(KeyedFile& file, int number);

// Stores the main record and a strategy's parts. Only then does it remove all else under the
// number: deleted legs, and the records of the transaction's former kind.
Result save_strategy_legs(KeyedFile& file, Transaction& transaction);

// Values the transaction and saves it. After a failure it can be stored again.
Result store_transaction(portfolio::OpenAccount& open, Transaction& transaction);

// A strategy goes with its parts. A walk goes on with the next transaction.
Result delete_transaction(KeyedFile& file, const portfolio::PositionKey& key);

// Deletes the stored underlying of the record's own transaction number, and empties the record.
Result delete_underlying_record(KeyedFile& file, portfolio::PositionRecord& underlying);

}  // namespace orv::account_manager
