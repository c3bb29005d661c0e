/*
 * Converts option quotes between the parsed Quote, the OptionFigures held in tables, and the
 * fixed-size records in the blocks of a day file. to_option_figures refuses numbers that the
 * record's fields can't hold, so encode_option_record writes them without checks of its own.
 * pack_option_day and unpack_option_day agree on where the end mark stands, also when the last
 * block is full.
 */
#include "quote_import/option_record.h"

#include <cmath>
#include <limits>

#include "lib/text/value_text.h"
#include "store/packed_integer.h"

namespace orv::quote_import {
namespace {

using namespace option_block;
using namespace option_record;

// The two words of a price field.
constexpr ByteField kWholePart{0, 2};
constexpr ByteField kThirtySeconds{2, 2};
static_assert(in_record_order({kWholePart, kThirtySeconds}, kFirstPrice.width));
static_assert(kSecondPrice.width == kFirstPrice.width);
constexpr double kLargestPrice = std::numeric_limits<std::int16_t>::max();

// Cut off, but only after rounding to hundredths: 2.0312 is meant as two and one thirty-second.
std::int16_t thirty_seconds(float price) {
  // With 32 as the denominator, .0312 gives 0.9984, which is rounded to "1.00" and cut to 1; cut
  // at once it would be 0. A fraction of .9999 gives 32, which get_price adds up to the next whole
  // number.
  const double fraction = price - std::trunc(price);
  return static_cast<std::int16_t>(
      leading_integer(format_two_decimals(fraction * kFinestDenominator)));
}

void put_price(Bytes record, ByteField price_field, float price) {
  const Bytes words = record.subspan(price_field.offset, price_field.width);
  put_signed_word(words, kWholePart, saturate_to_word(price));
  put_signed_word(words, kThirtySeconds, thirty_seconds(price));
}

float get_price(ConstBytes record, ByteField price_field) {
  const ConstBytes words = record.subspan(price_field.offset, price_field.width);
  // The words 2 and 16 give 2 + 16/32 = 2.5.
  return get_i16(words, kWholePart) +
         static_cast<float>(get_i16(words, kThirtySeconds)) / kFinestDenominator;
}

// Single precision may round a price up to the next whole number.
bool price_is_storable(double price) {
  if (!fits(price, kLargestPrice)) return false;
  const auto single = static_cast<float>(price);
  // 32767.9999 passes as a double but becomes 32768 as a float, and is refused here. Below 1, a
  // price of 0.03 makes 0.96 thirty-seconds, cut to 0, and would read back as no price.
  return fits(single, kLargestPrice) && (single >= 1 || thirty_seconds(single) > 0);
}

void encode_option_record(Bytes record, const OptionQuoteRecord& series) {
  const auto& [symbol, key, figures] = series;
  put_text_padded(record, kSymbol, symbol);
  put_text_padded(record, kKeyLetters, key);
  // "AB005" is stored as "AB" and 5. std::min keeps substr from throwing on a key shorter than its
  // letters.
  const int key_number = leading_integer(key.substr(std::min(kKeyLetters.width, key.size())));
  put_u24(record, kKeyNumber, static_cast<std::uint32_t>(key_number));
  put_price(record, kFirstPrice, figures.first_price);
  put_price(record, kSecondPrice, figures.second_price);
  put_u24(record, kVolume, figures.volume);
  put_u24(record, kOpenInterest, figures.open_interest);
}

}  // namespace

std::optional<OptionFigures> to_option_figures(const Quote& quote) {
  if (!price_is_storable(quote.high) || !price_is_storable(quote.low) ||
      !fits(quote.volume, kLargestU24) || !fits(quote.open_interest, kLargestU24)) {
    return std::nullopt;
  }
  return OptionFigures{.first_price = static_cast<float>(quote.high),
                       .second_price = static_cast<float>(quote.low),
                       .volume = static_cast<std::uint32_t>(quote.volume),
                       .open_interest = static_cast<std::uint32_t>(quote.open_interest)};
}

OptionQuoteRecord decode_option_record(ConstBytes record) {
  return {
      .symbol = get_text_at(record, kSymbol),
      .series_key = get_text_at(record, kKeyLetters) + std::to_string(get_u24(record, kKeyNumber)),
      .figures = {.first_price = get_price(record, kFirstPrice),
                  .second_price = get_price(record, kSecondPrice),
                  .volume = get_u24(record, kVolume),
                  .open_interest = get_u24(record, kOpenInterest)}};
}

std::vector<Block> pack_option_day(const OptionSeriesTable& table) {
  std::vector<Block> blocks(1);
  std::size_t offset = 0;
  for (const OptionQuoteRecord& series : table) {
    // A new block starts only when another series follows. If three filled a block, a table of
    // three would have its end mark right behind the third, while a table of four would leave that
    // byte 0 and go on in a second block.
    if (offset == kMarkAfterFullBlock.offset) {
      blocks.emplace_back();
      offset = 0;
    }
    encode_option_record(Bytes{blocks.back()}.subspan(offset, kSize), series);
    offset += kSize;
  }
  blocks.back()[offset] = kEndMark;
  return blocks;
}

OptionSeriesTable unpack_option_day(std::span<const ChainLink> chain) {
  OptionSeriesTable table;
  for (const auto& [number, block] : chain) {
    for (std::size_t offset = 0; offset < kMarkAfterFullBlock.offset; offset += kSize) {
      // The mark stands where the next symbol would begin. The size limit ends a chain that has no
      // mark.
      if (block[offset] == kEndMark || table.size() == kMostOptionSeries) return table;
      table.push_back(decode_option_record(ConstBytes{block}.subspan(offset, kSize)));
    }
    if (block[kMarkAfterFullBlock.offset] != 0) break;
  }
  return table;
}

std::string format_two_decimals(double value) {
  constexpr int kHundred = 100;
  const double size = std::abs(value);
  double whole = std::trunc(size);
  // For 1.999 this is (0.005 - 1 + 1.999) * 100 = 100.4, cut to 100, which is carried over to give
  // "2.00".
  int hundredths = saturate_to_word((0.005 - whole + size) * kHundred);
  if (hundredths >= kHundred) {
    ++whole;
    hundredths = 0;
  }
  return (value < 0 ? "-" : "") + decimal_text(whole, 0) + '.' + two_digits(hundredths);
}

}  // namespace orv::quote_import
