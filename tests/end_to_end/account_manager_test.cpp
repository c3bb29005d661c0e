/*
 * Drives the account manager with keystrokes in a real terminal and checks the screen, the
 * printout and the stored ledger against each other. Trades are entered through the menu, while
 * the deletion test starts the program by itself, so that its terminal can be closed in the middle
 * of the work.
 */
#include <algorithm>

#include "end_to_end/menu_session.h"
#include "sample/sample.h"
#include "support/machine_test.h"
#include "support/stored_positions.h"

namespace orv::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class AccountManagerInATerminal : public MachineTest {
 protected:
  AccountManagerInATerminal() { EXPECT_EQ(sample::write_sample({.tickers = 10}), Result::Ok); }

  TmuxSession start() { return {with_programs(files), "./ORVCLSMG.EXE T 1104"}; }
};

TEST_F(AccountManagerInATerminal, ATradeIsEnteredAndPrintedAndBackspaceOnlyErases) {
  const Ledger before = read_ledger("IRA");
  MenuSession session{files};
  session.choose("Account Manager");
  session.type("ira\r1000");
  session.press({"BSpace", "BSpace", "Escape"});
  // The stray x and the 9 are erased again, which leaves NEW and 100 shares. 100 * 12 - 100 * 10 -
  // 20 in fees gives the 180.00 on the screen.
  session.type("\r010225063025bsnewx");
  session.press("BSpace");
  session.type("\r10\r12\r1009");
  session.press("BSpace");
  session.type("\r20\r");
  EXPECT_THAT(
      session.screen(),
      HasSubstr("1010 B S NEW        100 01/02/25 06/30/25   1200.00    1000.00       180.00"));

  session.press({"C-p", "Escape", "Escape"});
  EXPECT_EQ(session.highlighted_entry(), "Account Manager");
  session.leave_and_expect_a_clean_end();
  EXPECT_THAT(
      printed_lines(),
      Contains("    1010 B S NEW        100 01/02/25 06/30/25   1200.00    1000.00     180.00"));
  Ledger after = read_ledger("IRA");
  // Apart from the new record the ledger has to be just what it was.
  EXPECT_EQ(after.erase("1010 "), 1);
  EXPECT_EQ(after, before);
}

TEST_F(AccountManagerInATerminal, ANewTradeIsInTheReportOnceThatIsRegenerated) {
  MenuSession session{files};
  session.choose("Closed Positions Report");
  EXPECT_THAT(session.row(3), HasSubstr("Retirement Savings"));
  session.press("Escape");

  session.choose("Account Manager");
  session.type("ira\r\r010225010325bsnew\r10\r12\r100\r20\r");
  session.press({"Escape", "Escape"});

  // 100 shares sold at 12 and bought at 10, with 20 in fees.
  const auto has_trade = ContainsRegex("NEW .*01/02/25 01/03/25 +1200.00 +1000.00 +20.00 +180.00");
  session.choose("Closed Positions Report");
  // The report shows its stored state, so the new trade is missing until g regenerates it.
  EXPECT_THAT(session.screen(), AllOf(HasSubstr("Retirement Savings"), Not(HasSubstr("NEW "))));
  session.press("g");
  EXPECT_THAT(session.screen(), has_trade);
  session.press("p");
  session.leave_and_expect_a_clean_end();
  EXPECT_THAT(printed_lines(), Contains(has_trade));
}

TEST_F(AccountManagerInATerminal, ClosingItDuringAYearsDeletionLeavesASoundFile) {
  Ledger before;
  // Only numbers that end in 9 belong to 2025, so 500 of the 5000 strategies stay and 4500 are
  // deleted.
  for (int number = 1000; number < 6000; ++number) {
    add_strategy(before, number, 4, number % 10 == 9 ? 2025 : 2024);
  }
  const Ledger kept = without_year(before, 2024);
  ASSERT_EQ(portfolio::store_account(kLedgerSlot, {.code = "BIG"}), Result::Ok);

  // The deletion may be over before a busy machine has closed the terminal.
  Ledger left = kept;
  // A result equal to kept means that the deletion had finished before the hang-up, so the ledger
  // is written anew and the attempt repeated.
  for (int attempt = 0; attempt < 10 && left == kept; ++attempt) {
    write_ledger("BIG", before);
    const std::string data = files.read("ACCOUNTS/CLSBIG.DAT");
    TmuxSession session = start();
    session.type("big\r\ny\r\ry");
    session.wait_until("the first deletion",
                       [&] { return files.read("ACCOUNTS/CLSBIG.DAT") != data; });
    session.hang_up();
    left = read_ledger("BIG");
  }
  // This also guarantees that the search below finds a record, so that cut may be dereferenced.
  ASSERT_GT(left.size(), kept.size());

  // What is left of the year starts with a whole transaction, and is complete from there on.
  const auto cut =
      std::ranges::find_if(left, [&](const auto& record) { return !kept.contains(record.first); });
  EXPECT_TRUE(cut->first.ends_with('*')) << cut->first;
  Ledger expected = kept;
  // Deletion goes from the lowest key up, so all records from the cut onwards must still be there,
  // besides those of the other year.
  expected.insert(before.find(cut->first), before.end());
  EXPECT_TRUE(left == expected);

  TmuxSession session = start();
  // The same request, made again, has to finish what was interrupted.
  session.type("big\r\ny\r\ry");
  session.wait_until_idle();
  EXPECT_TRUE(read_ledger("BIG") == kept);
}

}  // namespace
}  // namespace orv::test
