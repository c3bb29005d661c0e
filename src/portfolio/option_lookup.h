#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "portfolio/position.h"
#include "store/market_lists.h"
#include "store/security_kind.h"

// What the market data says about a ticker or an option. A missing file or record is not reported.
namespace orv::portfolio {

// Gives the position the storage and display types of its ticker's price file, and one unit per
// contract. A ticker without a file is a stock with the default types of the parameters.
SecurityKind lookup_ticker_price_types(PositionRecord& position);

// The underlying symbol, from the day file of the option's root.
std::optional<std::string> read_option_file_root(std::string_view option_symbol);

inline constexpr std::int16_t kUsualUnitsPerContract = 100;

// Filled as far as the lookup got.
struct OptionLookup {
  bool found = false;

  std::string underlying{};
  SecurityKind underlying_kind{};
  PriceFormat underlying_storage_type{};
  PriceFormat underlying_display_type{};

  std::string first_text{};
  std::string second_text{};
  double price = 0;
  std::int16_t units_per_contract = kUsualUnitsPerContract;
  char status = kActiveStatus;
  std::string series_key{};
  DayNumber last_quote_date = 0;
  DayNumber second_date = 0;
};

// Uses the keyed-file slot for the underlying's series list, and leaves it free again.
OptionLookup lookup_option_series(int slot, std::string_view option_symbol);

}  // namespace orv::portfolio
