#pragma once

#include "lib/files/file_access.h"
#include "store/breadth_file.h"

// Reading and writing the days of the market breadth file. A block that cannot be read gives
// FailedQuietly, with nothing shown; a failed write has been shown.
namespace orv::quote_import {

// Destroying it closes the file without rewriting the header.
struct MarketFile {
  // As check_open_result gives it, or FailedQuietly for a file without a whole header block.
  Result open_result = Result::Missing;
  platform::File file{};
  PriceDates dates{};
  // Up to the last date's block, at first. Whatever the file holds beyond them is no data.
  int blocks_in_use = 0;
};

// Opens the market path's breadth file for update. A missing file is reported as `if_missing` says;
// one without a whole header block is FailedQuietly, with nothing shown.
MarketFile open_market_file(IfMissing if_missing);

// Reads a block that is in use (FailedQuietly when it isn't whole), or writes zero blocks up to it.
Result extend_market_blocks(MarketFile& market, int number, Block& block);

struct BreadthReading {
  Result result = Result::Ok;
  BreadthDayRecord record{};
};

// Zeros for a day up to the first date. Fails as extend_market_blocks does.
BreadthReading read_market_record(MarketFile& market, DayNumber day);

// Moves the last date in memory up to the day. Ok, with nothing written, for a day up to the first
// date and for one without trading.
Result write_market_record(MarketFile& market, DayNumber day, const BreadthDayRecord& record);

// Rewrites the header's dates, and closes the file even when that fails. In an intraday run the
// figures of the last market date are not final.
Result close_market_file(MarketFile& market, EndOfDay end_of_day);

}  // namespace orv::quote_import
