#pragma once

#include "account_manager/account_screen.h"
#include "account_manager/messages.h"
#include "portfolio/commission_files.h"
#include "sample/data_directory.h"
#include "support/machine_test.h"
#include "support/numbered_help.h"
#include "support/stored_positions.h"

namespace orv::test {

using testing::ElementsAre;
using testing::IsEmpty;

// The market closed last on Wednesday 31 December 2025. The account MAIN is empty, and pays a
// commission of 1 percent. Tickers have no price files, and so prices in cents.
class AccountTest : public MachineTest {
 protected:
  AccountTest() {
    using namespace portfolio;
    ParameterBlock settings = sample::standard_parameters(date_to_day_number(31, 12, 2025));
    settings.default_storage_type = settings.default_display_type = PriceFormat::TwoDecimals;
    EXPECT_EQ(sample::write_parameters(settings), Result::Ok);
    install_numbered_help("VEKMOD6.MSG", 60);
    add_account("MAIN");

    CommissionRule rule{
        RuleKind::Equity, CommissionVariable::Principal, {">=", 0}, {}, RuleOperation::Add, "ONE"};
    std::vector rules{rule, rule};
    rules.back().kind = RuleKind::Option;
    EXPECT_EQ(store_commission_rules(kLedgerSlot, "PCT", rules), Result::Ok);
    EXPECT_EQ(store_commission_schedule(kLedgerSlot, "ONE",
                                        {rule.variable, {{.percent_of_principal = 1}}}),
              Result::Ok);
  }

  static void add_account(const std::string& code) {
    EXPECT_EQ(portfolio::store_account(
                  kLedgerSlot, {.code = code, .name = "Our Savings", .schedule_code = "PCT"}),
              Result::Ok);
  }

  // Opens MAIN, follows the steps, which end at the number field, and leaves the screen.
  template <typename... Steps>
  void in_account(Steps&&... steps) {
    script("MAIN\r", std::forward<Steps>(steps)..., Key::Escape, Key::Escape);
    account_manager::run_account_screen();
  }

  // Stock trades numbered from 1000.
  static Ledger singles(int count) {
    Ledger ledger;
    for (int i = 0; i < count; ++i) add_single(ledger, stock_trade(1000 + i));
    return ledger;
  }

  static std::vector<std::string> stored_keys() { return keys_of(read_ledger("MAIN")); }
  static portfolio::PositionRecord stored(const std::string& key) {
    return portfolio::unpack_position(read_ledger("MAIN").at(key));
  }

  static std::string enters(std::size_t count) { return std::string(count, '\r'); }

  // Steps that expect a line of the list, counted from 1, or the form line.
  static Action lists(int line, std::string text,
                      std::source_location where = std::source_location::current()) {
    return sees({5 + line, 2}, std::move(text), where);
  }
  static Action form_shows(std::string text,
                           std::source_location where = std::source_location::current()) {
    return sees({21, 2}, std::move(text), where);
  }

  // A step that expects the whole list: each line by its number, or else by its ticker.
  static Action sees_whole_list(std::string expected) {
    return [expected] {
      std::string lines;
      for (int row = 6; row <= 17; ++row) {
        const std::string number = text_at({row, 2}, 4);
        lines += (number.empty() ? text_at({row, 11}, 8) : number) + ' ';
      }
      EXPECT_EQ(trim_right(lines), expected);
    };
  }
};

}  // namespace orv::test
