#include "quote_import/option_record.h"

#include <cmath>
#include <limits>

#include "lib/text/value_text.h"
#include "store/packed_integer.h"

namespace orv::quote_import {
namespace {

using namespace option_block;
using namespace option_record;

constexpr std::size_t kFractionOffset = sizeof(std::int16_t);
constexpr double kLargestPrice = std::numeric_limits<std::int16_t>::max();

// Cut off, but only after rounding to hundredths: 2.0312 is meant as two and one thirty-second.
std::int16_t thirty_seconds(float price) {
  const double fraction = price - std::trunc(price);
  return static_cast<std::int16_t>(
      leading_integer(format_two_decimals(fraction * kFinestDenominator)));
}

void put_price(Bytes record, ByteField price_field, float price) {
  put_signed_word(record, price_field.offset, saturate_to_word(price));
  put_signed_word(record, price_field.offset + kFractionOffset, thirty_seconds(price));
}

float get_price(ConstBytes record, ByteField price_field) {
  return get_word(record, price_field.offset) +
         static_cast<float>(get_word(record, price_field.offset + kFractionOffset)) /
             kFinestDenominator;
}

// Single precision may round a price up to the next whole number.
bool price_is_storable(double price) {
  if (!fits(price, kLargestPrice)) return false;
  const auto single = static_cast<float>(price);
  return fits(single, kLargestPrice) && (single >= 1 || thirty_seconds(single) > 0);
}

void encode_option_record(Bytes record, const OptionQuoteRecord& series) {
  const auto& [symbol, key, figures] = series;
  put_text_padded(record, kSymbol, symbol);
  put_text_padded(record, kKeyLetters, key);
  const int key_number = leading_integer(key.substr(std::min(kKeyLetters.width, key.size())));
  put_u24_le(record, kKeyNumber.offset, static_cast<std::uint32_t>(key_number));
  put_price(record, kFirstPrice, figures.first_price);
  put_price(record, kSecondPrice, figures.second_price);
  put_u24_le(record, kVolume.offset, figures.volume);
  put_u24_le(record, kOpenInterest.offset, figures.open_interest);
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
  return {.symbol = get_text_at(record, kSymbol),
          .series_key = get_text_at(record, kKeyLetters) +
                        std::to_string(get_u24_le(record, kKeyNumber.offset)),
          .figures = {.first_price = get_price(record, kFirstPrice),
                      .second_price = get_price(record, kSecondPrice),
                      .volume = get_u24_le(record, kVolume.offset),
                      .open_interest = get_u24_le(record, kOpenInterest.offset)}};
}

std::vector<Block> pack_option_day(const OptionSeriesTable& table) {
  std::vector<Block> blocks(1);
  std::size_t offset = 0;
  for (const OptionQuoteRecord& series : table) {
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
  int hundredths = saturate_to_word((0.005 - whole + size) * kHundred);
  if (hundredths >= kHundred) {
    ++whole;
    hundredths = 0;
  }
  return (value < 0 ? "-" : "") + decimal_text(whole, 0) + '.' + two_digits(hundredths);
}

}  // namespace orv::quote_import
