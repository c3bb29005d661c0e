/*
 * Keeps a ticker's trendlines in header blocks of its price file. Where each line lies depends on
 * the type in the file's header, and lines may share a block, so each block is read once into a
 * map, decoded or changed there, and written back whole. The functions that take a ticker open its
 * file around that work.
 */
#include "portfolio/trendline_store.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/signals.h"
#include "store/packed_integer.h"

namespace orv::portfolio {
namespace {

using namespace trendline_point_at;
using BlocksByNumber = std::map<int, Block>;

// The header blocks that hold trendlines. One that the file doesn't reach is all zeros.
std::optional<BlocksByNumber> read_trendline_blocks(const PriceFileHandle& history) {
  BlocksByNumber blocks;
  for (const TrendlinePlace place : trendline_places(history.header.type())) {
    if (blocks.contains(place.block)) continue;
    if (read_block(history.file, place.block, blocks[place.block]) == kReadFailed) {
      return std::nullopt;
    }
  }
  return blocks;
}

TrendPoint get_point(const Block& block, std::size_t offset) {
  const ConstBytes point = ConstBytes{block}.subspan(offset, kSize);
  return {get_signed_word(point, kDay), get_price24(point, kPrice)};
}

void put_point(Block& block, std::size_t offset, TrendPoint point) {
  // A float cannot hold every stored price, so one that was only read is not written again.
  if (point == get_point(block, offset)) return;
  const Bytes bytes = Bytes{block}.subspan(offset, kSize);
  put_signed_word(bytes, kDay, point.day);
  put_price24(bytes, kPrice, point.price);
}

}  // namespace

float get_price24(ConstBytes record, NumberAt<3> at) {
  return static_cast<float>(get_u24(record, at)) * 0.01f;
}

void put_price24(Bytes record, NumberAt<3> at, float price) {
  // The half hundredth makes the cast below round: 12.339 becomes 1234.4 and is stored as 1234.
  // The limit has to come before the cast, because converting a double beyond the range of the
  // integer type is undefined. A NaN fails `price > 0` and is stored as 0.
  const double hundredths = price > 0 ? std::min<double>((price + 0.005) * 100, kLargestU24) : 0;
  put_u24(record, at, static_cast<std::uint32_t>(hundredths));
}

StoredTrendlines unpack_trendlines(const PriceFileHandle& history) {
  const std::optional<BlocksByNumber> blocks = read_trendline_blocks(history);
  if (!blocks) return {Result::FailedQuietly};

  StoredTrendlines stored;
  std::ranges::transform(
      trendline_places(history.header.type()), stored.lines.begin(), [&](TrendlinePlace place) {
        const Block& block = blocks->at(place.block);
        return Trendline{get_point(block, place.offset), get_point(block, place.offset + kSize)};
      });
  return stored;
}

Result pack_trendlines(PriceFileHandle& history, const TrendlineSet& lines) {
  // All blocks are read before one is changed, so a failed read leaves the file as it was.
  std::optional<BlocksByNumber> blocks = read_trendline_blocks(history);
  if (!blocks) return Result::FailedQuietly;

  const TrendlinePlaces places = trendline_places(history.header.type());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Block& block = blocks->at(places[i].block);
    put_point(block, places[i].offset, lines[i].first);
    put_point(block, places[i].offset + kSize, lines[i].second);
  }

  const platform::Uninterrupted whole_set;
  // Blocks go out in ascending number, changed or not. A failed write stops the loop with the
  // earlier blocks already written.
  for (const auto& [number, block] : *blocks) {
    if (const Result written = write_block(history.file, number, block); failed(written)) {
      return written;
    }
  }
  return Result::Ok;
}

StoredTrendlines read_trendlines(std::string_view ticker) {
  const PriceFileHandle history = open_price_file(ticker, IfMissing::Silent);
  return history.is_open() ? unpack_trendlines(history) : StoredTrendlines{history.open_result};
}

Result write_trendlines(const TrendlineSet& lines, std::string_view ticker) {
  PriceFileHandle history = open_price_file(ticker, IfMissing::Silent);
  if (!history.is_open()) return history.open_result;
  // Kept apart from the next line because the arguments of one call have no fixed order. The file
  // is closed even when packing has failed.
  const Result packed = pack_trendlines(history, lines);
  return first_failure(packed, close_price_file(history));
}

Result clear_last_trendline(TrendlineSet& lines, std::string_view ticker) {
  const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                 [](const Trendline& line) { return line.is_set(); });
  if (last == lines.rend()) return Result::Ok;
  *last = {};
  return write_trendlines(lines, ticker);
}

}  // namespace orv::portfolio
