#pragma once

#include <array>
#include <string>

#include "account_manager/strategy_types.h"
#include "lib/form/form_field.h"
#include "platform/screen.h"
#include "portfolio/position.h"

// The box in which a strategy's legs are entered: its fields and their texts.
namespace orv::account_manager {

inline constexpr Rect kStrategyBox{1, 12, 15, 65};

// What a field's link may hold: another field, or below 0 a move.
enum LegField {
  kSameColumnAbove = -6,
  kSameColumnBelow = -5,
  kBackToLeg = -4,
  kEndOfEditor = -3,
  kNextLeg = -2,
  kPreviousLeg = -1,

  kLegKind = 0,
  kLegIssue,
  kLegTicker,
  kLegQuantity,
  kLegEntryPrice,
  kLegClosingPrice,
  kLegUnits,
  kStrategyType,  // Below the legs.
};

using LegTexts = std::array<std::string, kStrategyType>;

LegTexts leg_texts(const portfolio::PositionRecord& leg);

// The field on the line of leg `index`, counted from 0, with the links that such a leg needs.
FormField leg_field(LegField which, int index, const portfolio::PositionRecord& leg);
FormField strategy_type_field(StrategyType type);

// The separators and the fixed texts.
void paint_strategy_frame();
void paint_strategy_leg(int index, const portfolio::PositionRecord& leg);
void paint_strategy_type(StrategyType type);

}  // namespace orv::account_manager
