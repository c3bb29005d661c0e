#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/keyed_record.h"
#include "store/security_kind.h"

// The keyed record files that list the market's instruments. Other programs of the suite maintain
// them, and own the fields that have no name here.
namespace orv {

// In the status field of every list.
inline constexpr char kActiveStatus = 'A';

// The master ticker list, in the stock data path and keyed by the ticker.
inline constexpr std::string_view kTickerListName = "TICLIST";

enum class TickerField {
  Ticker = 1,
  Name = 2,
  Kind = 3,         // A SecurityKind.
  StorageType = 4,  // A PriceFormat.
  DisplayType = 5,
  Status = 9,
  FirstOptionDay = 15,  // Of the ticker's option day file: a day number as decimal text.
};

inline constexpr auto kTickerOffsets = std::to_array<std::uint16_t>(
    {0, 0, 8, 43, 44, 45, 46, 48, 54, 55, 56, 64, 67, 75, 80, 83, 91, 92, 94, 127});
inline constexpr RecordLayout kTickerLayout{kTickerOffsets, 17, 128};

// The group and sector list, in the group data path and keyed by the symbol.
inline constexpr std::string_view kGroupListName = "GRPLIST";

enum class GroupField {
  Symbol = 1,
  Name = 2,
  Type = 3,  // A GroupType.
  Status = 4,
  Members = 7,
};

inline constexpr auto kGroupOffsets =
    std::to_array<std::uint16_t>({0, 0, 5, 40, 41, 42, 50, 90, 490, 511});
inline constexpr RecordLayout kGroupLayout{kGroupOffsets, 8, 512};

// The option series of one underlying, in the option data path.
enum class OptionSeriesField {
  Symbol = 1,
  FirstText = 2,  // These two are handed on to a position as they stand.
  SecondText = 3,
  Price = 4,
  UnitsPerContract = 5,
  Status = 6,
  SeriesKey = 7,
  LastQuoteDate = 8,  // Both dates are "MM/DD/YY".
  SecondDate = 9,
};

inline constexpr int kSeriesKeyIndex = 0;
inline constexpr int kOptionSymbolIndex = 1;

inline constexpr auto kOptionSeriesOffsets =
    std::to_array<std::uint16_t>({0, 0, 5, 8, 12, 18, 22, 23, 30, 38, 46, 63});
inline constexpr RecordLayout kOptionSeriesLayout{kOptionSeriesOffsets, 9, 64};

struct OptionSeriesRecord : KeyedRecord {
  constexpr OptionSeriesRecord() : KeyedRecord{kOptionSeriesLayout} {}
};

// Nothing for a symbol that must not become a file's name.
std::optional<std::string> option_series_list_name(std::string_view underlying);

// The path to open a list by; nothing when either of its files is missing.
std::optional<std::string> find_ticker_list();
std::optional<std::string> find_group_list();
std::optional<std::string> find_option_series_list(std::string_view underlying);

// The tickers in a group's members field, without their blanks, up to the first empty one.
std::vector<std::string> unpack_group_members(ConstBytes field);
// Takes as many of the tickers as the field holds.
void pack_group_members(Bytes field, std::span<const std::string> tickers);

}  // namespace orv
