/*
 * Draws a random closed trade whose prices come from the market's closes. draw_trade settles on a
 * style that the market can serve; TradeDrawer then picks a security and a pair of days, and
 * builds the position from them. share_position makes the basic record, which option_position and
 * strategy take and partly overwrite. Draws advance the caller's generator, so their order is part
 * of the result.
 */
#include "sample/trades.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "sample/option_series.h"

namespace orv::sample {
namespace {

using namespace portfolio;

// In trading days.
constexpr std::size_t kLongestInvestment = 600;
constexpr std::size_t kLongestSpeculation = 60;

constexpr int kDaysToExpiryWhenSold = 20;
constexpr double kSmallestStake = 2'000;
constexpr double kLargestStake = 20'000;
constexpr int kLot = 10;
// At most 300 * 10 = 3000 shares, which fits the record's 16-bit quantity.
constexpr int kMostLots = 300;
constexpr std::size_t kMostContracts = 5;

// From 0 to count - 1.
std::size_t draw_index(std::size_t count, Random& random) {
  // Truncates, so with a count of 5 a draw of 4.99 gives 4. A count of 0 gives 0 too, which is no
  // index into an empty list.
  return static_cast<std::size_t>(random.between(0, static_cast<double>(count)));
}

// One security between two days.
struct Holding {
  // Refers into the market's lists, which must outlive the holding.
  const PriceFileHeader& header;
  DayNumber acquired;
  DayNumber sold;
  double entry_price;
  double closing_price;
};

class TradeDrawer {
 public:
  TradeDrawer(const Securities& market, Random& random) : market_{market}, random_{random} {}

  Trade shares(TradeKind kind, std::span<const Security> choices, std::size_t longest) {
    const Holding holding = draw_holding(draw_one_of(choices), longest);
    const double stake = random_.between(kSmallestStake, kLargestStake);
    // Rounds down to whole lots: a stake of 5000 at a price of 30 gives 16 lots, 160 shares. A
    // stake too small for one lot still buys one.
    const auto lots = static_cast<int>(stake / holding.entry_price / kLot);
    return {share_position(kind, holding, kLot * std::clamp(lots, 1, kMostLots))};
  }

  Trade options(TradeStyle style, std::span<const Security> choices) {
    const Security& underlying = draw_one_of(choices);
    const OptionChain chain{underlying};
    const Holding holding = draw_holding(underlying, kLongestSpeculation);
    const bool on_index = underlying.header.is(SecurityKind::Index);
    const int contracts = on_index ? 1 : 1 + static_cast<int>(draw_index(kMostContracts, random_));
    // One strike is left above it.
    const int strike = std::min(chain.strike_nearest(holding.entry_price), kStrikes - 2);
    // Draws nothing itself, so the unspecified order in which a call's arguments are evaluated
    // can't change the trade.
    const auto option = [&](TradeKind kind, Right right, int strikes_up = 0) {
      return option_position(kind, holding, chain, right, strike + strikes_up, contracts);
    };

    using enum TradeKind;
    switch (style) {
      case TradeStyle::BullSpread:
        return strategy("BLSPRD", holding, option(Buy, Right::Call),
                        option(SellShort, Right::Call, 1));
      case TradeStyle::Straddle:
        return strategy("BSTRDL", holding, option(Buy, Right::Call), option(Buy, Right::Put));
      case TradeStyle::CoveredCall:
        return strategy("COVCWR", holding,
                        share_position(Buy, holding, contracts * kUnitsPerContract),
                        option(SellShort, Right::Call, 1));
      // A plain option: a call or a put with equal chance.
      default: return {option(Buy, draw_index(2, random_) == 0 ? Right::Call : Right::Put)};
    }
  }

 private:
  const Security& draw_one_of(std::span<const Security> choices) {
    return choices[draw_index(choices.size(), random_)];
  }

