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
// them, and own the fields that have no name here, which go by their numbers.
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

// 128-byte records. Bytes 94 to 127 belong to no field.
inline constexpr auto kTickerFields = numbered_fields<128>({
    {TickerField::Ticker, {0, 8}},
    {TickerField::Name, {8, 35}},
    {TickerField::Kind, {43, 1}},
    {TickerField::StorageType, {44, 1}},
    {TickerField::DisplayType, {45, 1}},
    {6, {46, 2}},
    {7, {48, 6}},
    {8, {54, 1}},
    {TickerField::Status, {55, 1}},
    {10, {56, 8}},
    {11, {64, 3}},
    {12, {67, 8}},
    {13, {75, 5}},
    {14, {80, 3}},
    {TickerField::FirstOptionDay, {83, 8}},
    {16, {91, 1}},
    {17, {92, 2}},
});
inline constexpr RecordLayout kTickerLayout = kTickerFields.layout();

// The group and sector list, in the group data path and keyed by the symbol.
inline constexpr std::string_view kGroupListName = "GRPLIST";

enum class GroupField {
  Symbol = 1,
  Name = 2,
  Type = 3,  // A GroupType.
  Status = 4,
  Members = 7,
};

// 512-byte records. Byte 511 belongs to no field.
inline constexpr auto kGroupFields = numbered_fields<512>({
    {GroupField::Symbol, {0, 5}},
    {GroupField::Name, {5, 35}},
    {GroupField::Type, {40, 1}},
    {GroupField::Status, {41, 1}},
    {5, {42, 8}},
    {6, {50, 40}},
    {GroupField::Members, {90, 400}},
    {8, {490, 21}},
});
inline constexpr RecordLayout kGroupLayout = kGroupFields.layout();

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

// 64-byte records. Bytes 46 to 63 belong to no field.
inline constexpr auto kOptionSeriesFields = numbered_fields<64>({
    {OptionSeriesField::Symbol, {0, 5}},
    {OptionSeriesField::FirstText, {5, 3}},
    {OptionSeriesField::SecondText, {8, 4}},
    {OptionSeriesField::Price, {12, 6}},
    {OptionSeriesField::UnitsPerContract, {18, 4}},
    {OptionSeriesField::Status, {22, 1}},
    {OptionSeriesField::SeriesKey, {23, 7}},
    {OptionSeriesField::LastQuoteDate, {30, 8}},
    {OptionSeriesField::SecondDate, {38, 8}},
});
inline constexpr RecordLayout kOptionSeriesLayout = kOptionSeriesFields.layout();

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
