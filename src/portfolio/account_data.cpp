/*
 * Opens keyed files under the account data path and stores single records in them, taking the
 * layout from the record itself so that file and record agree.
 */
#include "portfolio/account_data.h"

#include "lib/program/parameters.h"

namespace orv::portfolio {

KeyedFile open_account_data(int slot, std::string_view name, const RecordLayout& layout) {
  return KeyedFile::open(slot, parameters().paths.account + std::string{name}, layout);
}

Result store_account_data(int slot, std::string_view name, std::string_view key,
                          const KeyedRecord& record) {
  KeyedFile file = open_account_data(slot, name, record.layout());
  const Result stored = file.store(key, record).status;
  // The close is made even after a failed store.
  return first_failure(stored, file.close());
}

}  // namespace orv::portfolio