  // Needs a market with at least one day, and a security with a close for each day.
  Holding draw_holding(const Security& security, std::size_t longest) {
    const std::size_t last = market_.days.size() - 1;
    // From 1 day up to the shorter of longest and last. The outer min matters in a market of a
    // single day, where the length becomes 0 and both ends fall on that day.
    const std::size_t length = std::min(1 + draw_index(std::min(longest, last), random_), last);
    // Leaves room for the length: with 11 days and a length of 4, from is 0 to 6 and the end at
    // most 10.
    const std::size_t from = draw_index(last - length + 1, random_);
    return {security.header, market_.days[from], market_.days[from + length], security.closes[from],
            security.closes[from + length]};
  }

  static PositionRecord share_position(TradeKind kind, const Holding& holding, int quantity) {
    return {.date_acquired = holding.acquired,
            .date_sold = holding.sold,
            .kind = kind,
            .issue = holding.header.is(SecurityKind::MutualFund) ? Issue::MutualFund : Issue::Stock,
            .ticker = holding.header.ticker,
            .quantity = static_cast<std::int16_t>(quantity),
            .units_per_contract = 1,
            .entry_price = holding.entry_price,
            .closing_price = holding.closing_price,
            .storage_type = holding.header.format,
            .display_type = holding.header.display_type};
  }

  static PositionRecord option_position(TradeKind kind, const Holding& holding,
                                        const OptionChain& chain, Right right, int strike,
                                        int contracts) {
    // In calendar days, unlike the lengths of holdings. The option therefore outlives the holding,
    // and the series takes its month from this date.
    const auto expiry = static_cast<DayNumber>(holding.sold + kDaysToExpiryWhenSold);
    const OptionSeries series{right, day_number_to_date(expiry).month, strike};
    PositionRecord option = share_position(kind, holding, contracts);
    option.issue =
        holding.header.is(SecurityKind::Index) ? Issue::IndexOption : Issue::EquityOption;
    option.ticker = chain.symbol(series);
    option.units_per_contract = kUnitsPerContract;
    // The difference of day numbers is the time left. An option held for 30 calendar days is
    // priced with 50 days to go at entry and 20 at the close, so its time value shrinks as it
    // would in a market.
    option.entry_price = chain.premium(series, holding.entry_price, expiry - holding.acquired);
    option.closing_price = chain.premium(series, holding.closing_price, expiry - holding.sold);
    option.storage_type = option.display_type = PriceFormat::Fraction;
    return option;
  }

  static Trade strategy(std::string_view code, const Holding& holding, const PositionRecord& first,
                        const PositionRecord& second) {
    Trade trade{share_position(TradeKind::Strategy, holding, 1), {.legs = {first, second}}};
    trade.position.issue = Issue::Strategy;
    trade.position.ticker = code;
    // Computed from the parts, so the legs must already be in the trade.
    trade.position.entry_price = total_of_legs(trade.parts).entry_value;
    trade.position.storage_type = trade.position.display_type = PriceFormat::TwoDecimals;
    return trade;
  }

  const Securities& market_;
  Random& random_;
};

}  // namespace

Trade draw_trade(TradeStyle style, const Securities& market, Random& random) {
  using enum TradeStyle;
  // This test comes first, so that a fund trade turned into a stock trade still meets the next
  // one. Without stocks, all but the two styles that work on the index alone become plain options.
  if (style == Fund && market.funds.empty()) style = Stock;
  if (market.stocks.empty() && style != BullSpread && style != Straddle) style = Option;

  TradeDrawer draw{market, random};
  switch (style) {
    case Stock: return draw.shares(TradeKind::Buy, market.stocks, kLongestInvestment);
    case Fund: return draw.shares(TradeKind::Buy, market.funds, kLongestInvestment);
    case ShortSale: return draw.shares(TradeKind::SellShort, market.stocks, kLongestSpeculation);
    // Nobody can hold the index itself.
    case CoveredCall: return draw.options(style, std::span{market.underlyings}.subspan(1));
    default: return draw.options(style, market.underlyings);
  }
}

}  // namespace orv::sample
