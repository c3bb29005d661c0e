/*
 * Checks how a trade's commission follows from stored rules and schedules. Rules belong to a code
 * and run in order: each compares a value of the trade or the commission so far with its limits,
 * then combines the commission with the amount from its schedule. Tests store both kinds of record
 * first and then charge a sample trade through a cache. Faulty data must give no result, which
 * differs from a commission of 0.
 */
#include "portfolio/commission.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace portfolio;
using namespace std::string_literals;
using enum CommissionVariable;
using enum RuleOperation;
using testing::FloatEq;
using testing::Optional;

constexpr int kSlot = 1;

// The principal is never below 0 in these tests, so the rule applies to each trade of its kind.
CommissionRule always(RuleOperation operation, std::string schedule,
                      RuleKind kind = RuleKind::Equity) {
  return {kind, Principal, {">=", 0}, {}, operation, std::move(schedule)};
}

class Commissions : public MachineTest {
 protected:
  Commissions() {
    schedule("ZERO", {Principal, {}});
    schedule("TWO", {Principal, {{.fixed_amount = 2}}});
    schedule("TEN", {Commission, {{.fixed_amount = 10}}});
  }

  static void schedule(std::string_view name, const CommissionSchedule& brackets) {
    ASSERT_EQ(store_commission_schedule(kSlot, name, brackets), Result::Ok);
  }

  static void rules(std::string_view code, const std::vector<CommissionRule>& list) {
    ASSERT_EQ(store_commission_rules(kSlot, code, list), Result::Ok);
  }

  std::optional<float> charge(std::string code, double price = 10, Issue issue = Issue::Stock) {
    // The principal is quantity times units times price: 50 * 2 * 10 = 1000 at the default price.
    return compute_commission(
        cache, {.schedule_code = std::move(code), .discount = discount},
        {.issue = issue, .quantity = 50, .units_per_contract = 2, .entry_price = price});
  }

  // Under a code of its own.
  std::optional<float> charge_by(const std::vector<CommissionRule>& list, double price = 10) {
    // The cache keeps the rules of the last code, so a reused code could be charged by the old
    // list.
    const std::string code = "C" + std::to_string(++codes_made) + "X";
    rules(code, list);
    return charge(code, price);
  }

  CommissionCache cache{kSlot};
  double discount = 0;
  int codes_made = 0;
};

TEST_F(Commissions, RecordsHaveTheirFieldsInPlace) {
  rules("AB", {{RuleKind::Option, Price, {">=", 0.5}, {"<", 3}, AtLeast, "TABLE1"}});
  // The limits are stored in hundredths with the low byte first: 0.5 is 50, or 0x32, and 3 is 300,
  // or 0x2C 0x01.
  EXPECT_EQ(files.read("COMMIS.DAT").substr(0, 71),
            "AB00\0\0\0\0O"s + std::string(40, '\0') + "LU>=\x32\0\0\0<\0\x2C\x01\0\0YTABLE1\0"s);

  // The digits 1 to 5 differ, so a value in the wrong field shows. 0.0003 is kept as 3 and 0.04 as
  // 4, which means that the fields have different scales.
  schedule("ZERO", {Shares, {{0.01f, 0.02f, 0.0003f, 0.0005f, 0.04f}}});
  std::string expected = "ZERO\0\0S\x01\0\x01\0\0\x02"s + std::string(243, '\0');
  expected[56] = 3;
  expected[100] = 4;
  expected[144] = 5;
  EXPECT_EQ(files.read("SCHEDULE.DAT").substr(0, 256), expected);
}

TEST_F(Commissions, ARateAMinimumAndADiscount) {
  schedule("T", {Principal, {{.percent_of_principal = 1.5, .fixed_amount = 10}}});
  schedule("M", {Commission, {{.fixed_amount = 25}}});
  rules("STD", {always(Add, "T"), {RuleKind::Equity, Commission, {"<", 25}, {}, AtLeast, "M"}});
  discount = 0.2;
  // The principal of 100 gives 1.5 + 10 = 11.5, which the second rule raises to 25. The discount
  // comes last: 25 less a fifth is 20. At price 10 the rate itself gives 25, and at 20 it gives
  // 40, hence 32.
  EXPECT_THAT(charge("STD", 1), Optional(FloatEq(20)));
  EXPECT_THAT(charge("STD", 10), Optional(FloatEq(20)));
  EXPECT_THAT(charge("STD", 20), Optional(FloatEq(32)));
}

TEST_F(Commissions, AThresholdBelongsToTheLowerBracketUnlessThatIsFree) {
  schedule(
      "STEPS",
      {Principal,
       {{.from = 100, .up_to = 5000, .fixed_amount = 7}, {.up_to = 6000}, {.per_share = 0.25}}});
  rules("STD", {always(Add, "STEPS")});
  // The principals are 50, 100, 5000, 5001 and 6000. The first lies below the lowest bracket, and
  // 5000 still belongs to the bracket it ends. 6000 ends a free bracket, so the next one charges
  // 50 * 0.25 = 12.5.
  const std::pair<double, float> cases[] = {{0.5, 0}, {1, 7}, {50, 7}, {50.01, 0}, {60, 12.5}};
  for (const auto& [price, commission] : cases) {
    EXPECT_THAT(charge("STD", price), Optional(FloatEq(commission))) << price;
  }
}

