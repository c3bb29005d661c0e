#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lib/calendar/day_number.h"
#include "lib/result.h"
#include "lib/text/byte_codec.h"

// The day file of an option root: a header block, and for each day of a window a chain of blocks
// with the quotes of that day's series.
namespace orv {

inline constexpr int kOptionHeaderBlock = 1;
inline constexpr int kNoOptionBlock = 0;
inline constexpr int kOptionRingDays = 244;
// In the header block: the symbol of the root's underlying, NUL-padded.
inline constexpr ByteField kOptionUnderlying{492, 5};

// Files may hold any other letter.
enum class OptionFileKind : char { History = 'H', CurrentDay = 'C' };

struct OptionRootHeader {
  // Each day's first block, at its option_ring_slot. One above the block count counts as none.
  std::array<std::int16_t, kOptionRingDays> day_ring{};
  std::string underlying{};
  OptionFileKind kind = OptionFileKind::History;
  DayNumber first_date = 0;                       // The oldest day of the window.
  DayNumber last_date = 0;                        // The newest day written.
  std::int16_t block_count = kOptionHeaderBlock;  // The highest block number in use.
  std::int16_t free_list_head = kNoOptionBlock;
};

constexpr std::size_t option_ring_slot(DayNumber day) {
  return static_cast<std::size_t>(floor_mod(trading_slot_index(day), kOptionRingDays));
}

OptionRootHeader unpack_option_root_header(const Block& block);
// Leaves the block's other bytes as they are.
void update_option_root_header(Block& block, const OptionRootHeader& header);

// A block of a day's chain, or a free block.
namespace option_block {
inline constexpr std::size_t kRecords = 20;
// Follows the day's last record; after a full block, 0 in its place says that the day goes on.
inline constexpr std::uint8_t kEndMark = 26;
inline constexpr ByteField kMarkAfterFullBlock{500, 1};
inline constexpr ByteField kNextBlock{505, 2};
inline constexpr ByteField kNextFreeBlock{0, 2};
// Block 2 ends in a text of the suite's other programs, which outlives the block's freeing and
// reuse.
inline constexpr int kBlockWithKeptText = 2;
inline constexpr ByteField kKeptText{509, 2};
inline constexpr ByteField kKeptWhenFreed{509, 3};
static_assert(in_record_order({kMarkAfterFullBlock, kNextBlock, kKeptText}, kBlockSize));
static_assert(in_record_order({kNextFreeBlock, kKeptWhenFreed}, kBlockSize));
}  // namespace option_block

// An OptionQuoteRecord: one series on one day.
namespace option_record {
inline constexpr std::size_t kSize = 25;
inline constexpr ByteField kSymbol{0, 5};
inline constexpr ByteField kKeyLetters{5, 2};
inline constexpr ByteField kKeyNumber{7, 3};  // 24 bits, like the volume and the open interest.
// A price is two words: the whole part, then thirty-seconds.
inline constexpr ByteField kFirstPrice{10, 4};
inline constexpr ByteField kSecondPrice{14, 4};
inline constexpr ByteField kVolume{18, 3};
inline constexpr ByteField kOpenInterest{21, 3};
static_assert(in_record_order({kSymbol, kKeyLetters, kKeyNumber, kFirstPrice, kSecondPrice, kVolume,
                               kOpenInterest},
                              kSize));
static_assert(option_block::kRecords * kSize <= option_block::kMarkAfterFullBlock.offset);
}  // namespace option_record

// Nothing for a root that is no plain file name.
std::optional<std::string> option_file_path(std::string_view option_data_path,
                                            std::string_view root);

// Makes the root's day file in the option data path, in place of any other, as the header alone.
// Missing for a root that names no file.
Result create_option_day_file(std::string_view root, const OptionRootHeader& header);

}  // namespace orv
