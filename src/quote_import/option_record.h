#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quote_import/option_chains.h"
#include "quote_import/quote.h"

// The quotes of option series, and their form in the blocks of a day file.
namespace orv::quote_import {

struct OptionFigures {
  float first_price = 0;
  float second_price = 0;
  std::uint32_t volume = 0;
  std::uint32_t open_interest = 0;

  bool has_prices() const { return first_price > 0 && second_price > 0; }
  bool operator==(const OptionFigures&) const = default;
};

struct OptionQuoteRecord {
  std::string symbol{};
  std::string series_key{};  // Two letters and a number, which is stored without leading zeros.
  OptionFigures figures{};

  bool operator==(const OptionQuoteRecord&) const = default;
};

// One root's day, in the order of the series keys: at most kMostOptionSeries records.
using OptionSeriesTable = std::vector<OptionQuoteRecord>;

// For a validated quote. Nothing when a number doesn't fit its field, or a price would be stored as
// 0, being less than a thirty-second.
std::optional<OptionFigures> to_option_figures(const Quote& quote);

OptionQuoteRecord decode_option_record(ConstBytes record);

// Always at least one block. The links between them are left to write_day_blocks.
std::vector<Block> pack_option_day(const OptionSeriesTable& table);
OptionSeriesTable unpack_option_day(std::span<const ChainLink> chain);

// Rounds half away from zero.
std::string format_two_decimals(double value);

}  // namespace orv::quote_import
