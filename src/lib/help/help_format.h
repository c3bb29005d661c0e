#pragma once

#include <cstddef>
#include <cstdint>

#include "lib/text/byte_codec.h"

// A help message file: 512-byte blocks counted from 1, with unsigned little-endian words. Block 1
// begins a chain of directory blocks, whose entries each begin a chain of text blocks.
namespace orv::help_format {

using BlockNumber = std::uint16_t;

inline constexpr BlockNumber kNoBlock = 0;
inline constexpr BlockNumber kFirstDirectory = 1;

// A directory block.
inline constexpr int kEntriesPerDirectory = 63;
inline constexpr std::size_t kEntrySize = 8;
inline constexpr std::size_t kFileEnd = 506;    // Block 1 only: the first block past those in use.
inline constexpr std::size_t kFreeChain = 508;  // Block 1 only.
inline constexpr std::size_t kNextDirectory = 510;

// A directory entry: a word, then single bytes.
inline constexpr std::size_t kFirstTextBlock = 0;
inline constexpr std::size_t kLineCount = 2;
inline constexpr std::size_t kTopRow = 3;
inline constexpr std::size_t kBottomRow = 4;
inline constexpr std::size_t kLeftColumn = 5;
inline constexpr std::size_t kRightColumn = 6;
inline constexpr std::size_t kFrameStyle = 7;

// A text block or a free block. Records run on from block to block, split at any byte.
inline constexpr std::size_t kNextBlock = 0;
inline constexpr ByteField kRecords{2, kBlockSize - 2};

// A record is a marker and, unless that is End, a length byte and a text.
enum class Marker : char { Line = '^', PageEnd = '\\', OneLinePage = '|', End = '~' };
inline constexpr std::size_t kLongestLine = 84;

// In a message's first record, the header.
inline constexpr ByteField kTitle{16, 38};

struct EntryPlace {
  int directory;  // Counted from 0 along the chain.
  std::size_t offset;
};

// Messages are numbered from 1.
constexpr EntryPlace entry_place(int number) {
  return {(number - 1) / kEntriesPerDirectory, (number - 1) % kEntriesPerDirectory * kEntrySize};
}

}  // namespace orv::help_format
