#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "portfolio/account.h"
#include "portfolio/commission_files.h"
#include "portfolio/position.h"

// The commission on one side of a trade, by the rules of the account's schedule code.
namespace orv::portfolio {

// The rules of one schedule code, with every schedule that they name.
struct Tariff {
  std::string code;
  std::vector<CommissionRule> equity_rules{};
  std::vector<CommissionRule> option_rules{};
  std::map<std::string, CommissionSchedule> schedules{};
};

// Keeps the tariff used last, so that its files are read once for an account.
class CommissionCache {
 public:
  // Reads the files in the keyed-file slot given, and leaves it free again.
  explicit CommissionCache(int slot) : slot_{slot} {}

  // Null when the tariff cannot be loaded; the next call then tries again.
  const Tariff* tariff_of(const std::string& code);

 private:
  void free_commission_cache() { loaded_.reset(); }

  int slot_;
  std::optional<Tariff> loaded_;
};

// What a commission depends on. While it stays the same, so do the fees.
struct CommissionBasis {
  explicit CommissionBasis(const PositionRecord& position)
      : issue{position.issue},
        quantity{position.quantity},
        units_per_contract{position.units_per_contract},
        entry_price{position.entry_price} {}

  bool operator==(const CommissionBasis&) const = default;

  Issue issue;
  int quantity;
  int units_per_contract;
  double entry_price;
};

// The commission on entering a single trade or a leg (by its issue, quantity, units and entry
// price), less the account's discount; 0 for a fund or a strategy's main record. Nothing when it
// cannot be computed: the code has no rules, or they are faulty or too many. Only a file error is
// shown.
std::optional<float> compute_commission(CommissionCache& cache, const AccountRecord& account,
                                        const PositionRecord& position);

// As if it had been typed: in whole cents, and never negative.
double as_fees(double amount);

// The fees of a single trade, which pays the commission going in and coming out.
double single_trade_fees(float commission);

}  // namespace orv::portfolio
