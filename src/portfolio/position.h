#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lib/calendar/day_number.h"
#include "lib/text/value_text.h"
#include "portfolio/position_key.h"

// The record of a position file, and the amounts that follow from it. A file may hold any other
// letter than those named here.
namespace orv::portfolio {

enum class TradeKind : char {
  None = '\0',
  Buy = 'B',
  SellShort = 'S',
  Strategy = 'P',
  Hold = 'H',  // A leg only; counts like Buy.
};

enum class Issue : char {
  None = '\0',
  EquityOption = 'E',
  IndexOption = 'I',
  Stock = 'S',
  MutualFund = 'M',
  Strategy = 'P',
};

constexpr bool is_option(Issue issue) {
  return issue == Issue::EquityOption || issue == Issue::IndexOption;
}

constexpr bool is_stock_or_fund(Issue issue) {
  return issue == Issue::Stock || issue == Issue::MutualFund;
}

enum class AlertKind : char {
  None = '\0',
  Band = 'B',
  OutsideBand = 'O',
  FixedStop = 'F',
  Trendlines = 'T',
  TrailingStop = 'V',
};

inline constexpr std::size_t kPositionRecordSize = 108;
using PositionBytes = std::array<std::uint8_t, kPositionRecordSize>;

// A strategy's main record has its code as the ticker, a quantity and units of 1, and the totals of
// its legs as the prices.
struct PositionRecord {
  std::int16_t number = 0;
  DayNumber date_acquired = 0;
  DayNumber date_sold = 0;
  TradeKind kind{};
  Issue issue{};
  std::string ticker{};  // Up to 8 characters.
  std::int16_t quantity = 0;
  std::int16_t units_per_contract = 0;
  double entry_price = 0;
  double closing_price = 0;
  double fees = 0;  // In and out.
  double cost = 0;  // Fees included.
  PriceFormat storage_type{};
  PriceFormat display_type{};
  AlertKind alert_kind{};

  // Kept by the valuation.
  double highest = 0;
  double lowest = 0;
  double stop_level = 0;  // Or the nearer edge of an alert band.
  double far_edge = 0;
  double gain = 0;
  std::int16_t roi = 0;  // In percent.
  std::int16_t annualised_roi = 0;
  std::string alert_status{};

  // What the record was unpacked from. Other programs share the files, so packing changes only the
  // bytes of the members that have changed.
  PositionBytes as_read{};
};

PositionRecord unpack_position(const PositionBytes& bytes);
PositionBytes pack_position(const PositionRecord& position);

// The records under a strategy's main record. One with an empty ticker is absent.
struct StrategyParts {
  std::array<PositionRecord, kLegRoles.size()> legs{};
  PositionRecord underlying{};

  // The record of one of kPartRoles.
  PositionRecord& operator[](Role role);
  const PositionRecord& operator[](Role role) const;
};

// Quantity x units per contract x the closing price, and x the entry price: the "sales" and "cost"
// of lists and reports.
double sales_amount(const PositionRecord& position);
double cost_amount(const PositionRecord& position);

// The record's `cost`: the cost amount plus the fees, or for a short sale less the fees.
double cost_with_fees(const PositionRecord& position);

// Held for 365 days or more.
bool is_long_term(const PositionRecord& position);

struct StrategyTotals {
  double entry_value = 0;
  double closing_value = 0;
  double fees = 0;
};

// The values of legs sold short count negative.
StrategyTotals total_of_legs(const StrategyParts& parts);

}  // namespace orv::portfolio
