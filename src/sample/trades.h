#pragma once

#include "portfolio/position.h"
#include "sample/random.h"
#include "sample/securities.h"

namespace orv::sample {

enum class TradeStyle { Stock, Fund, ShortSale, Option, BullSpread, Straddle, CoveredCall };

struct Trade {
  portfolio::PositionRecord position;
  portfolio::StrategyParts parts{};
};

// A closed trade at the market's prices, still without its number, its fees and what follows from
// them. Where the market has nothing for the style, it is one in options.
Trade draw_trade(TradeStyle style, const Securities& market, Random& random);

}  // namespace orv::sample
