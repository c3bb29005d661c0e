#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "store/keyed_file.h"

// What the keyed files of the account data path have in common.
namespace orv::portfolio {

// The layout of a record that is read and written whole, as its only field.
inline constexpr int kOnlyField = 1;
template <std::size_t Length>
inline constexpr auto kWholeRecordFields = numbered_fields<Length>({{kOnlyField, {0, Length}}});
template <std::size_t Length>
inline constexpr RecordLayout kWholeRecord = kWholeRecordFields<Length>.layout();

// As KeyedFile::open.
KeyedFile open_account_data(int slot, std::string_view name, const RecordLayout& layout);

// Opens the file, stores one record and closes it again.
Result store_account_data(int slot, std::string_view name, std::string_view key,
                          const KeyedRecord& record);

}  // namespace orv::portfolio
