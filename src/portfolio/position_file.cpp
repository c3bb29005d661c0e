/*
 * Stores position records in an account's keyed file, each as one block of 108 bytes under its
 * key. The lookup and the four walks each pass their own read to `read_position`, which turns a
 * found record back into a key and a position. A strategy is a main record with up to five parts
 * under the same number, and the functions for strategies go through those parts one by one in key
 * order.
 */
#include "portfolio/position_file.h"

#include <utility>

#include "lib/files/file_access.h"
#include "platform/signals.h"
#include "portfolio/account_data.h"

namespace orv::portfolio {
namespace {

constexpr RecordLayout kLayout = kWholeRecord<kPositionRecordSize>;

std::string file_name(std::string_view code, Positions which) {
  // Code "AB" gives PFTAB for open positions and CLSAB for closed ones.
  return (which == Positions::Open ? "PFT" : "CLS") + std::string{code};
}

// The position becomes the only field of the record that the keyed file is given.
void set_position_record_buffer(KeyedRecord& record, const PositionRecord& position) {
  record.unpack(pack_position(position));
}

PositionRecord position_in(const KeyedRecord& record) {
  PositionBytes bytes;
  record.pack(bytes);
  return unpack_position(bytes);
}

template <typename Read>
FoundPosition read_position(const KeyedFile& file, Read read) {
  KeyedRecord record{kLayout};
  const KeyedResult result = read(record);
  if (!result.found()) return {result};

  // The key comes from the file, because the caller of a walk can't know it beforehand.
  return {result, PositionKey{file.key()}, position_in(record)};
}

}  // namespace

std::optional<OpenAccount> open_account_position_file(int slot, std::string_view code,
                                                      Positions which) {
  std::optional<AccountRecord> account = find_account(slot, code);
  // The code in the account's record is checked and used, not the caller's text, since it becomes
  // part of a file name.
  if (!account || !is_plain_file_name(account->code)) return std::nullopt;

  KeyedFile file = open_account_data(slot, file_name(account->code, which), kLayout);
  if (!file.is_open()) return std::nullopt;
  return OpenAccount{std::move(*account), std::move(file)};
}

Result position_close(KeyedFile& file) {
  return file.close();
}

FoundPosition position_get(KeyedFile& file, const PositionKey& key) {
  return read_position(file, [&](KeyedRecord& record) { return file.get(key.text(), record); });
}

FoundPosition position_first(KeyedFile& file) {
  return read_position(file, [&](KeyedRecord& record) { return file.first(record); });
}

FoundPosition position_last(KeyedFile& file) {
  return read_position(file, [&](KeyedRecord& record) { return file.last(record); });
}

FoundPosition position_next(KeyedFile& file) {
  return read_position(file, [&](KeyedRecord& record) { return file.next(record); });
}

FoundPosition position_previous(KeyedFile& file) {
  return read_position(file, [&](KeyedRecord& record) { return file.previous(record); });
}

Result position_store(KeyedFile& file, const PositionKey& key, const PositionRecord& position) {
  // Only storing demands a well-formed key. Reading and deleting take any, so that an odd record
  // already in a file can be reached and removed.
  if (!key.is_well_formed()) return Result::Failed;
  KeyedRecord record{kLayout};
  set_position_record_buffer(record, position);
  return file.store(key.text(), record).status;
}

Result position_delete(KeyedFile& file, const PositionKey& key) {
  const platform::Uninterrupted whole_transaction;
  const Result result = file.remove(key.text());
  // An absent main record is no failure, so deleting again after a failure still clears the parts
  // left behind.
  if (failed(result) || key.role() != Role::Strategy) return result;

  for (const Role role : kPartRoles) {
    const Result removed = file.remove(key.with_role(role).text());
    if (failed(removed)) return removed;
  }
  return Result::Ok;
}

Result store_strategy_legs(KeyedFile& file, const PositionKey& key, const StrategyParts& parts) {
  const platform::Uninterrupted all_parts;
  for (const Role role : kPartRoles) {
    if (parts[role].ticker.empty()) continue;
    const Result stored = position_store(file, key.with_role(role), parts[role]);
    if (failed(stored)) return stored;
  }
  return Result::Ok;
}

std::optional<StrategyParts> read_strategy_legs(KeyedFile& file, const PositionKey& key) {
  StrategyParts parts;
  for (const Role role : kPartRoles) {
    FoundPosition part = position_get(file, key.with_role(role));
    // A part that is not found is no failure: its position keeps the empty ticker that marks it
    // absent.
    if (failed(part)) return std::nullopt;
    parts[role] = std::move(part.position);
  }
  return parts;
}

}  // namespace orv::portfolio
