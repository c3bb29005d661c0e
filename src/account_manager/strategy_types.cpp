/*
 * Steps through a fixed table of strategy types, in which entry 0 has no code of its own and
 * stands for whatever code the user brought. prepare_strategy must have selected an entry before
 * selected or select_next may run, as both dereference the optional index.
 */
#include "account_manager/strategy_types.h"

#include <algorithm>
#include <array>

namespace orv::account_manager {
namespace {

constexpr std::size_t kUserDefined = 0;
constexpr std::size_t kSpread = 1;

constexpr auto kTypes = std::to_array<StrategyType>({
    {"", "-> User Defined"},
    {"SPREAD", "-> User Defined Spread"},
    {"BLSPRD", "-> Bull Spread"},
    {"BRSPRD", "-> Bear Spread"},
    {"BLTSPRD", "-> Bullish Time Spread"},
    {"NEUTSPRD", "-> Neutral Time Spread"},
    {"BRTSRPD", "-> Bearish Time Spread"},
    {"DIAGBL", "-> Diagonal Bull Spread"},
    {"DIAGBR", "-> Diagonal Bear Spread"},
    {"BUTTRFLY", "-> Butterfly Spread"},
    {"BSTRDL", "-> Buy Straddle"},
    {"SSTRDL", "-> Sell Straddle"},
    {"BSTRGL", "-> Buy Strangle"},
    {"SSTRGL", "-> Sell Strangle"},
    {"SCSTRDL", "-> Sell Covered Straddle"},
    {"SCSTRGL", "-> Sell Covered Strangle"},
    {"VARRCWR", "-> Var. Ratio Call Write"},
    {"COVCWR", "-> Covered Call Write"},
});

}  // namespace

void StrategyTypes::prepare_strategy(std::string& code) {
  if (selected_) return;
  if (code.empty()) code = kTypes[kSpread].code;
  const auto known = std::ranges::find(kTypes, code, &StrategyType::code);
  // The code is not empty here, so entry 0 cannot match, and index 0 can only mean an unknown
  // code.
  selected_ = known != kTypes.end() ? known - kTypes.begin() : kUserDefined;
  if (selected_ == kUserDefined) own_code_ = code;
}

StrategyType StrategyTypes::selected() const {
  StrategyType type = kTypes[*selected_];
  if (selected_ == kUserDefined) type.code = own_code_;
  return type;
}

void StrategyTypes::select_next() {
  // After the last entry, 17, comes 0, which is passed over for 1 while own_code_ is empty.
  do {
    selected_ = (*selected_ + 1) % kTypes.size();
  } while (selected().code.empty());
}

}  // namespace orv::account_manager
