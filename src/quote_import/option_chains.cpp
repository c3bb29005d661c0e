/*
 * Keeps each day's option blocks as a chain: the header's ring names the first block, and each
 * block links to the next. Blocks given up form a free list, whose head is in the header too.
 * write_day_blocks reserves blocks, writes the new chain and frees the rest of the old one;
 * free_days_range empties whole days. Both order their writes so that the ring on disk doesn't
 * lead to freed blocks. The header changes in memory first, so after a failure it can differ from
 * the disk.
 */
#include "quote_import/option_chains.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "lib/files/file_access.h"
#include "platform/signals.h"

namespace orv::quote_import {
namespace {

using namespace option_block;

// Rounded up: 10 series at 4 to a block would need (10 + 3) / 4 = 3 blocks.
constexpr std::size_t kLongestChain = (kMostOptionSeries + kRecords - 1) / kRecords;

bool is_data_block(const OptionRootHeader& header, int number) {
  return number > kOptionHeaderBlock && number <= header.block_count;
}

// Whether a link may lead there.
bool can_follow(const OptionRootHeader& header, int number) {
  // Ring entries are the first blocks of days, so a stray link can't run into the start of another
  // day's chain.
  return is_data_block(header, number) && std::ranges::count(header.day_ring, number) == 0;
}

// Zeros between the free link and the kept field are what write_free_block leaves. allocate_block
// takes only such blocks from the list, and read_chain stops before one.
bool looks_free(const Block& block) {
  return std::all_of(block.begin() + kNextFreeBlock.end(), block.begin() + kKeptWhenFreed.offset,
                     [](auto byte) { return byte == 0; });
}

Result write_data_block(OptionDayFile& days, int number, Block block, ByteField kept) {
  // One block holds text that outlives its other contents, so it is carried over from the disk. If
  // the old block can't be read, the new one is written as given.
  if (Block old; number == kBlockWithKeptText && read_whole_block(days.file, number, old)) {
    std::copy_n(old.begin() + kept.offset, kept.width, block.begin() + kept.offset);
  }
  return write_block(days.file, number, block);
}

Result write_linked(OptionDayFile& days, int number, Block block, int next) {
  put_signed_word(block, kNextBlock, static_cast<std::int16_t>(next));
  return write_data_block(days, number, block, kKeptText);
}

Result write_free_block(OptionDayFile& days, int number, std::int16_t next_free) {
  Block block{};
  put_signed_word(block, kNextFreeBlock, next_free);
  return write_data_block(days, number, block, kKeptWhenFreed);
}

// Adds blocks to `numbers` until there are enough, and takes them off the disk's free list.
Result reserve_blocks(OptionDayFile& days, std::vector<int>& numbers, std::size_t count) {
  if (numbers.size() == count) return Result::Ok;
  while (numbers.size() < count) {
    const auto [result, block] = allocate_block(days, numbers);
    if (failed(result)) return result;
    numbers.push_back(block);
  }
  // Written before the chain is, so that the free list on disk can't offer a block that already
  // holds a day's data.
  return write_option_header(days);
}

// From the last block back, so that writing the first puts the whole new chain in place.
Result write_chain(OptionDayFile& days, std::span<const int> numbers,
                   std::span<const Block> blocks) {
  // For blocks 5, 8 and 9 this writes 9 without a successor, then 8 linked to 9, then 5 linked to
  // 8.
  int next = kNoOptionBlock;
  for (std::size_t i = blocks.size(); i-- > 0; next = numbers[i]) {
    if (const Result result = write_linked(days, numbers[i], blocks[i], next); failed(result)) {
      return result;
    }
  }
  return Result::Ok;
}

}  // namespace

OptionDayFile open_option_day_file(std::string_view path, platform::OpenMode mode) {
  OptionDayFile days{.file = platform::File::open(path, mode)};
  days.open_result = check_open_result(days.file, path, IfMissing::Silent);
  if (failed(days.open_result)) return days;
  if (!read_whole_block(days.file, kOptionHeaderBlock, days.header_block)) {
    return {Result::FailedQuietly};
  }

  OptionRootHeader& header = days.header = unpack_option_root_header(days.header_block);
  // Makes the next added block land behind the header, even when the stored count is negative.
  header.block_count = std::max<std::int16_t>(header.block_count, kOptionHeaderBlock);
  // Left in the ring, such an entry would come to life when the file grows.
  std::ranges::replace_if(
      header.day_ring, [&](int entry) { return !is_data_block(header, entry); }, kNoOptionBlock);
  return days;
}

Result write_option_header(OptionDayFile& days) {
  update_option_root_header(days.header_block, days.header);
  return write_block(days.file, kOptionHeaderBlock, days.header_block);
}

int day_slot_block(const OptionRootHeader& header, DayNumber day) {
  const int entry = header.day_ring[option_ring_slot(day)];
  return is_data_block(header, entry) ? entry : kNoOptionBlock;
}

std::vector<ChainLink> read_chain(const OptionDayFile& days, int first_block) {
  std::vector<ChainLink> chain;
  Block block;
  if (first_block == kNoOptionBlock || !read_whole_block(days.file, first_block, block)) return {};
  for (int number = first_block;;) {
    chain.push_back({number, block});
    number = get_i16(block, kNextBlock);
    // A link that fails one of these tests ends the chain with what was read, and no error: links
    // 5, 8, 5 give blocks 5 and 8.
    if (chain.size() == kLongestChain || !can_follow(days.header, number) ||
        std::ranges::count(chain, number, &ChainLink::number) > 0 ||
        !read_whole_block(days.file, number, block) || looks_free(block)) {
      return chain;
    }
  }
}

Allocation allocate_block(OptionDayFile& days, std::span<const int> taken) {
  OptionRootHeader& header = days.header;
  // Emptied first, so that a head failing the checks gives up the whole list and new blocks come
  // from the end of the file.
  const int head = std::exchange(header.free_list_head, kNoOptionBlock);
  if (Block block; can_follow(header, head) && std::ranges::count(taken, head) == 0 &&
                   read_whole_block(days.file, head, block) && looks_free(block)) {
    header.free_list_head = get_i16(block, kNextFreeBlock);
    return {Result::Ok, head};
  }
  // Links are signed words, so a block number can't go beyond 32767.
  if (header.block_count == std::numeric_limits<std::int16_t>::max()) {
    return {Result::FailedQuietly};
  }
  // Written at once, so that a full disk shows before anything has changed.
  const Result added = write_free_block(days, header.block_count + 1, kNoOptionBlock);
  return failed(added) ? Allocation{added} : Allocation{Result::Ok, ++header.block_count};
}

Result free_block_chain(OptionDayFile& days, std::span<const ChainLink> chain) {
  for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
    // With 12 as the head and a chain of 7 and 8, block 8 is linked to 12, then 7 to 8, and 7
    // becomes the head. Writing the header is left to the caller.
    const Result freed = write_free_block(days, link->number, days.header.free_list_head);
    if (failed(freed)) return freed;
    days.header.free_list_head = static_cast<std::int16_t>(link->number);
  }
  return Result::Ok;
}