TEST_F(Commissions, EachRuleWorksOnTheResultOfThoseBefore) {
  // The operation works on the 10 from the first rule, and the last adds 10 again: Multiply gives
  // 10 * 2 + 10 = 30. AtMost lowers 10 to 2, AtLeast leaves it, and an unknown operation changes
  // nothing.
  const std::pair<RuleOperation, float> cases[] = {
      {Add, 22},    {Subtract, 18}, {Multiply, 30},          {Divide, 15},
      {AtMost, 12}, {AtLeast, 20},  {RuleOperation{'?'}, 20}};
  for (const auto& [operation, commission] : cases) {
    EXPECT_EQ(charge_by({always(Add, "TEN"), always(operation, "TWO"), always(Add, "TEN")}),
              commission);
  }
}

TEST_F(Commissions, ARuleAppliesWhenBothItsComparisonsPass) {
  // An unknown relation passes as the second comparison but fails as the first, and a rule with no
  // first comparison never applies.
  const std::tuple<CommissionVariable, Comparison, Comparison, bool> cases[] = {
      {Price, {"<", 10}, {}, false},          {Price, {"<=", 10}, {}, true},
      {Shares, {">", 50}, {}, false},         {Shares, {"=", 50}, {"?", 1}, true},
      {Shares, {"?", 50}, {}, false},         {Principal, {">", 999}, {"<", 1001}, true},
      {Principal, {">", 1}, {"<", 2}, false}, {Principal, {}, {}, false}};
  for (const auto& [variable, first, second, applies] : cases) {
    EXPECT_EQ(charge_by({{RuleKind::Equity, variable, first, second, Add, "TWO"}}), applies ? 2 : 0)
        << first.relation << first.limit;
  }
}

TEST_F(Commissions, OnlyTheRulesOfTheCodeAndTheIssueCount) {
  // One option rule and eleven equity rules: a stock is charged 11 * 2 = 22, an option 10. The
  // codes A1 and AB also begin with A, and their rules must not be mixed in.
  std::vector list(12, always(Add, "TWO"));
  list[0] = always(Add, "TEN", RuleKind::Option);
  rules("A", list);
  rules("A1", {always(Add, "TEN")});
  rules("AB", {always(Add, "TEN")});
  EXPECT_EQ(charge("A"), 22);
  EXPECT_EQ(charge("A1"), 10);
  EXPECT_EQ(charge("A", 10, Issue::EquityOption), 10);

  // The last code's rules are kept.
  files.remove("COMMIS.IDX");
  EXPECT_EQ(charge("A", 10, Issue::IndexOption), 10);
  // Neither kind of rule fits a fund, which gives a commission of 0 and not a missing one.
  EXPECT_EQ(charge("A", 10, Issue::MutualFund), 0);
}

TEST_F(Commissions, FaultyRulesGiveNoCommission) {
  EXPECT_EQ(charge(""), std::nullopt);
  // The failed search must not be remembered, because the same code has to be found once its rules
  // are stored.
  EXPECT_EQ(charge("LATE"), std::nullopt);
  // Thirty rules are still accepted, 30 * 2 = 60; the first case below has one more and gets no
  // result.
  rules("LATE", std::vector(30, always(Add, "TWO")));
  EXPECT_EQ(charge("LATE"), 60);

  schedule("ODD", {CommissionVariable{'?'}, {{.fixed_amount = 1}}});
  files.patch("SCHEDULE.DAT", 2 * 256 + 7, "\x0C");  // TEN claims twelve brackets.
  const std::vector<CommissionRule> cases[] = {
      std::vector(31, always(Add, "TWO")),
      {always(Add, "NONE")},
      {always(Add, "ODD")},
      {always(Add, "TEN")},
      {always(Add, "TWO"), always(Divide, "ZERO")},
      {{RuleKind::Equity, CommissionVariable{'?'}, {">=", 0}, {}, Add, "TWO"}}};
  for (const auto& list : cases) EXPECT_EQ(charge_by(list), std::nullopt) << codes_made;
}

// Both sides are added before the rounding, so half a cent on each makes a whole one.
TEST(SingleTradeFees, AreBothSidesRoundedToCentsAsIfTyped) {
  // A float holds 10.005 only approximately; the sum must come out as the double nearest to 20.01.
  // Rounding each side to cents first would give 20.00 or 20.02.
  EXPECT_DOUBLE_EQ(single_trade_fees(10.005f), 20.01);
  EXPECT_DOUBLE_EQ(single_trade_fees(19.5f), 39);
  EXPECT_DOUBLE_EQ(single_trade_fees(0), 0);
}

}  // namespace
}  // namespace orv::test
