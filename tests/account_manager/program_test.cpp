/*
 * Runs the account manager from its arguments to its end, then walks through its forms with
 * scripted keys. The tests cover the hand-over to the menu program, the help for each field, a
 * long run of random keys and the deletion of an underlying. Scripts are queued before the program
 * starts, so each must foresee every prompt and box on its way.
 */
#include "account_manager/program.h"

#include <random>

#include "account_manager/account_test.h"
#include "account_manager/transaction.h"
#include "sample/help_texts.h"

namespace orv::test {
namespace {

using namespace account_manager;

class AccountManager : public AccountTest {
 protected:
  // Puts the menu program's file in place before each run, and gives back how the run ended,
  // including the command line it started next.
  Ending run(const std::vector<std::string_view>& arguments) {
    files.write("ORV.EXE", "");
    restart();
    return run_to_end([&] { account_manager_main(arguments); });
  }
};

TEST_F(AccountManager, RunsItsOwnCodeOnlyAndReturnsToTheMenu) {
  // 868 is not a code handled here, so no key is needed and control goes straight back with the
  // same code.
  EXPECT_EQ(run({"T", "868"}).started, "ORV.EXE T 868 0");

  EXPECT_EQ(run({"X", "1104"}).started, "");
  EXPECT_EQ(terminal().output, "Please type CORV <CR> to Start VEK Orvandis\n");

  // The second account does not exist, and the 40 spaces show that the name of the first one has
  // been wiped. Of the argument "Test" only the T is passed on.
  script(Key::F1, sees_message(help::kAccountCode), " ", "main\r", sees("Our Savings"), Key::Escape,
         "none\r", sees({1, 1}, "account MAIN" + std::string(40, ' ')), Key::Escape);
  EXPECT_EQ(run({"Test", "1104"}).started, "ORV.EXE T 1104 0");
}

TEST_F(AccountManager, EveryFieldHasItsHelp) {
  ASSERT_EQ(sample::write_help_files(), Result::Ok);
  // Opens the help of the current field, closes it, and types what leads to the next field. The
  // calls below therefore have to stay in the order of the forms.
  const auto helps = [&](std::string title, std::string_view keys_to_go_on) {
    script(Key::F1, sees("     " + title), sees("Press any key"), " ", keys_to_go_on);
  };
  helps("Account Code", "main\r");
  helps("Transaction Number", "\r");
  helps("Date Acquired", "\r");
  helps("Date Sold", "\r");
  helps("Transaction", "b");
  helps("Issue", "e");
  helps("Ticker Symbol", "x\r");
  // An unknown option brings up a box that has to be dismissed before the next field can be
  // reached.
  script(sees("Option Not Found"), " ");
  helps("Units Per Contract", "\r");
  helps("Entry Price", "1\r");
  helps("Closing Price", "\r");
  helps("Quantity", "1\r");
  helps("Fees and Commissions", "\r\r\r\rp");
  helps("Transaction of a Leg", "b");
  helps("Issue of a Leg", "e");
  helps("Ticker Symbol of a Leg", "x\r");
  helps("Quantity of a Leg", "1\r");
  helps("Entry Price of a Leg", "1\r");
  helps("Closing Price of a Leg", "\r");
  helps("Units Per Contract", "\r\r");
  helps("Strategy Type", "\33\n");
  helps("Deleting One Year", "y");
  helps("Year to Delete", "\r");
  helps("Account to Delete From", "none\r");
  script(sees("Account Not Found"), " \33\33\33");
  run({"T", "1104"});
}

TEST_F(AccountManager, RandomKeysLeaveOnlyWholeTransactions) {
  using enum Key;
  // Repeated entries are drawn more often. Enter and p come up twice so that forms get finished
  // and strategies get begun.
  const std::vector<std::string_view> texts{"\r",
                                            "\r",
                                            "\r\r\r",
                                            "\r\r\r\r\r\r",
                                            "1000",
                                            "1003",
                                            "1",
                                            "25",
                                            ".",
                                            " ",
                                            "/",
                                            "-",
                                            "b",
                                            "s",
                                            "p",
                                            "p",
                                            "e",
                                            "+",
                                            "bsx\r1\r2\r3\r"};
  const std::vector keys{Up,       Down,    Down,   Left,      Left,  Right,
                         PageDown, CtrlEnd, Delete, Backspace, CtrlD, CtrlBackspace};
  write_ledger("MAIN", singles(14));
  // A fixed seed gives the same keys on each run, so a failure can be repeated.
  std::mt19937 random{5};
  script("MAIN\r");
  for (int step = 0; step < 20000; ++step) {
    script(texts[random() % texts.size()]);
    if (random() % 3 == 0) script(keys[random() % keys.size()]);
  }
  // Once the script runs out, Escape answers every prompt and leads out of the screen.
  terminal().unscripted_key = [] { return Escape; };
  run_account_screen();

  const Ledger ledger = read_ledger("MAIN");
  int strategies = 0;
  for (const auto& [key, bytes] : ledger) {
    const auto has = [&](int role) { return ledger.contains(key.substr(0, 4) + char(role)); };
    strategies += key[4] == '*';
    // A heading needs its first leg and no single under the same number. A needs the heading, B
    // needs A, C needs B, so legs have no gaps. An underlying would fail this check, but the run
    // starts with singles only.
    if (key[4] == '*') {
      EXPECT_TRUE(has('A') && !has(' ')) << key;
    } else if (key[4] != ' ') {
      EXPECT_TRUE(has(key[4] == 'A' ? '*' : key[4] - 1)) << key;
    }
  }
  // Without a single strategy the checks above would have proved little.
  EXPECT_GT(strategies, 0);
}

TEST_F(AccountManager, AnUnderlyingCanBeDeletedOnItsOwn) {
  Ledger ledger;
  add_strategy(ledger, 1000, 1);
  write_ledger("MAIN", ledger);
  portfolio::PositionRecord underlying = stored("1000U");
  auto open = portfolio::open_account_position_file(0, "MAIN");
  // The record in memory is cleared along with the one on file, while the heading and the leg
  // stay.
  EXPECT_EQ(delete_underlying_record(open->file, underlying), Result::Ok);
  EXPECT_EQ(underlying.ticker, "");
  EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A"));
}

}  // namespace
}  // namespace orv::test
