/*
 * Computes a commission by running a tariff's rules in order over a running amount that starts at
 * 0. Each rule tests one figure of the trade and, if it passes, combines a charge from its bracket
 * table into that amount. compute_commission takes the tariff from the cache, which loads the
 * rules first and then the schedules they name. Rules are applied only to a tariff for which both
 * loads succeeded, because apply_rule relies on finding its schedule. An empty optional stops the
 * calculation at every level and reaches the caller.
 */
#include "portfolio/commission.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "portfolio/price_text.h"

namespace orv::portfolio {
namespace {

// Equity and option rules are counted apart, so a code may have 30 of each. One more of either
// kind makes the whole tariff unusable; the list is not cut short.
constexpr std::size_t kMostRulesOfAKind = 30;
constexpr double kSidesOfATrade = 2;

// Null until the schedule that the rule names has been loaded.
const CommissionSchedule* find_loaded_schedule(const Tariff& tariff, const CommissionRule& rule) {
  const auto found = tariff.schedules.find(rule.schedule_name);
  return found != tariff.schedules.end() ? &found->second : nullptr;
}

// Each of these is false when the tariff cannot be used.
bool add_rule(Tariff& tariff, const CommissionRule& rule) {
  auto& rules = rule.kind == RuleKind::Equity ? tariff.equity_rules : tariff.option_rules;
  rules.push_back(rule);
  return rules.size() <= kMostRulesOfAKind;
}

bool load_commission_rules(int slot, Tariff& tariff) {
  KeyedFile file = open_account_data(slot, kRulesFile, kRuleLayout);
  KeyedRecord record{kRuleLayout};
  // The walk starts at the exact key of rule 0, so a code without that record counts as having no
  // rules, even if later numbers exist.
  KeyedResult step = file.get(rule_key(tariff.code, 0), record);
  if (!step.found()) return false;

  for (; step.found() && file.key().starts_with(tariff.code); step = file.next(record)) {
    // The keys of a longer code may lie between two of this one's: A10, A100, A11.
    if (!is_rule_key_of(file.key(), tariff.code)) continue;
    const std::optional<CommissionRule> rule = build_commission_rule(record.bytes(kOnlyField));
    // A record that is not a complete rule is passed over, while one rule too many rejects the
    // tariff.
    if (rule && !add_rule(tariff, *rule)) return false;
  }
  // Leaving the code's keys or reaching the end of the file is a normal finish. Only a read
  // failure rejects the rules gathered.
  return !failed(step);
}

bool load_commission_schedules(int slot, Tariff& tariff) {
  KeyedFile file = open_account_data(slot, kSchedulesFile, kScheduleLayout);
  const auto load_schedule = [&](const CommissionRule& rule) {
    // Several rules may name the same schedule, which is then read once.
    if (find_loaded_schedule(tariff, rule) != nullptr) return true;
    KeyedRecord record{kScheduleLayout};
    if (!file.get(rule.schedule_name, record).found()) return false;
    const auto schedule = build_commission_schedule(record.bytes(kOnlyField));
    if (schedule) tariff.schedules.emplace(rule.schedule_name, *schedule);
    return schedule.has_value();
  };
  // all_of stops at the first schedule that is missing or malformed, and the tariff is rejected
  // even if that rule would not have applied to the trade.
  return file.is_open() && std::ranges::all_of(tariff.equity_rules, load_schedule) &&
         std::ranges::all_of(tariff.option_rules, load_schedule);
}

// In single precision, like the limits and thresholds that they are compared with.
struct Figures {
  float principal;
  float shares;
  float price;
  float commission = 0;

