#include "correlation/symbols.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "correlation/messages.h"
#include "lib/help/help.h"
#include "store/price_file.h"

namespace orv::correlation {
namespace {

struct ReferenceRule {
  int help_number;
  std::vector<PriceKind> kinds{};
  int refusal = 0;
};

ReferenceRule rule_of(Reference wanted) {
  constexpr auto kStock = SecurityKind::Stock;
  constexpr auto kIndex = SecurityKind::Index;
  constexpr auto kFund = SecurityKind::MutualFund;
  switch (wanted) {
    case Reference::StockOrFund: return {help::kSymbol, {kStock, kFund}, message::kNotAStock};
    case Reference::Stock: return {help::kSymbol, {kStock, kIndex, kFund}, message::kNotAStock};
    case Reference::Group: return {help::kGroup, {GroupType::Group}, message::kNotAGroup};
    case Reference::Sector: return {help::kSector, {GroupType::Sector}, message::kNotASector};
    case Reference::Index: return {help::kIndex, {kIndex}, message::kNotAnIndex};
    case Reference::OutputFile: return {help::kOutputFile};
    case Reference::Any: break;
  }
  return {help::kSymbol};
}

std::nullopt_t refuse(int message_number) {
  show_help_message(message_number);
  return std::nullopt;
}

std::optional<PriceFileHeader> find_history(std::string_view symbol) {
  PriceFileHandle history = open_price_file(symbol, IfMissing::Silent);
  if (!history.is_open()) return refuse(message::kUnknownSymbol);
  std::ignore = close_price_file(history);
  return std::move(history.header);
}

}  // namespace

std::optional<PriceFileHeader> check_ticker_usable(std::string_view symbol) {
  if (symbol.empty()) return std::nullopt;
  auto header = find_history(symbol);
  if (header && !header->is_active()) return refuse(message::kInactive);
  return header;
}

std::optional<PriceFileHeader> check_reference(Reference wanted, std::string_view symbol) {
  if (wanted == Reference::Any) return find_history(symbol);
  const ReferenceRule rule = rule_of(wanted);
  auto header = check_ticker_usable(symbol);
  if (header && std::ranges::count(rule.kinds, header->kind) == 0) return refuse(rule.refusal);
  return header;
}

int reference_help(Reference wanted) {
  return rule_of(wanted).help_number;
}

}  // namespace orv::correlation
