#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lib/enum_table.h"

// The fifteen kinds of analysis. Each compares a reference series with a set of others, except
// AllPairs, which compares every series with every other.
namespace orv::correlation {

// The saved request holds these numbers, and may hold any other.
enum class Kind {
  None = -1,
  StockToTicker = 1,
  StockToAllStocks = 2,
  StockToAllGroups = 3,
  AllStocksInGroup = 4,
  GroupToTicker = 5,
  GroupToAllStocks = 6,
  GroupToAllSectors = 7,
  AllGroupsInSector = 8,
  SectorToAllGroups = 9,
  GroupToAllGroups = 10,
  AllPairs = 11,
  IndexToTicker = 12,
  IndexToAllStocks = 13,
  IndexToAllGroups = 14,
  IndexToAllSectors = 15,
};

// What the form's first field must name.
enum class Reference { StockOrFund, Stock, Group, Sector, Index, Any, OutputFile };

// Where the compared series come from.
enum class Compared {
  Chosen,   // The pair form's ticker, or its list.
  Members,  // Of the reference.
  Stocks,   // The stocks, indexes and funds of the master ticker list.
  Groups,   // These two from the group list.
  Sectors,
};

enum class ReferenceSeries { Separate, AmongCompared };

// Kinds of one family build the same compared series, so one's table serves the others.
enum class Family { None, Stocks, Groups, PlainStocks, PlainGroups };

struct KindFacts {
  Kind kind;
  std::int16_t function_code;
  std::string_view name;
  std::string_view reference_label;
  std::string_view column_label;
  Reference reference;
  Compared compared;
  ReferenceSeries reference_series;
  Family family;
};

// Each known kind under its number.
// clang-format off
inline constexpr std::array<KindFacts, 15> kKinds{{
    {Kind::StockToTicker, 1649, "Stock to Ticker", "Stock", "Ticker",
     Reference::StockOrFund, Compared::Chosen, ReferenceSeries::Separate, Family::None},
    {Kind::StockToAllStocks, 1650, "Stock to All Stocks", "Stock", "Stock",
     Reference::Stock, Compared::Stocks, ReferenceSeries::AmongCompared, Family::Stocks},
    {Kind::StockToAllGroups, 1651, "Stock to All Groups", "Stock", "Group",
     Reference::Stock, Compared::Groups, ReferenceSeries::Separate, Family::None},
    {Kind::AllStocksInGroup, 1666, "All Stocks in Group", "Group", "Stock",
     Reference::Group, Compared::Members, ReferenceSeries::Separate, Family::None},
    {Kind::GroupToTicker, 1665, "Group to Ticker", "Group", "Ticker",
     Reference::Group, Compared::Chosen, ReferenceSeries::Separate, Family::None},
    {Kind::GroupToAllStocks, 1667, "Group to All Stocks", "Group", "Stock",
     Reference::Group, Compared::Stocks, ReferenceSeries::Separate, Family::Stocks},
    {Kind::GroupToAllSectors, 1668, "Group to All Sectors", "Group", "Sector",
     Reference::Group, Compared::Sectors, ReferenceSeries::Separate, Family::None},
    {Kind::AllGroupsInSector, 1681, "All Groups in Sector", "Sector", "Group",
     Reference::Sector, Compared::Members, ReferenceSeries::Separate, Family::None},
    {Kind::SectorToAllGroups, 1682, "Sector to All Groups", "Sector", "Group",
     Reference::Sector, Compared::Groups, ReferenceSeries::Separate, Family::Groups},
    {Kind::GroupToAllGroups, 1669, "Group to All Groups", "Group", "Group",
     Reference::Group, Compared::Groups, ReferenceSeries::AmongCompared, Family::Groups},
    {Kind::AllPairs, 1652, "All Stocks to All Stocks", "Output File Name", "",
     Reference::OutputFile, Compared::Stocks, ReferenceSeries::AmongCompared, Family::Stocks},
    {Kind::IndexToTicker, 1697, "Index to Ticker", "Index", "Ticker",
     Reference::Index, Compared::Chosen, ReferenceSeries::Separate, Family::None},
    {Kind::IndexToAllStocks, 1698, "Index to All Stocks", "Index", "Index",
     Reference::Any, Compared::Stocks, ReferenceSeries::AmongCompared, Family::PlainStocks},
    {Kind::IndexToAllGroups, 1699, "Index to All Groups", "Index", "Index",
     Reference::Any, Compared::Groups, ReferenceSeries::Separate, Family::PlainGroups},
    {Kind::IndexToAllSectors, 1700, "Index to All Sectors", "Index", "Index",
     Reference::Any, Compared::Sectors, ReferenceSeries::Separate, Family::None},
}};
// clang-format on
static_assert(in_key_order(kKinds, &KindFacts::kind, 1));

// The function that filters a pairs file.
inline constexpr std::int16_t kPairsReportCode = 1653;

constexpr bool is_known(Kind kind) {
  return kind >= Kind::StockToTicker && kind <= Kind::IndexToAllSectors;
}

// For a kind that is known.
constexpr const KindFacts& facts_of(Kind kind) {
  return kKinds[static_cast<std::size_t>(kind) - 1];
}

constexpr bool uses_pair_form(Kind kind) {
  return facts_of(kind).compared == Compared::Chosen;
}

// The index kinds follow the closes themselves; the others, their ratio to the market's.
constexpr bool is_relative_to_market(Kind kind) {
  return kind < Kind::IndexToTicker;
}

std::optional<Kind> kind_of_function(int function_code);

enum class Framed { No, Yes };  // Between two blanks.

// The three texts are empty for an unknown kind.
std::string analysis_kind_name(Kind kind, Framed framed = Framed::No);
std::string_view kind_reference_label(Kind kind);
std::string_view kind_column_label(Kind kind);

enum class WithVersion { No, Yes };

std::string module_title(WithVersion with_version);

}  // namespace orv::correlation
