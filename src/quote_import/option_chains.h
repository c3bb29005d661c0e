#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "store/option_day_file.h"

// The blocks of an option day file: the ring of days, each day's chain and the free list.
//
// Writes are so ordered that wherever one fails, every day is whole, as it was or as it was to be;
// at worst some blocks are never used again. A link that leaves the file, loops, or leads into
// another day ends its chain or list.
namespace orv::quote_import {

inline constexpr std::size_t kMostOptionSeries = 244;

// An open day file. After a failed change its header may differ from the disk's: close it.
struct OptionDayFile {
  // As a silent check_open_result gives it, or FailedQuietly for a file without a whole header
  // block.
  Result open_result = Result::Missing;
  platform::File file{};
  Block header_block{};
  OptionRootHeader header{};  // Ring entries that name no data block are cleared.
};

OptionDayFile open_option_day_file(std::string_view path,
                                   platform::OpenMode mode = platform::OpenMode::Update);
Result write_option_header(OptionDayFile& days);

// The first block of the day whose ring slot this is, or kNoOptionBlock.
int day_slot_block(const OptionRootHeader& header, DayNumber day);

struct ChainLink {
  int number;
  Block block;
};

// As far as it is sound, and no further than the largest day reaches.
std::vector<ChainLink> read_chain(const OptionDayFile& days, int first_block);

// These two change the header in memory only.
struct Allocation {
  Result result = Result::Ok;
  int block = kNoOptionBlock;
};
// The first free block, or else a new one at the end of the file. `taken` are the blocks that were
// given out but not yet written. FailedQuietly when the file has as many blocks as it can number.
Allocation allocate_block(OptionDayFile& days, std::span<const int> taken);
// For blocks that nothing on the disk leads to any more.
Result free_block_chain(OptionDayFile& days, std::span<const ChainLink> chain);

// Makes the blocks, at least one, the day's chain, and moves the last date up to the day. A day
// that was there keeps its first block.
Result write_day_blocks(OptionDayFile& days, DayNumber day, std::span<const Block> blocks);

// Writes the header without the days in the slots from the first day's to the last day's, and then
// frees their chains.
Result free_days_range(OptionDayFile& days, DayNumber from, DayNumber to);

}  // namespace orv::quote_import
