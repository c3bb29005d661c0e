/*
 * Handles the records filed under one number as a unit that is read, compared and rewritten
 * together. A save turns the Transaction into a map of wanted records, and write_records makes the
 * file match that map. change_as_one reads a copy of the records first and writes it back if the
 * change fails. read_transaction accepts even parts without a main record, a state that a
 * broken-off removal can leave.
 */
#include "account_manager/transaction.h"

#include <algorithm>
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

// A record that is absent is merely left out of the map. Nothing comes back after a failed read,
// so that no caller takes an unreadable record for a deleted one.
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
    // What is stored in the same packed form already is not written again, so putting records back
    // touches only those that the change reached.
    if (stored->contains(role) && stored->at(role).as_read == pack_position(position)) continue;
    const Result result = position_store(file, key.with_role(role), position);
    if (failed(result)) return result;
  }
  // Forwards, so that a main record goes before its parts. A failure in between leaves parts
  // alone, which read_transaction can still call up.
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
  const Result result = change();
  // The caller gets the change's own failure, whether or not the records could be put back.
  if (failed(result)) std::ignore = write_records(file, key, *before);
  return result;
}

// Parts without a ticker are left out, which makes write_records remove them from the file. Legs
// take the main record's number and date, while the underlying keeps its own.
Records records_of(const Transaction& transaction) {
  Records records{{transaction.key.role(), transaction.position}};
  if (!transaction.is_strategy()) return records;
  for (const Role role : kPartRoles) {
    if (transaction.parts[role].ticker.empty()) continue;
    PositionRecord& part = records[role] = transaction.parts[role];
    if (role == Role::Underlying) continue;
    part.number = transaction.position.number;
    part.date_acquired = transaction.position.date_acquired;
  }
  return records;
}

}  // namespace

// Keys that are not well formed are passed over from the end, so that they cannot decide the
// number. After 41 comes 42, and a file without transactions starts at kFirstTransaction.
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
  PositionKey key{number, Role::Single};
  if (!key.is_well_formed()) return std::nullopt;
  FoundPosition main = position_get(file, key);
  if (!main.found() && !failed(main)) {
    // The key keeps this role even if no main record is found, so that parts left alone come back
    // as a strategy.
    key = key.with_role(Role::Strategy);
    main = position_get(file, key);
  }
  if (failed(main)) return std::nullopt;
  const std::optional<StrategyParts> parts = read_strategy_legs(file, key);
  if (!parts) return std::nullopt;

  if (!main.found()) {
    const auto is_absent = [&](Role role) { return (*parts)[role].ticker.empty(); };
    if (std::ranges::all_of(kPartRoles, is_absent)) return std::nullopt;
    main.position = {.kind = TradeKind::Strategy, .issue = Issue::Strategy};
  }
  main.position.number = static_cast<std::int16_t>(number);
  return Transaction{
      .key = key, .position = main.position, .parts = *parts, .filed_as = {key.role()}};
}

Result save_strategy_legs(KeyedFile& file, Transaction& transaction) {
  const PositionKey& key = transaction.key;
  // Added before the attempt, because after a failure the file may hold the transaction under the
  // old role or the new one. Success narrows the set to the new one.
  transaction.filed_as.insert(key.role());
  const Result result =
      change_as_one(file, key, [&] { return write_records(file, key, records_of(transaction)); });
  if (failed(result)) return result;

  transaction.filed_as = {key.role()};
  if (!transaction.is_strategy()) transaction.parts = {};
  return Result::Ok;
}

Result store_transaction(OpenAccount& open, Transaction& transaction) {
  // This comes first, as saving packs the position as it stands.
  evaluate_position(transaction.position, open.account, transaction.parts);
  return save_strategy_legs(open.file, transaction);
}

Result delete_transaction(KeyedFile& file, const PositionKey& key) {
  return change_as_one(file, key, [&] { return position_delete(file, key); });
}

// The record is emptied before the deletion is tried, and so stays empty even after a failure. The
// number comes from the old value that exchange gives back.
Result delete_underlying_record(KeyedFile& file, PositionRecord& underlying) {
  return position_delete(file, {std::exchange(underlying, {}).number, Role::Underlying});
}

}  // namespace orv::account_manager