// There must be at least one block, as the ring needs a first number. The day's old first block is
// used again, which keeps its ring entry valid, and the old rest is freed only once the new chain
// is in place.
Result write_day_blocks(OptionDayFile& days, DayNumber day, std::span<const Block> blocks) {
  const platform::Uninterrupted whole;
  const int old_first = day_slot_block(days.header, day);
  std::vector<ChainLink> old_rest = read_chain(days, old_first);
  if (!old_rest.empty()) old_rest.erase(old_rest.begin());

  std::vector<int> numbers;
  if (old_first != kNoOptionBlock) numbers.push_back(old_first);
  Result result = reserve_blocks(days, numbers, blocks.size());
  if (!failed(result)) result = write_chain(days, numbers, blocks);
  if (!failed(result)) result = free_block_chain(days, old_rest);
  if (failed(result)) return result;

  days.header.day_ring[option_ring_slot(day)] = static_cast<std::int16_t>(numbers.front());
  days.header.last_date = std::max(days.header.last_date, day);
  return write_option_header(days);
}

Result free_days_range(OptionDayFile& days, DayNumber from, DayNumber to) {
  const platform::Uninterrupted whole;
  const int first_slot = trading_slot_index(from);
  // A longer range would go round the ring and meet the same entries again.
  const int last_slot = std::min(trading_slot_index(to), first_slot + kOptionRingDays - 1);

  std::vector<ChainLink> blocks;
  for (int slot = first_slot; slot <= last_slot; ++slot) {
    std::int16_t& entry = days.header.day_ring[option_ring_slot(trading_index_to_day(slot))];
    const std::vector<ChainLink> chain = read_chain(days, std::exchange(entry, kNoOptionBlock));
    blocks.insert(blocks.end(), chain.begin(), chain.end());
  }
  // The entries leave the disk before their blocks are freed, so a failure halfway can lose blocks
  // but leaves no day pointing at a freed one. The second write records the new head of the free
  // list.
  Result result = write_option_header(days);
  if (failed(result) || blocks.empty()) return result;
  result = free_block_chain(days, blocks);
  return failed(result) ? result : write_option_header(days);
}

}  // namespace orv::quote_import
