#pragma once

#include <cstddef>
#include <string_view>

#include "lib/text/byte_codec.h"

// The index file of a keyed record file: 512-byte blocks counted from 1, numbers in little-endian
// words. docs/file-formats.md describes it.
namespace orv::index_format {

inline constexpr int kIndexCount = 11;
inline constexpr std::size_t kLongestKey = 59;
inline constexpr int kLongestPath = 10;
// No block or record has this number: the header must be able to name the one after the last.
inline constexpr int kNumberLimit = 32767;

// In a free block or record, which is otherwise zero: the next one of its chain.
inline constexpr ByteField kFreeLink{0, 2};

// A block or record number.
inline void put_number(Bytes bytes, NumberAt<2> at, int number) {
  put_signed_word(bytes, at, static_cast<std::int16_t>(number));
}

namespace header {
inline constexpr int kBlock = 1;
inline constexpr ByteField kOpenDate{0, 8};
inline constexpr ByteField kOpenTime{10, 8};
inline constexpr ByteField kNextNewBlock{18, 2};
inline constexpr ByteField kFirstFreeBlock{20, 2};
inline constexpr ByteField kNextNewRecord{22, 2};
inline constexpr ByteField kFirstFreeRecord{24, 2};
inline constexpr ByteField kRoots{28, 2 * kIndexCount};
inline constexpr ByteField kMagic{108, 6};
inline constexpr ByteField kCreationDate{114, 8};
inline constexpr std::string_view kMagicText = "\xf6\xb7\xdb\x9a\xc6\xfb";
static_assert(in_record_order({kOpenDate, kOpenTime, kNextNewBlock, kFirstFreeBlock, kNextNewRecord,
                               kFirstFreeRecord, kRoots, kMagic, kCreationDate},
                              kBlockSize));

constexpr ByteField root(int index) {
  return {kRoots.offset + 2 * static_cast<std::size_t>(index), 2};
}
}  // namespace header

namespace node {
inline constexpr int kFirstBlock = 2;
inline constexpr ByteField kKind{0, 1};
inline constexpr int kMostKeys = 81;
// A byte for each of keys 1 to count + 1.
inline constexpr ByteField kStarts{1, kMostKeys + 1};
// Pointers 0 to count.
inline constexpr ByteField kPointers{84, 2 * (kMostKeys + 1)};
inline constexpr ByteField kCount{249, 1};
inline constexpr ByteField kPrevious{250, 2};
inline constexpr ByteField kParent{252, 2};
inline constexpr ByteField kNext{254, 2};
// The keys' texts, without separators. Starts count from 1 at the first byte.
inline constexpr ByteField kText{256, kBlockSize - 256};
static_assert(in_record_order({kKind, kStarts, kPointers, kCount, kPrevious, kParent, kNext, kText},
                              kBlockSize));

// Limits of the end offset, which is the start that a further key would have.
inline constexpr int kFull = 229;
inline constexpr int kHalfFull = 128;

constexpr ByteField start(int key) {
  return {kStarts.offset - 1 + static_cast<std::size_t>(key), 1};
}

// Where the text of a key with this start lies.
constexpr std::size_t text_at(std::size_t start) {
  return kText.offset - 1 + start;
}

constexpr ByteField pointer(int number) {
  return {kPointers.offset + 2 * static_cast<std::size_t>(number), 2};
}
}  // namespace node

}  // namespace orv::index_format
