/*
 * Finds what the price and option files say about a symbol, falling back to defaults where they
 * say nothing. For an option, the symbol gives the root, the root's day file gives the underlying,
 * and the underlying leads both to its own price file and to the series list that holds the
 * option. Each step needs the result of the one before, and the caller gets whatever was filled in
 * up to that point.
 */
#include "portfolio/option_lookup.h"

#include <algorithm>
#include <array>

#include "lib/program/parameters.h"
#include "portfolio/price_text.h"
#include "store/keyed_file.h"
#include "store/option_day_file.h"
#include "store/option_root_map.h"
#include "store/price_file.h"

namespace orv::portfolio {
namespace {

// An option's symbol is its root, a letter for the month and one for the strike price.
constexpr std::size_t kSeriesLetters = 2;
// The field and the byte after it, which ends a five-letter underlying or holds a sixth letter.
constexpr std::size_t kLongestUnderlying = kOptionUnderlying.width + 1;

void describe_underlying(OptionLookup& option) {
  // A temporary position lets the ticker lookup be reused; only its two types are kept, not its
  // units.
  PositionRecord underlying{.ticker = option.underlying};
  option.underlying_kind = lookup_ticker_price_types(underlying);
  option.underlying_storage_type = underlying.storage_type;
  option.underlying_display_type = underlying.display_type;
}

// Called only for a record that was found, so the defaults in OptionLookup survive a failed
// search.
void take_series(OptionLookup& option, const OptionSeriesRecord& series) {
  using enum OptionSeriesField;
  option.found = true;
  option.first_text = series.text(FirstText);
  option.second_text = series.text(SecondText);
  option.price = parse_price_text(series.text(Price)).value;
  option.units_per_contract = saturate_to_word(leading_integer(series.text(UnitsPerContract)));
  option.status = series.letter(Status);
  option.series_key = series.text(SeriesKey);
  option.last_quote_date = date_layout_to_day(DateLayout::Slashed, series.text(LastQuoteDate));
  option.second_date = date_layout_to_day(DateLayout::Slashed, series.text(SecondDate));
}

}  // namespace

SecurityKind lookup_ticker_price_types(PositionRecord& position) {
  const PriceFileHandle history = open_stock_price_file(position.ticker, IfMissing::Silent);
  // Set before the file is tried, so that it holds on both ways out.
  position.units_per_contract = 1;
  if (!history.is_open()) {
    position.storage_type = parameters().default_storage_type;
    position.display_type = parameters().default_display_type;
    return SecurityKind::Stock;
  }
  position.storage_type = history.header.format;
  position.display_type = history.header.display_type;
  return history.header.record_layout().kind;
}

std::optional<std::string> read_option_file_root(std::string_view option_symbol) {
  // Removing more characters than the symbol has would be undefined, hence the minimum. XYZAF
  // leaves XYZ, and a symbol of one or two letters leaves an empty root.
  option_symbol.remove_suffix(std::min(option_symbol.size(), kSeriesLetters));
  std::string root{option_symbol};
  // Replaces the root in place, so it must come before the path is built from it.
  map_index_option_root(RootMapping::RootToIndex, root);
  const std::optional<std::string> path = option_file_path(parameters().paths.option, root);
  if (!path) return std::nullopt;

  const auto file = platform::File::open(*path, platform::OpenMode::Read);
  std::array<std::uint8_t, kLongestUnderlying> symbol{};
  // The file is not tested for being open: a missing or too short file shows as a length of 0.
  // Otherwise only the bytes actually read are turned into text.
  const std::size_t length = file.read_at(kOptionUnderlying.offset, symbol).bytes;
  if (length == 0) return std::nullopt;
  return get_text_at(symbol, {0, length});
}

OptionLookup lookup_option_series(int slot, std::string_view option_symbol) {
  OptionLookup option{.underlying = read_option_file_root(option_symbol).value_or("")};
  // Done before the early return, so the underlying's kind and types are filled even when it has
  // no series list.
  describe_underlying(option);
  const std::optional<std::string> list_name = option_series_list_name(option.underlying);
  if (option.underlying.empty() || !list_name) return option;

  KeyedFile list =
      KeyedFile::open(slot, parameters().paths.option + *list_name, kOptionSeriesLayout);
  OptionSeriesRecord series;
  // The search goes through kOptionSymbolIndex because the caller has the option's symbol, not the
  // record's series key. Without a match found stays false and the units stay at 100.
  if (list.get(option_symbol, series, kOptionSymbolIndex).found()) take_series(option, series);
  return option;
}

}  // namespace orv::portfolio
