/*
 * Keeps daily prices in one file per ticker: a header, then fixed-size records placed by trading
 * day. RecordMap turns a day into a block and an offset, and load_block brings that block into the
 * handle's one-block cache, which single reads and writes share. Loading a block beyond the end
 * lengthens the file with zeros, so even reading can write. Writes go to the file at once, but the
 * dates they change stay in the handle until a close that rewrites the header. read_closes fetches
 * a run of blocks in one read and uses the cache for what the run lacks.
 */
#include "store/price_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "lib/files/file_error.h"
#include "lib/program/parameters.h"

namespace orv {
namespace {

using platform::File;
using platform::OpenMode;

constexpr std::size_t kLongestGroupFileName = 6;
constexpr std::array<std::string_view, 4> kDeviceNames{"AUX", "CON", "PRN", "NUL"};

// Longer group symbols are cut, so two that agree in their first six characters mean the same
// file.
std::string_view file_ticker(PriceFileType type, std::string_view ticker) {
  return type == PriceFileType::Group ? ticker.substr(0, kLongestGroupFileName) : ticker;
}

// Blocks count from 1, so block 1 starts at byte 0 and block 3 at twice the block size.
constexpr std::size_t block_start(int number) {
  return static_cast<std::size_t>(number - 1) * kBlockSize;
}

struct RecordPlace {
  int block;
  std::size_t offset;  // In the block.

  std::size_t in_file() const { return block_start(block) + offset; }
};

// Where the days of a file lie. No record straddles two blocks.
class RecordMap {
 public:
  explicit RecordMap(const PriceFileHeader& header)
      : first_slot_{trading_slot_index(header.dates.first)},
        record_size_{price_record_size(header.record_layout())},
        per_block_{static_cast<int>(kBlockSize / record_size_)} {}

  // For a day from the first date on.
  RecordPlace place_of(DayNumber day) const {
    // Counts trading slots from the file's first date. With 20 records to a block, slot 45 is in
    // the third price block, five records in. An earlier day would give a negative slot, so
    // callers rule it out first.
    const int slot = trading_slot_index(day) - first_slot_;
    return {kFirstPriceBlock + slot / per_block_,
            static_cast<std::size_t>(slot % per_block_) * record_size_};
  }

