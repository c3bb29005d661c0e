#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/result.h"
#include "portfolio/account_data.h"

// The records of COMMIS and SCHEDULE, two keyed files in the account data path. A file may hold any
// other letter than those named here.
namespace orv::portfolio {

// What a rule tests, or a schedule's brackets divide.
enum class CommissionVariable : char {
  Commission = 'C',  // As the earlier rules left it.
  Principal = 'P',
  Shares = 'S',
  Price = 'U',
};

// --- COMMIS: the rules of each schedule code, applied in key order.

inline constexpr std::string_view kRulesFile = "COMMIS";
inline constexpr RecordLayout kRuleLayout = kWholeRecord<128>;

enum class RuleKind : char { Equity = 'E', Option = 'O' };

// How a schedule's value is combined into the commission.
enum class RuleOperation : char {
  Add = 'A',
  Divide = 'D',
  AtMost = 'H',
  AtLeast = 'L',
  Multiply = 'M',
  Subtract = 'S',
};

struct Comparison {
  std::string relation{};  // "<", "<=", "=", ">" or ">=".
  float limit = 0;
};

struct CommissionRule {
  RuleKind kind{};
  CommissionVariable variable{};
  Comparison first{};
  Comparison second{};  // May be empty.
  RuleOperation operation{};
  std::string schedule_name{};
};

// The schedule code and two digits; a code's first rule has the sequence number 0.
std::string rule_key(std::string_view code, int sequence);
bool is_rule_key_of(std::string_view key, std::string_view code);

// Nothing for a record that is not a complete rule.
std::optional<CommissionRule> build_commission_rule(ConstBytes record);
// Stores up to 100 rules under the code, numbered from 0. The slot is left free.
Result store_commission_rules(int slot, std::string_view code,
                              std::span<const CommissionRule> rules);

// --- SCHEDULE: tables of brackets, keyed by name.

inline constexpr std::string_view kSchedulesFile = "SCHEDULE";
inline constexpr RecordLayout kScheduleLayout = kWholeRecord<256>;
inline constexpr std::size_t kMostBrackets = 11;

struct Bracket {
  float from = 0;
  float up_to = 0;  // 0 for no limit. One stored threshold is this and the next bracket's `from`.
  float percent_of_principal = 0;
  float per_share = 0;
  float fixed_amount = 0;
};

struct CommissionSchedule {
  CommissionVariable type{};
  std::vector<Bracket> brackets{};
};

// Nothing for a record that claims more than kMostBrackets.
std::optional<CommissionSchedule> build_commission_schedule(ConstBytes record);
// Brackets beyond kMostBrackets are dropped. The slot is left free.
Result store_commission_schedule(int slot, std::string_view name,
                                 const CommissionSchedule& schedule);

}  // namespace orv::portfolio
