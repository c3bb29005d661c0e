#include "account_manager/transaction.h"

#include <map>
#include <tuple>
#include <utility>

#include "platform/signals.h"
#include "portfolio/valuation.h"

namespace orv::account_manager {
namespace {

using namespace portfolio;

constexpr std::array kMainRoles{Role::Single, Role::Strategy};

// All the records under one number.
using Records = std::map<Role, PositionRecord>;

std::optional<Records> read_records(KeyedFile& file, const PositionKey& key) {
  Records records;
  for (const std::span<const Role> roles : {std::span<const Role>{kMainRoles}, {kPartRoles}}) {
    for (const Role role : roles) {
      FoundPosition stored = position_get(file, key.with_role(role));
      if (failed(stored)) return std::nullopt;
      if (stored.found()) records[role] = std::move(stored.position);
    }
  }
  return records;
}

// Makes the file hold exactly the wanted records under the key's number. Whichever write fails,
// nothing has been removed before its successor was there, and no main record lacks its parts.
Result write_records(KeyedFile& file, const PositionKey& key, const Records& wanted) {
  const std::optional<Records> stored = read_records(file, key);
  if (!stored) return Result::Failed;

  // Backwards, as main records sort before their parts.
  for (auto record = wanted.rbegin(); record != wanted.rend(); ++record) {
    const auto& [role, position] = *record;
    if (stored->contains(role) && stored->at(role).as_read == pack_position(position)) continue;
    const Result result = position_store(file, key.with_role(role), position);
    if (failed(result)) return result;
  }
  for (const auto& [role, position] : *stored) {
    if (wanted.contains(role)) continue;
    const Result result = file.remove(key.with_role(role).text());
    if (failed(result)) return result;
  }
  return Result::Ok;
}

// Runs a change of the records under the key's number, and puts them back when it fails.
template <typename Change>
Result change_as_one(KeyedFile& file, const PositionKey& key, Change change) {
  const platform::Uninterrupted whole_transaction;
  const std::optional<Records> before = read_records(file, key);
  if (!before) return Result::Failed;
  const Result result = change(*before);
  if (failed(result)) std::ignore = write_records(file, key, *before);
  return result;
}

void put_parts(Records& records, const Transaction& strategy) {
  for (const Role role : kLegRoles) {
    records.erase(role);
    if (strategy.parts[role].ticker.empty()) continue;
    PositionRecord& leg = records[role] = strategy.parts[role];
    leg.number = strategy.position.number;
    leg.date_acquired = strategy.position.date_acquired;
  }
  const PositionRecord& underlying = strategy.parts.underlying;
  if (!underlying.ticker.empty()) records[Role::Underlying] = underlying;
}

Records with_transaction(Records records, const Transaction& transaction) {
  for (const Role role : transaction.filed_as) records.erase(role);
  records[transaction.key.role()] = transaction.position;
  if (transaction.is_strategy()) {
    put_parts(records, transaction);
  } else if (transaction.filed_as.contains(Role::Strategy)) {
    for (const Role role : kPartRoles) records.erase(role);
  }
  return records;
}

}  // namespace

std::optional<Transaction> new_transaction(KeyedFile& file) {
  FoundPosition last = position_last(file);
  while (last.found() && !last.key.is_well_formed()) last = position_previous(file);
  if (failed(last)) return std::nullopt;

  const int number = last.found() ? last.key.number() + 1 : kFirstTransaction;
  return Transaction{.key = {number, Role::Single},
                     .position = {.number = static_cast<std::int16_t>(number)},
                     .is_new = true};
}

std::optional<Transaction> read_transaction(KeyedFile& file, int number) {
  for (const Role role : kMainRoles) {
    const PositionKey key{number, role};
    if (!key.is_well_formed()) break;
    FoundPosition main = position_get(file, key);
    if (failed(main)) break;
    if (!main.found()) continue;

    const std::optional<StrategyParts> parts = read_strategy_legs(file, key);
    if (!parts) break;
    main.position.number = static_cast<std::int16_t>(number);
    return Transaction{.key = key, .position = main.position, .parts = *parts, .filed_as = {role}};
  }
  return std::nullopt;
}

Result save_strategy_legs(KeyedFile& file, Transaction& transaction) {
  const PositionKey& key = transaction.key;
  transaction.filed_as.insert(key.role());
  const Result result = change_as_one(file, key, [&](const Records& stored) {
    return write_records(file, key, with_transaction(stored, transaction));
  });
  if (failed(result)) return result;

  transaction.filed_as = {key.role()};
  if (!transaction.is_strategy()) transaction.parts = {};
  return Result::Ok;
}

Result store_transaction(OpenAccount& open, Transaction& transaction) {
  evaluate_position(transaction.position, open.account, transaction.parts);
  return save_strategy_legs(open.file, transaction);
}

Result delete_transaction(KeyedFile& file, const PositionKey& key) {
  return change_as_one(file, key, [&](const Records&) { return position_delete(file, key); });
}

Result delete_underlying_record(KeyedFile& file, PositionRecord& underlying) {
  return position_delete(file, {std::exchange(underlying, {}).number, Role::Underlying});
}

}  // namespace orv::account_manager
