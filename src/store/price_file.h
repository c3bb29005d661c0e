#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/files/file_access.h"
#include "store/price_header.h"

// Price history files: two header blocks, then one record for every weekday from the first date on.
// A day that was never written reads as zeros, and a weekend day shares the following Monday's
// record.
namespace orv {

// An open price history. Destroying it closes the file without rewriting the header.
struct PriceFileHandle {
  // Ok; Missing when there is no such file; Failed after the file-error box.
  Result open_result = Result::Missing;
  PriceFileHeader header{};
  platform::File file{};

  // The block of records last used, exactly as it is in the file.
  std::optional<int> cached_block_number{};
  Block cached_block{};

  bool is_open() const { return file.is_open(); }
};

// Nothing for a ticker that names no file: an empty one, one of more than eight characters, or one
// that is no plain file name. A .IDD file is named after the first six characters.
std::optional<std::string> price_file_path(PriceFileType type, std::string_view ticker);

// Opens the ticker's .DTA file or, when there is none, its .IDD file, and ends as check_open_result
// does when both are missing. A file without a whole header is Failed.
PriceFileHandle open_price_file(std::string_view ticker, IfMissing if_missing);
// These try one type only, and end as check_open_result does.
PriceFileHandle open_stock_price_file(std::string_view ticker, IfMissing if_missing);
PriceFileHandle open_group_price_file(std::string_view symbol, IfMissing if_missing);

// Needed only to see what was written through another PriceFileHandle.
enum class Refresh { No, Yes };

struct PriceReading {
  Result result = Result::Ok;
  DailyPrices prices{};
};

// A day before the first date is Missing. A day past the end of the file makes it grow by zero
// blocks, which may fail as a write does.
PriceReading read_price_record(PriceFileHandle& history, DayNumber day,
                               Refresh refresh = Refresh::No);

struct CloseReadings {
  Result result = Result::Ok;
  std::vector<double> closes{};  // Of the days before the one that failed, if one did.
};

// What read_price_record gives for each of the days, which must ascend, in a single read.
CloseReadings read_closes(PriceFileHandle& history, std::span<const DayNumber> days);

// Writes the day at once, and moves the last date in memory up to it. Nothing is written or shown
// for a day before the first date (Missing) or a price that doesn't fit the format (Failed).
Result write_price_record(PriceFileHandle& history, DayNumber day, const DailyPrices& prices,
                          Refresh refresh = Refresh::No);

// These rewrite the header, with the last final date that follows from the day loaded, and close
// the file even when that fails. A header that cannot be read again is FailedQuietly.
Result close_stock_price_file(PriceFileHandle& history, DayNumber day, EndOfDay end_of_day);
Result close_group_price_file(PriceFileHandle& history, DayNumber day, EndOfDay end_of_day);
// Rewrites the header first, as those do, only when it is given a day, whose prices are then final.
Result close_price_file(PriceFileHandle& history, std::optional<DayNumber> rewrite_for_day = {});

struct DatedPrices {
  DayNumber day = 0;
  DailyPrices prices{};
};

// Makes the file of the header's ticker and kind, in place of any other, with the header as given
// and the days in it. Fails as write_price_record does, and is Missing for a ticker that names no
// file.
Result create_price_file(const PriceFileHeader& header, std::span<const DatedPrices> days = {});

}  // namespace orv
