/*
 * Checks the closed-account report that Ctrl-P prints from the account screen. Each test stores a
 * ledger for MAIN, runs the screen with scripted keys and then examines the printed lines, form
 * feeds included.
 */
#include "account_manager/account_test.h"

namespace orv::test {
namespace {

using testing::EndsWith;
using testing::StartsWith;

using Printing = AccountTest;

TEST_F(Printing, EachTransactionIsABlockInTheColumnsOnScreen) {
  Ledger ledger = singles(1);
  add_strategy(ledger, 1001, 1);
  write_ledger("MAIN", ledger);
  in_account("+\r", Key::CtrlP, sees("Transaction number:"),
             sees_whole_list("1000 1001 LEGA UNDER"));

  EXPECT_THAT(
      printed_lines(),
      ElementsAre(
          "\33@                               VEK Orvandis",
          "                            Closed Account 01/05/95                    Page 1", "",
          "    Account: MAIN             Our Savings", "", "",
          "                              date     date       entry    closing",
          "    num  t i ticker     qty acquired   sold       price      price       fees", "", "",
          "    1000 B S ACME       100 01/03/23 06/01/24     10.00      12.00      20.00", "",
          "    1001 P P BLSPRD       1 01/03/23 06/01/24   1000.00    1200.00      20.00",
          "         B S LEGA       100                       10.00      12.00",
          "         B S UNDER      100                       10.00      12.00", "\f"));
}

TEST_F(Printing, APageEndsAfterLine57EvenInsideAStrategy) {
  Ledger ledger = singles(23);
  add_strategy(ledger, 1023, 1);
  write_ledger("MAIN", ledger);
  in_account(Key::CtrlP);

  const std::vector<std::string> lines = printed_lines();
  ASSERT_EQ(lines.size(), 57 + 9 + 2 + 1);
  EXPECT_THAT(lines[56], StartsWith("    1023 P P"));
  EXPECT_THAT(lines[57], StartsWith("\f"));
  EXPECT_THAT(lines[58], EndsWith("Page 2"));
  EXPECT_THAT(lines[66], StartsWith("         B S LEGA"));
}

TEST_F(Printing, EscStopsItAndEndsThePage) {
  write_ledger("MAIN", singles(20));
  in_account(Key::CtrlP, WhileBusy{Key::Escape, 2}, sees("Transaction number:"));
  // All 20 trades would fit on one page and give 50 lines with the form feed, so a count of 15
  // shows that printing stopped early.
  EXPECT_EQ(printed_lines().size(), 9 + 2 * 2 + 1 + 1);
  EXPECT_EQ(printed_lines().back(), "\f");
}

}  // namespace
}  // namespace orv::test
