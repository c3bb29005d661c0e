/*
 * Finds a trading day's record in the breadth file by its distance from the file's first date.
 * Blocks are read, changed and written back whole. Records go to the file at once, but the date
 * range changes in memory until close_market_file rewrites the header, so a run has to end with
 * that call.
 */
#include "quote_import/market_file.h"

#include <utility>

#include "lib/calendar/trading_calendar.h"
#include "lib/program/parameters.h"

namespace orv::quote_import {
namespace {

constexpr int kHeaderSlot = 0;

int slot_of(DayNumber day, const PriceDates& dates) {
  // The first date and earlier days give 0, the header's own place; the next trading day gives 1.
  return std::max(trading_slot_index(day) - trading_slot_index(dates.first), kHeaderSlot);
}

constexpr int block_of(int slot) {
  // The first records share the header's block: at 10 slots to a block, slot 9 would still lie
  // there and slot 10 would begin the next.
  return kBreadthHeaderBlock + slot / kBreadthSlotsPerBlock;
}

Bytes bytes_of_slot(Block& block, int slot) {
  return Bytes{block}.subspan(slot % kBreadthSlotsPerBlock * kBreadthSlotSize, kBreadthSlotSize);
}

Result rewrite_header(MarketFile& market) {
  Block block;
  // Read afresh, because the records of the first days lie in the same block and must survive the
  // write.
  if (!read_whole_block(market.file, kBreadthHeaderBlock, block)) return Result::FailedQuietly;
  update_breadth_header(block, market.dates);
  return write_block(market.file, kBreadthHeaderBlock, block);
}

}  // namespace

MarketFile open_market_file(IfMissing if_missing) {
  const std::string path = breadth_file_path();
  platform::File file = platform::File::open(path, platform::OpenMode::Update);
  if (const Result opened = check_open_result(file, path, if_missing); failed(opened)) {
    return {opened};
  }
  Block block;
  if (!read_whole_block(file, kBreadthHeaderBlock, block)) return {Result::FailedQuietly};
  const PriceDates dates = unpack_breadth_header(block);
  return {Result::Ok, std::move(file), dates, block_of(slot_of(dates.last, dates))};
}

Result extend_market_blocks(MarketFile& market, int number, Block& block) {
  if (number <= market.blocks_in_use) {
    return read_whole_block(market.file, number, block) ? Result::Ok : Result::FailedQuietly;
  }
  block = {};
  // The count rises only after a successful write. With 5 in use and block 7 wanted, 6 and 7 are
  // zeroed, whatever they held.
  for (; market.blocks_in_use < number; ++market.blocks_in_use) {
    const Result written = write_block(market.file, market.blocks_in_use + 1, block);
    if (failed(written)) return written;
  }
  return Result::Ok;
}

BreadthReading read_market_record(MarketFile& market, DayNumber day) {
  const int slot = slot_of(day, market.dates);
  if (slot == kHeaderSlot) return {};
  Block block;
  if (const Result read = extend_market_blocks(market, block_of(slot), block); failed(read)) {
    return {read};
  }
  return {Result::Ok, unpack_breadth_record(bytes_of_slot(block, slot))};
}

// Fills no gap: blocks between the old end and this day are zeroed by read_market_record, which
// the breadth store calls first.
Result write_market_record(MarketFile& market, DayNumber day, const BreadthDayRecord& record) {
  const int slot = slot_of(day, market.dates);
  if (slot == kHeaderSlot || !is_trading_day(day)) return Result::Ok;

  Block block;
  const int bytes = read_block(market.file, block_of(slot), block);
  if (bytes == kReadFailed) return Result::FailedQuietly;
  if (bytes < std::ssize(block)) block = {};
  update_breadth_record(bytes_of_slot(block, slot), record);
  const Result written = write_block(market.file, block_of(slot), block);
  if (failed(written)) return written;

  market.dates.note_written(day);
  market.blocks_in_use = std::max(market.blocks_in_use, block_of(slot));
  return Result::Ok;
}

Result close_market_file(MarketFile& market, EndOfDay end_of_day) {
  // Settled first, because the rewrite stores these dates.
  market.dates.settle_last_final(parameters().last_market_date, end_of_day);
  const Result rewritten = rewrite_header(market);
  return first_failure(rewritten, close_file_checked(market.file));
}

}  // namespace orv::quote_import
