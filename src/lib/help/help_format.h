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
inline constexpr ByteField kEntries{0, kEntriesPerDirectory* kEntrySize};
inline constexpr ByteField kFileEnd{506, 2};    // Block 1 only: the first block past those in use.
inline constexpr ByteField kFreeChain{508, 2};  // Block 1 only.
inline constexpr ByteField kNextDirectory{510, 2};
static_assert(in_record_order({kEntries, kFileEnd, kFreeChain, kNextDirectory}, kBlockSize));

// A directory entry.
inline constexpr ByteField kFirstTextBlock{0, 2};
inline constexpr ByteField kLineCount{2, 1};
inline constexpr ByteField kTopRow{3, 1};
inline constexpr ByteField kBottomRow{4, 1};
inline constexpr ByteField kLeftColumn{5, 1};
inline constexpr ByteField kRightColumn{6, 1};
inline constexpr ByteField kFrameStyle{7, 1};
static_assert(in_record_order({kFirstTextBlock, kLineCount, kTopRow, kBottomRow, kLeftColumn,
                               kRightColumn, kFrameStyle},
                              kEntrySize));

// A text block or a free block. Records run on from block to block, split at any byte.
inline constexpr ByteField kNextBlock{0, 2};
inline constexpr ByteField kRecords{2, kBlockSize - 2};
static_assert(in_record_order({kNextBlock, kRecords}, kBlockSize));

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
