/*
 * Brings a position's figures up to date: first a strategy's value from its legs, then the stop or
 * band and the advice, then the gain and the returns. The order matters, because the later steps
 * read the closing price that the first one sets. The parts are passed along since a strategy's
 * alert may watch its underlying. The position itself is changed only in memory; the overload that
 * takes a file loads the parts and stores at most the underlying, after a trendline alert.
 */
#include "portfolio/valuation.h"

#include <algorithm>
#include <cmath>

#include "lib/program/parameters.h"
#include "portfolio/trendline_store.h"

namespace orv::portfolio {
namespace {

constexpr int kDaysPerYear = 360;

enum class Advice { Act, Hold };

Advice act_if(bool condition) {
  return condition ? Advice::Act : Advice::Hold;
}

// Each text has two characters, as many as the status field holds before its NUL. `default` covers
// Buy, Hold and letters that have no name.
std::string_view status_text(TradeKind kind, Advice advice) {
  const bool act = advice == Advice::Act;
  switch (kind) {
    case TradeKind::Strategy: return act ? "CP" : "HP";
    case TradeKind::SellShort: return act ? "CS" : "HS";
    default: return act ? "S " : "H ";
  }
}

bool is_strategy(const PositionRecord& position) {
  return position.kind == TradeKind::Strategy;
}

bool is_short(const PositionRecord& position) {
  return position.kind == TradeKind::SellShort;
}

void total_strategy(PositionRecord& strategy, const StrategyParts& parts) {
  // The value is net of the legs sold short, so it can be negative. The range from `lowest` to
  // `highest` only widens here.
  strategy.closing_price = total_of_legs(parts).closing_value;
  strategy.lowest = std::min(strategy.lowest, strategy.closing_price);
  strategy.highest = std::max(strategy.highest, strategy.closing_price);
}

// The band runs from the underlying's stop level up to its far edge.
Advice watch_band(PositionRecord& strategy, const PositionRecord& underlying) {
  const double low = underlying.stop_level;
  const double high = underlying.far_edge;
  const double price = underlying.closing_price;
  // The middle of a band from 40 to 50 is 45: a price of 44 makes 40 the stop level, and 45 or
  // more makes it 50. With the price exactly on an edge, both kinds of alert act.
  strategy.stop_level = low + (high - low) / 2 > price ? low : high;
  return strategy.alert_kind == AlertKind::Band ? act_if(low <= price && price <= high)
                                                : act_if(!(low < price && price < high));
}

double trailing_stop(const PositionRecord& position, StopFactors factors) {
  const double entry = position.entry_price;
  if (is_short(position)) {
    // Take an entry of 50, `trails_after` 0.1, `share_kept` 0.5 and `first_stop` 0.9. A short sale
    // whose lowest is 40 has passed 45, so its stop is 50 - 10 x 0.5 = 45; until then it is 55.
    // Below, a purchase whose highest is 60 has passed 55 and stops at 55; until then at 45.
    const bool trails = (1 - factors.trails_after) * entry > position.lowest;
    return trails ? entry - (entry - position.lowest) * factors.share_kept
                  : (2 - factors.first_stop) * entry;
  }
  const bool trails = (1 + factors.trails_after) * entry < position.highest;
  return trails ? entry + (position.highest - entry) * factors.share_kept
                : factors.first_stop * entry;
}

Advice watch_stop(const PositionRecord& position) {
  // A price exactly on the stop still holds. A strategy is treated like a purchase.
  return act_if(is_short(position) ? position.stop_level < position.closing_price
                                   : position.stop_level > position.closing_price);
}

// `watched` is the position itself, or a strategy's underlying.
Advice watch_trendlines(PositionRecord& position, PositionRecord& watched) {
  const Crossings crossings = count_trendline_crossings(watched);
  trendline_band_for_day(watched);
  position.stop_level = watched.stop_level;
  position.far_edge = watched.far_edge;
  // A second crossing cancels the first, so only an odd count, over all the lines together, calls
  // for action.
  return act_if(crossings == Crossings::Odd);
}

// Moves the position's stop or band. Nothing for a position without an alert.
std::optional<Advice> watch_alert(PositionRecord& position, StopFactors factors,
                                  PositionRecord& underlying) {
  switch (position.alert_kind) {
    case AlertKind::Band:
    case AlertKind::OutsideBand:
      // A single position has no underlying to take a band from, so its alert status stays as it
      // was.
      if (!is_strategy(position)) return std::nullopt;
      return watch_band(position, underlying);
    case AlertKind::TrailingStop:
      // Set first, because `watch_stop` reads it.
      position.stop_level = trailing_stop(position, factors);
      return watch_stop(position);
    case AlertKind::FixedStop: return watch_stop(position);
    case AlertKind::Trendlines:
      return watch_trendlines(position, is_strategy(position) ? underlying : position);
    default: return std::nullopt;
  }
}

void compute_returns(PositionRecord& position, Fees fees) {
  const double value = sales_amount(position);
  position.gain = is_short(position) ? position.cost - value : value - position.cost;
  if (fees == Fees::Deducted) position.gain -= position.fees;

  // A strategy's cost can be negative, and dividing by its size keeps the sign of the gain. A gain
  // of 70 on a cost of 1000 is 7 percent, which over 90 days makes 28 a year.
  const double percent = position.cost != 0 ? position.gain / std::abs(position.cost) * 100 : 0;
  position.roi = saturate_to_word(std::round(percent));
  // Up to the last market date even for a closed position: other programs share the field.
  const int days = parameters().last_market_date - position.date_acquired + 1;
  position.annualised_roi = saturate_to_word(days > 0 ? percent / days * kDaysPerYear : 0);
}

std::optional<double> close_on(PriceFileHandle& history, DayNumber day) {
  const PriceReading reading = read_price_record(history, day);
  if (failed(reading.result) || reading.prices.close == 0) return std::nullopt;
  return reading.prices.close;
}

}  // namespace

Result evaluate_position(PositionRecord& position, const AccountRecord& account, KeyedFile& file,
                         Fees fees) {
  // The role serves the store at the end; `read_strategy_legs` puts in each part's own.
  const PositionKey key{position.number, Role::Underlying};
  std::optional<StrategyParts> parts =
      is_strategy(position) ? read_strategy_legs(file, key) : StrategyParts{};
  if (!parts) return Result::Failed;

  evaluate_position(position, account, *parts, fees);
  const bool band_has_moved =
      position.alert_kind == AlertKind::Trendlines && !parts->underlying.ticker.empty();
  return band_has_moved ? position_store(file, key, parts->underlying) : Result::Ok;
}

void evaluate_position(PositionRecord& position, const AccountRecord& account, StrategyParts& parts,
                       Fees fees) {
  if (is_strategy(position)) total_strategy(position, parts);
  if (const auto advice = watch_alert(position, account.stop_factors, parts.underlying)) {
    position.alert_status = status_text(position.kind, *advice);
  }
  compute_returns(position, fees);
}

void trendline_band_for_day(PositionRecord& position) {
  // Lines that cannot be read are lines not set, whose values are 0.
  const TrendlineValues values =
      trendline_value_at(read_trendlines(position.ticker).lines, position.date_sold);
  const auto [low, high] =
      std::ranges::minmax(nearest_trendline_values(position.closing_price, values));
  // Between 40 and 50 a close of 46 is above the middle, so 50 becomes the stop level and 40 the
  // far edge. With no lines on the day both are 0.
  const bool is_above_middle = position.closing_price > low + (high - low) / 2;
  position.stop_level = is_above_middle ? high : low;
  position.far_edge = is_above_middle ? low : high;
}

Crossings count_trendline_crossings(const PositionRecord& position) {
  PriceFileHandle history = open_stock_price_file(position.ticker, IfMissing::Silent);
  if (!history.is_open()) return Crossings::Even;
  const auto [result, lines] = unpack_trendlines(history);
  if (failed(result)) return Crossings::Even;

  int crossings = 0;
  // The entry price stands in for the close of the day acquired.
  double previous_close = position.entry_price;
  TrendlineValues previous_values = trendline_value_at(lines, position.date_acquired);
  for (DayNumber day = position.date_acquired; day < position.date_sold;) {
    const DayNumber next = trading_day_on_or_after(days_after(day, 1));
    if (next <= day) break;  // The day numbers have run out.
    day = next;

    const TrendlineValues values = trendline_value_at(lines, day);
    if (const std::optional<double> close = close_on(history, day)) {
      for (std::size_t i = 0; i < values.size(); ++i) {
        crossings += values[i] != 0 &&
                     crosses_trendline({previous_close, *close}, {previous_values[i], values[i]});
      }
      previous_close = *close;
    }
    previous_values = values;
  }
  std::ignore = close_price_file(history);  // Reading may have made the file longer.
  return crossings % 2 == 0 ? Crossings::Even : Crossings::Odd;
}

std::optional<double> last_close_before(std::string_view ticker, DayNumber day) {
  PriceFileHandle history = open_stock_price_file(ticker, IfMissing::Silent);
  if (!history.is_open() || day <= history.header.dates.first) return std::nullopt;
  // Steps back over days without trading, from a Monday to the Friday before if that was a trading
  // day. When the day found has no close, no earlier one is tried.
  return close_on(history, trading_day_on_or_before(days_after(day, -1)));
}

}  // namespace orv::portfolio