 private:
  // The members are initialized in this order, and the count per block is computed from the record
  // size, which must therefore stay ahead of it.
  int first_slot_;
  std::size_t record_size_;
  int per_block_;
};

PriceFileHandle open_history(PriceFileType type, std::string_view ticker, IfMissing if_missing) {
  const auto path = price_file_path(type, ticker);
  if (!path) {
    if (if_missing == IfMissing::Silent) return {};
    show_open_error(FileErrorKind::NotFound, ticker);
    return {.open_result = Result::Failed};
  }

  // Reading needs update access too, because load_block may have to lengthen the file.
  File file = File::open(*path, OpenMode::Update);
  if (const Result opened = check_open_result(file, *path, if_missing); failed(opened)) {
    return {.open_result = opened};
  }
  Block block;
  if (!read_whole_block(file, kPriceHeaderBlock, block)) {
    // Shown even when a missing file is to be passed over in silence, as this file exists but has
    // no readable header.
    show_open_error(FileErrorKind::Read, *path);
    return {.open_result = Result::Failed};
  }
  return {.open_result = Result::Ok,
          .header = unpack_price_header(block, type, file_ticker(type, ticker)),
          .file = std::move(file)};
}

// Makes a short file reach to the end of the block, and gives that block. A file that was cut off
// inside a block of records keeps the whole records that it has there, and one cut off inside the
// header extension keeps all of its bytes.
Result extend_to_block(PriceFileHandle& history, int wanted, Block& block) {
  // A file of two and a half blocks is first short in block 3, and so is one of exactly two.
  // Without a whole header block, or when the wanted block lies before the short one, there is
  // nothing to extend.
  const int first_short = static_cast<int>(history.file.size() / std::ssize(block)) + 1;
  if (first_short <= kPriceHeaderBlock || first_short > wanted) return Result::IoError;

  const int bytes_there = read_block(history.file, first_short, block);
  if (bytes_there == kReadFailed) return Result::IoError;
  const auto record_size = static_cast<int>(price_record_size(history.header.record_layout()));
  // With records of 24 bytes, 100 bytes there keep 96, and the torn fifth record is zeroed.
  int kept = first_short < kFirstPriceBlock ? bytes_there : bytes_there - bytes_there % record_size;

  for (int number = first_short; number <= wanted; ++number) {
    // The exchange gives the kept length in the first round and 0 afterwards, so later blocks are
    // zeros throughout. The last round leaves the wanted block in the caller's buffer.
    std::fill(block.begin() + std::exchange(kept, 0), block.end(), 0);
    if (const Result result = write_block(history.file, number, block); failed(result)) {
      return result;
    }
  }
  return Result::Ok;
}

Result load_block(PriceFileHandle& history, int number, Refresh refresh) {
  if (history.cached_block_number == number && refresh == Refresh::No) return Result::Ok;

  // Forgotten before the read, which may overwrite the buffer and then fail; the old number would
  // then vouch for the wrong bytes.
  history.cached_block_number.reset();
  const int bytes = read_block(history.file, number, history.cached_block);
  if (bytes == kReadFailed) return Result::IoError;
  const Result result = std::cmp_equal(bytes, kBlockSize)
                            ? Result::Ok
                            : extend_to_block(history, number, history.cached_block);
  if (!failed(result)) history.cached_block_number = number;
  return result;
}

// Blocks `first` to `last`, as far as the file has them whole.
std::vector<std::uint8_t> read_block_run(const File& file, int first, int last) {
  std::vector<std::uint8_t> run(block_start(last + 1) - block_start(first));
  const std::size_t bytes = file.read_at(static_cast<std::int64_t>(block_start(first)), run).bytes;
  // Drops a block that was read in part: two and a half blocks become two.
  run.resize(bytes - bytes % kBlockSize);
  return run;
}

Result rewrite_header(PriceFileHandle& history, DayNumber day, EndOfDay end_of_day) {
  Block block;
  // The block is read afresh and updated, so that what the update does not set is carried over
  // from the file.
  if (!read_whole_block(history.file, kPriceHeaderBlock, block)) return Result::FailedQuietly;
  // Has to come before the update, which copies these dates into the block.
  history.header.dates.settle_last_final(day, end_of_day);
  update_price_header(block, history.header);
  return write_block(history.file, kPriceHeaderBlock, block);
}

Result rewrite_and_close(PriceFileHandle& history, DayNumber day, EndOfDay end_of_day) {
  const Result rewritten = rewrite_header(history, day, end_of_day);
  // Closes even when the header could not be rewritten, and returns the first failure of the two.
  return first_failure(rewritten, close_price_file(history));
}

}  // namespace

std::optional<std::string> price_file_path(PriceFileType type, std::string_view ticker) {
  if (ticker.empty() || ticker.size() > kLongestTicker || !is_plain_file_name(ticker)) {
    return std::nullopt;
  }
  std::string name{file_ticker(type, ticker)};
  // Windows takes these names for devices, whatever their case or extension, so "con" is filed as
  // "conXX". The test follows the shortening, since the name as filed is what counts.
  if (std::ranges::count(kDeviceNames, upper_case(name)) > 0) name += "XX";
  const DataPaths& paths = parameters().paths;
  return type == PriceFileType::Stock ? paths.stock + name + ".DTA" : paths.group + name + ".IDD";
}

PriceFileHandle open_price_file(std::string_view ticker, IfMissing if_missing) {
  PriceFileHandle history = open_stock_price_file(ticker, IfMissing::Silent);
  // Only a missing stock file leads on to the group file; any other failure is returned as it is.
  if (history.open_result == Result::Missing) {
    history = open_group_price_file(ticker, IfMissing::Silent);
  }
  if (history.open_result == Result::Missing && if_missing == IfMissing::Report) {
    show_open_error(FileErrorKind::NotFound, ticker);
    // Once the error has been shown, the result is no longer Missing but Failed.
    history.open_result = Result::Failed;
  }
  return history;
}

PriceFileHandle open_stock_price_file(std::string_view ticker, IfMissing if_missing) {
  return open_history(PriceFileType::Stock, ticker, if_missing);
}

PriceFileHandle open_group_price_file(std::string_view symbol, IfMissing if_missing) {
  return open_history(PriceFileType::Group, symbol, if_missing);
}

PriceReading read_price_record(PriceFileHandle& history, DayNumber day, Refresh refresh) {
  // There is no such test at the other end: for a day past the end of the file, load_block adds
  // blocks of zeros.
  if (day < history.header.dates.first) return {Result::Missing};
  const RecordPlace place = RecordMap{history.header}.place_of(day);
  if (const Result result = load_block(history, place.block, refresh); failed(result)) {
    return {result};
  }
  const ConstBytes record = ConstBytes{history.cached_block}.subspan(place.offset);
  return {Result::Ok, unpack_price_record(record, history.header.record_layout())};
}

CloseReadings read_closes(PriceFileHandle& history, std::span<const DayNumber> days) {
  if (days.empty()) return {};
  // Counts on ascending days: the first alone is checked against the start of the file, and the
  // run reaches from its block to that of the last.
  if (days.front() < history.header.dates.first) return {Result::Missing};

  const RecordMap map{history.header};
  const PriceFormat format = history.header.record_layout().format;
  const int first_block = map.place_of(days.front()).block;
  const auto run = read_block_run(history.file, first_block, map.place_of(days.back()).block);

  std::vector<double> closes;
  closes.reserve(days.size());
  for (const DayNumber day : days) {
    const std::size_t offset = map.place_of(day).in_file() - block_start(first_block);
    // Testing the start of the record is enough, because the run is made of whole blocks and a
    // record lies within one.
    if (offset < run.size()) {
      closes.push_back(unpack_close(ConstBytes{run}.subspan(offset), format));
    } else if (const auto [result, prices] = read_price_record(history, day); !failed(result)) {
      closes.push_back(prices.close);
    } else {
      // The closes read before the failure are handed back with it.
      return {result, std::move(closes)};
    }
  }
  return {Result::Ok, std::move(closes)};
}

Result write_price_record(PriceFileHandle& history, DayNumber day, const DailyPrices& prices,
                          Refresh refresh) {
  PriceDates& dates = history.header.dates;
  if (day < dates.first) return Result::Missing;
  const RecordPlace place = RecordMap{history.header}.place_of(day);
  // The whole block is written back below, so the other records in it must be loaded first.
  if (const Result result = load_block(history, place.block, refresh); failed(result)) {
    return result;
  }

  const Bytes record = Bytes{history.cached_block}.subspan(place.offset);
  if (!pack_price_record(record, history.header.record_layout(), prices)) return Result::Failed;
  const Result result = write_block(history.file, place.block, history.cached_block);
  if (failed(result)) {
    // The cache now holds prices that the file may lack, so the next access has to read the block
    // again.
    history.cached_block_number.reset();
  } else {
    dates.note_written(day);
  }
  return result;
}

Result close_stock_price_file(PriceFileHandle& history, DayNumber day, EndOfDay end_of_day) {
  return rewrite_and_close(history, day, end_of_day);
}

Result close_group_price_file(PriceFileHandle& history, DayNumber day, EndOfDay end_of_day) {
  return rewrite_and_close(history, day, end_of_day);
}

Result close_price_file(PriceFileHandle& history, std::optional<DayNumber> rewrite_for_day) {
  // This path comes back here without a day once the header is written, and then closes the file.
  if (rewrite_for_day) return rewrite_and_close(history, *rewrite_for_day, EndOfDay::Yes);
  history.cached_block_number.reset();
  return close_file_checked(history.file);
}

Result create_price_file(const PriceFileHeader& header, std::span<const DatedPrices> days) {
  const auto path = price_file_path(header.type(), header.ticker);
  if (!path) return Result::Missing;

  // Covers the blocks ahead of the first price block, zeroed, with the header copied to the front.
  std::vector<std::uint8_t> image(block_start(kFirstPriceBlock));
  std::ranges::copy(pack_price_header(header), image.begin());
  const RecordMap map{header};
  const PriceRecordLayout layout = header.record_layout();
  for (const auto& [day, prices] : days) {
    if (day < header.dates.first) return Result::Missing;
    const RecordPlace place = map.place_of(day);
    // Grows to the end of the day's block and never shrinks, so the days may come in any order.
    // Days that are skipped remain zeros.
    image.resize(std::max(image.size(), block_start(place.block + 1)));
    if (!pack_price_record(Bytes{image}.subspan(place.in_file()), layout, prices)) {
      return Result::Failed;
    }
  }
  // Nothing is written until each day has been packed, so a day that is refused leaves any file at
  // this path untouched.
  return create_file(*path, image);
}

}  // namespace orv
