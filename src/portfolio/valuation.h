#pragma once

#include <optional>
#include <string_view>

#include "lib/result.h"
#include "portfolio/account.h"
#include "portfolio/position.h"
#include "portfolio/position_file.h"

// Brings a position's alert status, gain and returns up to date before it is stored.
namespace orv::portfolio {

// Whether the gain is reduced by the fees again, although the cost already holds them.
enum class Fees { InCostOnly, Deducted };

// Values a position, reading a strategy's parts from the file and storing its underlying record
// back after a trendline alert. When they cannot be read, the position is left as it was.
Result evaluate_position(PositionRecord& position, const AccountRecord& account, KeyedFile& file,
                         Fees fees = Fees::InCostOnly);

// The same for parts that are still in memory, which only a strategy uses. Stores nothing.
void evaluate_position(PositionRecord& position, const AccountRecord& account, StrategyParts& parts,
                       Fees fees = Fees::InCostOnly);

// Sets the stop level and the far edge from the two trendlines nearest the closing price on the
// date sold; to 0 when the ticker has no price file.
void trendline_band_for_day(PositionRecord& position);

enum class Crossings { Odd, Even };

// How often the close crossed the ticker's trendlines while the position was held. Even when that
// cannot be told.
Crossings count_trendline_crossings(const PositionRecord& position);

// The close of the trading day before `day`, if there is one.
std::optional<double> last_close_before(std::string_view ticker, DayNumber day);

}  // namespace orv::portfolio