  // The variable is cast from a file byte and may be none of the named letters; the result is then
  // empty.
  std::optional<float> of(CommissionVariable variable) const {
    switch (variable) {
      case CommissionVariable::Commission: return commission;
      case CommissionVariable::Principal: return principal;
      case CommissionVariable::Shares: return shares;
      case CommissionVariable::Price: return price;
    }
    return std::nullopt;
  }
};

// Nothing for an unknown relation.
std::optional<bool> passes(float value, const Comparison& test) {
  // With a limit of 100, a value of 100 passes ">=" through at_limit but fails ">".
  const bool at_limit = test.relation.ends_with('=') && value == test.limit;
  if (test.relation.starts_with('<')) return value < test.limit || at_limit;
  if (test.relation.starts_with('>')) return value > test.limit || at_limit;
  if (test.relation.starts_with('=')) return value == test.limit;
  return std::nullopt;
}

// The charge of the first bracket that holds the schedule's variable and charges anything.
std::optional<float> schedule_value(const CommissionSchedule& schedule, const Figures& figures) {
  const std::optional<float> x = figures.of(schedule.type);
  if (!x) return std::nullopt;
  for (const Bracket& bracket : schedule.brackets) {
    // Both ends of a bracket are inclusive, so a value on a shared threshold fits two brackets.
    // With 0 to 1000 followed by 1000 and up, a value of 1000 takes the first, or the second if
    // the first charges nothing.
    if (*x < bracket.from || (*x > bracket.up_to && bracket.up_to != 0)) continue;
    // The three parts add up. For a principal of 5000 and 100 shares, 1.5 percent, 0.02 a share
    // and a fixed 10 give 75 + 2 + 10 = 87.
    const double charge = bracket.percent_of_principal * 0.01 * figures.principal +
                          double{bracket.per_share} * figures.shares + bracket.fixed_amount;
    if (charge != 0) return static_cast<float>(charge);
  }
  return 0;
}

// AtMost and AtLeast treat the value as a ceiling or a floor: a commission of 120 with AtMost 100
// becomes 100. A division by zero gives nothing, and an unknown operation leaves the commission as
// it was.
std::optional<float> combine(float commission, RuleOperation operation, float value) {
  switch (operation) {
    case RuleOperation::Add: return commission + value;
    case RuleOperation::Subtract: return commission - value;
    case RuleOperation::Multiply: return commission * value;
    case RuleOperation::Divide:
      if (value == 0) return std::nullopt;
      return commission / value;
    case RuleOperation::AtMost: return std::min(commission, value);
    case RuleOperation::AtLeast: return std::max(commission, value);
  }
  return commission;
}

// The commission after one more rule.
std::optional<float> apply_rule(const CommissionRule& rule, const Tariff& tariff,
                                const Figures& figures) {
  const std::optional<float> tested = figures.of(rule.variable);
  if (!tested) return std::nullopt;
  // An unreadable first comparison keeps the rule from applying, but an empty or unknown second
  // one counts as passed, since a rule may have only one test.
  const bool applies =
      passes(*tested, rule.first).value_or(false) && passes(*tested, rule.second).value_or(true);
  if (!applies) return figures.commission;

  // The pointer is not tested: load_commission_schedules has loaded the schedule of every rule in
  // a tariff that gets this far.
  const auto value = schedule_value(*find_loaded_schedule(tariff, rule), figures);
  return value ? combine(figures.commission, rule.operation, *value) : std::nullopt;
}

// The span points into the tariff, which must outlive it. Other issues get no rules, and so a
// commission of 0.
std::span<const CommissionRule> rules_for(Issue issue, const Tariff& tariff) {
  if (issue == Issue::Stock) return tariff.equity_rules;
  if (is_option(issue)) return tariff.option_rules;
  return {};
}

std::optional<float> apply_commission_rules(const Tariff& tariff, const PositionRecord& position) {
  Figures figures{.principal = static_cast<float>(std::abs(cost_amount(position))),
                  .shares = static_cast<float>(position.quantity),
                  .price = static_cast<float>(position.entry_price)};
  for (const CommissionRule& rule : rules_for(position.issue, tariff)) {
    const std::optional<float> commission = apply_rule(rule, tariff, figures);
    if (!commission || !std::isfinite(*commission)) return std::nullopt;
    // Written back so that later rules can test the running commission as well as change it. This
    // makes the order of the rules significant.
    figures.commission = *commission;
  }
  return figures.commission;
}

}  // namespace

const Tariff* CommissionCache::tariff_of(const std::string& code) {
  if (code.empty()) return nullptr;
  if (!loaded_ || loaded_->code != code) {
    // The old tariff goes before the new one is read, so a failed load leaves nothing cached
    // rather than another code's rules. Pointers returned earlier become invalid here.
    free_commission_cache();
    // Filled apart from loaded_, so that a partly read tariff is never kept.
    Tariff tariff{code};
    if (load_commission_rules(slot_, tariff) && load_commission_schedules(slot_, tariff)) {
      loaded_ = std::move(tariff);
    }
  }
  return loaded_ ? &*loaded_ : nullptr;
}

std::optional<float> compute_commission(CommissionCache& cache, const AccountRecord& account,
                                        const PositionRecord& position) {
  const Tariff* const tariff = cache.tariff_of(account.schedule_code);
  if (tariff == nullptr) return std::nullopt;
  const std::optional<float> commission = apply_commission_rules(*tariff, position);
  if (!commission) return std::nullopt;
  // A discount of 0.25 turns a commission of 40 into 30.
  return (1 - static_cast<float>(account.discount)) * *commission;
}

double as_fees(double amount) {
  return scan_price_text(decimal_text(amount, 2)).value;
}

double single_trade_fees(float commission) {
  // Doubled before it is brought to cents: 10.125 a side gives 20.25, which rounding each side
  // first could not produce.
  return as_fees(kSidesOfATrade * commission);
}

}  // namespace orv::portfolio
