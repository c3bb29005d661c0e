/*
 * Translates commission rules and schedules to and from fixed binary records, and stores them in
 * their keyed files. The offsets in rule_at and schedule_at serve both directions, so packing and
 * building must change together. Amounts are kept as unsigned integers, in hundredths or
 * ten-thousandths, and become floats on reading. The build functions check what could make a
 * record unusable, while the pack functions expect values that fit.
 */
#include "portfolio/commission_files.h"

#include <algorithm>
#include <cmath>

#include "lib/text/byte_codec.h"
#include "lib/text/value_text.h"
#include "store/packed_integer.h"

namespace orv::portfolio {
namespace {

constexpr std::size_t kAmountSize = 4;
// Two digits allow the sequence numbers 00 to 99, which is where the limit of 100 rules to a code
// comes from.
constexpr std::size_t kSequenceDigits = 2;

struct ComparisonLayout {
  ByteField relation;
  ByteField limit;
};

namespace rule_at {
constexpr ByteField kKey{0, 8};
constexpr ByteField kKind{8, 1};
constexpr ByteField kOperation{49, 1};
constexpr ByteField kVariable{50, 1};
constexpr ComparisonLayout kFirst{{51, 2}, {53, kAmountSize}};
constexpr ComparisonLayout kSecond{{57, 2}, {59, kAmountSize}};
constexpr ByteField kMarker{63, 1};  // Anything but NUL for a rule in use.
constexpr ByteField kScheduleName{64, 6};
// Checked at compile time, so a field moved out of order or past the record's length stops the
// build.
static_assert(in_record_order({kKey, kKind, kOperation, kVariable, kFirst.relation, kFirst.limit,
                               kSecond.relation, kSecond.limit, kMarker, kScheduleName},
                              kRuleLayout.length));
}  // namespace rule_at

namespace schedule_at {
constexpr ByteField kName{0, 6};
constexpr ByteField kType{6, 1};
constexpr ByteField kBracketCount{7, 2};
constexpr ByteField kLowestThreshold{9, 3};
// Each of these is an amount for every bracket.
constexpr std::size_t kAmountsWidth = kMostBrackets * kAmountSize;
// The tables lie column by column. Eleven amounts of 4 bytes take 44, which leads from 12 to 56,
// 100 and 144 and ends at 188. Bracket i has its amount 4 * i bytes into each column, so the third
// bracket's rate is at 56 + 8 = 64.
constexpr ByteField kUpperThresholds{12, kAmountsWidth};
constexpr ByteField kRates{56, kAmountsWidth};
constexpr ByteField kFixedAmounts{100, kAmountsWidth};
constexpr ByteField kPerShareAmounts{144, kAmountsWidth};
static_assert(in_record_order({kName, kType, kBracketCount, kLowestThreshold, kUpperThresholds,
                               kRates, kFixedAmounts, kPerShareAmounts},
                              kScheduleLayout.length));
}  // namespace schedule_at

// Written for each rule stored; reading accepts any byte but NUL.
constexpr char kInUse = 'Y';

// Amounts are scaled in single precision, as by the program that makes the files.
float hundredth_of(double value) {
  // The product is formed in double from the single-precision 0.01f and then narrowed. Another way
  // of scaling may differ in the last bit, which would matter where a limit is tested for
  // equality.
  return static_cast<float>(value * 0.01f);
}

float get_hundredths(ConstBytes record, NumberAt<kAmountSize> at) {
  return hundredth_of(get_u32(record, at));
}

float get_ten_thousandths(ConstBytes record, NumberAt<kAmountSize> at) {
  // Scaled in two steps, each rounded to single precision: 15000 becomes 150 and then 1.5.
  return hundredth_of(get_hundredths(record, at));
}

std::uint32_t in_hundredths(double amount) {
  // Rounded because a float such as 0.29 lies just off its decimal value. The field has no sign,
  // so amounts must be from 0 to about 42.9 million.
  return static_cast<std::uint32_t>(std::llround(amount * 100));
}

std::uint32_t in_ten_thousandths(double amount) {
  // The inverse of get_ten_thousandths: 1.5 becomes 150 and is stored as 15000. The largest amount
  // that fits is about 429,496.
  return in_hundredths(amount * 100);
}

Comparison get_comparison(ConstBytes record, ComparisonLayout at) {
  return {get_text_at(record, at.relation), get_hundredths(record, chosen(at.limit))};
}

void put_comparison(Bytes record, ComparisonLayout at, const Comparison& comparison) {
  put_text_padded(record, at.relation, comparison.relation);
  put_u32(record, chosen(at.limit), in_hundredths(comparison.limit));
}

void pack_commission_rule(Bytes record, std::string_view key, const CommissionRule& rule) {
  put_text_padded(record, rule_at::kKey, key);
  record[rule_at::kKind.offset] = static_cast<std::uint8_t>(rule.kind);
  record[rule_at::kOperation.offset] = static_cast<std::uint8_t>(rule.operation);
  record[rule_at::kVariable.offset] = static_cast<std::uint8_t>(rule.variable);
  put_comparison(record, rule_at::kFirst, rule.first);
  put_comparison(record, rule_at::kSecond, rule.second);
  record[rule_at::kMarker.offset] = kInUse;
  put_text_padded(record, rule_at::kScheduleName, rule.schedule_name);
}

void pack_commission_schedule(Bytes record, std::string_view name,
                              const CommissionSchedule& schedule) {
  using namespace schedule_at;
  // The cap keeps the loop below from writing past the end of a column into the next one.
  const std::size_t count = std::min(schedule.brackets.size(), kMostBrackets);
  put_text_padded(record, kName, name);
  record[kType.offset] = static_cast<std::uint8_t>(schedule.type);
  put_u16(record, kBracketCount, static_cast<std::uint16_t>(count));
  if (count > 0) {
    // Only the first bracket's lower end is stored. The three bytes hold at most 16,777,215
    // hundredths, or 167,772.15.
    put_u24(record, kLowestThreshold, in_hundredths(schedule.brackets[0].from));
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Bracket& bracket = schedule.brackets[i];
    const std::size_t at = i * kAmountSize;
    // The next bracket will start here when the record is read, so brackets must join without
    // gaps: a differing from is not kept.
    put_u32(record, kUpperThresholds.offset + at, in_hundredths(bracket.up_to));
    put_u32(record, kRates.offset + at, in_ten_thousandths(bracket.percent_of_principal));
    put_u32(record, kPerShareAmounts.offset + at, in_ten_thousandths(bracket.per_share));
    put_u32(record, kFixedAmounts.offset + at, in_hundredths(bracket.fixed_amount));
  }
}

}  // namespace

std::string rule_key(std::string_view code, int sequence) {
  return std::string{code} + two_digits(sequence);
}

bool is_rule_key_of(std::string_view key, std::string_view code) {
  // The exact length tells codes apart when one begins with the other: A107 belongs to A1, but
  // A1007 belongs to A10.
  return key.size() == code.size() + kSequenceDigits && key.starts_with(code) &&
         std::ranges::all_of(key.substr(code.size()), is_digit);
}

std::optional<CommissionRule> build_commission_rule(ConstBytes record) {
  // The casts accept any byte. Only the kind is checked against its named letters below; the
  // variable need only be nonzero, and the operation is not checked at all.
  CommissionRule rule{
      .kind = static_cast<RuleKind>(record[rule_at::kKind.offset]),
      .variable = static_cast<CommissionVariable>(record[rule_at::kVariable.offset]),
      .first = get_comparison(record, rule_at::kFirst),
      .second = get_comparison(record, rule_at::kSecond),
      .operation = static_cast<RuleOperation>(record[rule_at::kOperation.offset]),
      .schedule_name = get_text_at(record, rule_at::kScheduleName)};
  // The second comparison is left out of the test because a rule may do without it.
  const bool is_complete = (rule.kind == RuleKind::Equity || rule.kind == RuleKind::Option) &&
                           rule.variable != CommissionVariable{} && !rule.first.relation.empty() &&
                           record[rule_at::kMarker.offset] != 0 && !rule.schedule_name.empty();
  if (!is_complete) return std::nullopt;
  return rule;
}

Result store_commission_rules(int slot, std::string_view code,
                              std::span<const CommissionRule> rules) {
  for (int sequence = 0; const CommissionRule& rule : rules) {
    const std::string key = rule_key(code, sequence++);
    KeyedRecord record{kRuleLayout};
    pack_commission_rule(record.bytes(kOnlyField), key, rule);
    const Result stored = store_account_data(slot, kRulesFile, key, record);
    // The rules stored before a failure stay in the file. Nor are records with higher numbers
    // removed: storing three rules over five leaves numbers 03 and 04 in place.
    if (failed(stored)) return stored;
  }
  return Result::Ok;
}

std::optional<CommissionSchedule> build_commission_schedule(ConstBytes record) {
  using namespace schedule_at;
  const std::size_t count = get_u16(record, kBracketCount);
  // A larger count would read beyond the end of each column.
  if (count > kMostBrackets) return std::nullopt;

  CommissionSchedule schedule{.type = static_cast<CommissionVariable>(record[kType.offset])};
  // Carried from bracket to bracket. A lowest threshold of 0 with upper thresholds of 1000 and 0
  // gives the brackets 0 to 1000 and 1000 without limit.
  float threshold = hundredth_of(get_u24(record, kLowestThreshold));
  for (std::size_t at = 0; at < count * kAmountSize; at += kAmountSize) {
    schedule.brackets.push_back(
        {.from = threshold,
         .up_to = get_hundredths(record, kUpperThresholds.offset + at),
         .percent_of_principal = get_ten_thousandths(record, kRates.offset + at),
         .per_share = get_ten_thousandths(record, kPerShareAmounts.offset + at),
         .fixed_amount = get_hundredths(record, kFixedAmounts.offset + at)});
    threshold = schedule.brackets.back().up_to;
  }
  return schedule;
}

Result store_commission_schedule(int slot, std::string_view name,
                                 const CommissionSchedule& schedule) {
  KeyedRecord record{kScheduleLayout};
  pack_commission_schedule(record.bytes(kOnlyField), name, schedule);
  // The name serves as the key and is also written at the start of the record by the packing
  // above.
  return store_account_data(slot, kSchedulesFile, name, record);
}

}  // namespace orv::portfolio
