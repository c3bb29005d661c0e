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
inline constexpr std::size_t kFreeLink = 0;

// A block or record number.
inline void put_number(Bytes bytes, std::size_t offset, int number) {
  put_signed_word(bytes, offset, static_cast<std::int16_t>(number));
}

namespace header {
inline constexpr int kBlock = 1;
inline constexpr std::size_t kOpenDate = 0;
inline constexpr std::size_t kOpenTime = 10;
inline constexpr std::size_t kNextNewBlock = 18;
inline constexpr std::size_t kFirstFreeBlock = 20;
inline constexpr std::size_t kNextNewRecord = 22;
inline constexpr std::size_t kFirstFreeRecord = 24;
inline constexpr ByteField kMagic{108, 6};
inline constexpr std::size_t kCreationDate = 114;
inline constexpr std::string_view kMagicText = "\xf6\xb7\xdb\x9a\xc6\xfb";

constexpr std::size_t root(int index) {
  return 28 + 2 * static_cast<std::size_t>(index);
}
}  // namespace header

namespace node {
inline constexpr int kFirstBlock = 2;
inline constexpr std::size_t kKind = 0;
inline constexpr std::size_t kCount = 249;
inline constexpr std::size_t kPrevious = 250;
inline constexpr std::size_t kParent = 252;
inline constexpr std::size_t kNext = 254;
inline constexpr std::size_t kText = 255;  // A key's text lies at this offset plus its start.

inline constexpr int kMostKeys = 81;
// Limits of the end offset, which is the start that a further key would have.
inline constexpr int kFull = 229;
inline constexpr int kHalfFull = 128;

// For keys 1 to count + 1.
constexpr std::size_t start(int key) {
  return static_cast<std::size_t>(key);
}

// For pointers 0 to count.
constexpr std::size_t pointer(int number) {
  return 84 + 2 * static_cast<std::size_t>(number);
}
}  // namespace node

}  // namespace orv::index_format
