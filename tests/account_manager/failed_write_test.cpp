/*
 * Repeats one piece of work on an account file while the disk fails at its first write, then at
 * its second, and so on until a round meets no failure. Each parametrised test hands the fixture a
 * function that prepares the work and a check on what a failure left behind. The shared starting
 * ledger is what those checks compare against, and the message boxes counted by the key handler
 * decide when the rounds end. The later tests meet the same trouble through the account screen,
 * where the fault is one step among the typed keys.
 */
#include <algorithm>

#include "account_manager/account_test.h"
#include "account_manager/transaction.h"
#include "account_manager/year_removal.h"

namespace orv::test {
namespace {

using namespace account_manager;
using namespace portfolio;

// OneWrite lets the writes after the failing one succeed, so there is room to undo. DiskStaysFull
// lasts until mend_disk, so undoing may fail too and the checks have to allow more.
enum class Fault { OneWrite, DiskStaysFull };

class FailedWrite : public AccountTest, public testing::WithParamInterface<Fault> {
 protected:
  using Work = std::function<Result(OpenAccount&)>;

  // Transaction 1000 is a single, 1001 has three legs and 1003 has two, each strategy with an
  // underlying as well. Singles sold in 2025 fill the ledger up to 44 records.
  FailedWrite() {
    before = singles(1);
    add_strategy(before, 1001, 3);
    add_single(before, stock_trade(1002, 2025));
    add_strategy(before, 1003, 2);
    // Enough for a strategy's keys to split the index.
    for (int number = 1004; before.size() < 44; ++number) {
      add_single(before, stock_trade(number, 2025));
    }
    write_ledger("MAIN", before);
    // Runs whenever the work waits for a key, since nothing is scripted here. It counts the box if
    // it is about disk space and dismisses it with Space; without an answer the work could not go
    // on.
    terminal().unscripted_key = [this] {
      boxes += screen_text().find("out of disk space") != std::string::npos;
      return Key::Space;
    };
  }

  // Runs the work on the same file again and again, with the fault one write later each time, and
  // expects a box for each failure and none otherwise. `check` sees what each failure left; after
  // that the same work must succeed. Gives the result.
  Ledger check_each_failing_write(const std::function<Work(OpenAccount&)>& prepare,
                                  const std::function<void(const Ledger&)>& check) {
    const std::string data = files.read("ACCOUNTS/CLSMAIN.DAT");
    const std::string index = files.read("ACCOUNTS/CLSMAIN.IDX");
    std::vector<Ledger> outcomes;
    // The first condition forces a first round while boxes is still 0. If the work makes three
    // writes and each failure is reported, rounds 1 to 3 fail and round 4 ends the loop.
    for (int write = 1; outcomes.empty() || boxes > 0; ++write) {
      SCOPED_TRACE("write " + std::to_string(write));
      // Data and index go back together and before the file is opened, so every round starts from
      // the same matching pair.
      files.write("ACCOUNTS/CLSMAIN.DAT", data);
      files.write("ACCOUNTS/CLSMAIN.IDX", index);
      OpenAccount open = open_account_position_file(0, "MAIN").value();
      // Preparation comes before the fault is set, so reading or creating the entry cannot use up
      // the failure meant for the work.
      const Work work = prepare(open);

      boxes = 0;
      GetParam() == Fault::OneWrite ? fail_one_write(write) : fill_disk_at_write(write);
      const Result result = work(open);
      // The work must fail exactly when the failing write was reached. A write error that was
      // swallowed would show here as a success.
      EXPECT_EQ(failed(result), disk().writes >= disk().first_failing_write);
      EXPECT_EQ(failed(result), boxes > 0);
      // The disk has to work again before the retry, which uses the same open account and so also
      // proves that the failure left it usable.
      mend_disk();
      if (failed(result)) {
        check(read_ledger("MAIN"));
        EXPECT_EQ(work(open), Result::Ok);
      }
      outcomes.push_back(read_ledger("MAIN"));
    }
    // One outcome would mean that the very first round passed and no failure was ever tried.
    EXPECT_GT(outcomes.size(), 1);
    // True when every round ended with the same ledger, whether directly or after a retry. It is
    // left to the caller to judge, because the year deletion accepts a difference.
    outcomes_agree = std::ranges::count(outcomes, outcomes.back()) == std::ssize(outcomes);
    return outcomes.back();
  }

  // Stores the changed transaction through a fault at each write, and expects each failure to have
  // left the other transactions as they were and this one whole. Gives the roles of the keys under
  // the transaction's number once it is stored.
  std::string roles_after_checked_store(int number,
                                        const std::function<void(Transaction&)>& change) {
    std::string prefix;
    const auto prepare = [&](OpenAccount& open) -> Work {
      Transaction entry =
          (number == 0 ? new_transaction(open.file) : read_transaction(open.file, number)).value();
      // Set in every round before the check below can run. A new transaction has no number until
      // this point, which is why the check holds the prefix by reference.
      prefix = std::to_string(entry.key.number());
      change(entry);
      // Both attempts in a round use this one captured copy, so the retry starts from whatever the
      // failed store made of the entry.
      return [entry](OpenAccount& account) mutable { return store_transaction(account, entry); };
    };
    const Ledger after = check_each_failing_write(prepare, [&](const Ledger& left) {
      // With a single failed write the store must undo everything, down to the bytes.
      if (GetParam() == Fault::OneWrite) {
        EXPECT_EQ(left, before);
      }
      EXPECT_EQ(others(left, prefix), others(before, prefix));
      // An existing transaction must survive as a single or a strategy. A new one may be missing
      // altogether.
      EXPECT_TRUE(number == 0 || left.contains(prefix + ' ') || left.contains(prefix + '*'));
      // A strategy's heading may stand only with both legs that old and new versions share, and
      // its underlying may neither vanish nor appear.
      if (left.contains(prefix + '*')) {
        EXPECT_TRUE(left.contains(prefix + 'A') && left.contains(prefix + 'B'));
        EXPECT_EQ(left.contains(prefix + 'U'), before.contains(prefix + 'U'));
      }
    });
    EXPECT_TRUE(outcomes_agree);

    std::string roles;
    for (const std::string& key : keys_of(after)) {
      if (key.starts_with(prefix)) roles += key.back();
    }
    return roles;
  }

  // Comparing by prefix is enough because the numbers here all have four digits, so none begins
  // another.
  static Ledger others(Ledger ledger, const std::string& number) {
    std::erase_if(ledger, [&](const auto& record) { return record.first.starts_with(number); });
    return ledger;
  }

  // The sale year 2023 makes the record differ from the stored 1000, which was sold in 2024. Legs
  // already read are left in the entry, so the store must go by the role.
  static void make_single(Transaction& entry) {
    entry.key = entry.key.with_role(Role::Single);
    entry.position = stock_trade(entry.key.number(), 2023);
  }

  // Two legs replace whatever was there: 1001 loses its third, while its underlying is not touched
  // and must still be on file.
  static void make_strategy(Transaction& entry) {
    entry.key = entry.key.with_role(Role::Strategy);
    entry.position.kind = TradeKind::Strategy;
    entry.parts.legs = {stock_trade(0), stock_trade(0)};
  }

  Ledger before;
  int boxes = 0;
  bool outcomes_agree = false;
};

TEST_P(FailedWrite, NewSingle) {
  EXPECT_EQ(roles_after_checked_store(0, make_single), " ");
}

TEST_P(FailedWrite, ChangedSingle) {
  EXPECT_EQ(roles_after_checked_store(1000, make_single), " ");
}

TEST_P(FailedWrite, NewStrategy) {
  EXPECT_EQ(roles_after_checked_store(0, make_strategy), "*AB");
}

TEST_P(FailedWrite, StrategyLosingALeg) {
  EXPECT_EQ(roles_after_checked_store(1001, make_strategy), "*ABU");
}

TEST_P(FailedWrite, SingleBecomingAStrategy) {
  EXPECT_EQ(roles_after_checked_store(1000, make_strategy), "*AB");
}

TEST_P(FailedWrite, StrategyBecomingASingle) {
  EXPECT_EQ(roles_after_checked_store(1001, make_single), " ");
}

TEST_P(FailedWrite, YearDeletion) {
  const Ledger kept = without_year(before, 2024);
  const auto prepare = [](OpenAccount&) -> Work {
    return [](OpenAccount& open) { return remove_closed_for_year("MAIN", open, 2024); };
  };
  const Ledger after = check_each_failing_write(prepare, [&](const Ledger& left) {
    EXPECT_EQ(without_year(left, 2024), kept);
    // What is left must be a subset of the old ledger with unchanged bytes. The comparison relies
    // on both ledgers being sorted by key.
    EXPECT_TRUE(std::ranges::includes(before, left));
    for (const auto& [key, bytes] : before) {
      // A strategy's heading has to go before its parts: 1001A may be missing only if 1001* is
      // missing too.
      EXPECT_TRUE(left.contains(key) || !left.contains(key.substr(0, 4) + '*')) << key;
    }
  });
  EXPECT_EQ(after, kept);
  // A disk that stays full can leave the parts of a strategy that has gone.
  EXPECT_TRUE(outcomes_agree || GetParam() == Fault::DiskStaysFull);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedWrite,
                         testing::Values(Fault::OneWrite, Fault::DiskStaysFull),
                         [](const auto& test) {
                           return test.param == Fault::OneWrite ? "OneWrite" : "DiskStaysFull";
                         });

class FailureOnScreen : public AccountTest {
 protected:
  // Takes effect when the script reaches it, so everything typed earlier still finds a working
  // disk.
  const Action fail_next_write = [this] { fail_one_write(1); };
};

TEST_F(FailureOnScreen, AnEntryStaysOnTheFormAndIsStoredOnce) {
  in_account("\r\r\rbsacme\r10\r12\r100\r7.5", fail_next_write, "\r", sees("out of disk space"),
             " ", sees("The transaction was not stored."), sees_whole_list(""),
             form_shows("1000 12/31/25 12/31/25 B S ACME          10.00       12.00    100   7.50"),
             "\r", sees_whole_list("1000"));
  EXPECT_THAT(stored_keys(), ElementsAre("1000 "));
  // 100 shares at 10.00 plus the typed fees of 7.50.
  EXPECT_EQ(stored("1000 ").cost, 1007.5);
}

TEST_F(FailureOnScreen, ATransactionThatWasNotDeletedStaysListed) {
  Ledger ledger = singles(1);
  add_strategy(ledger, 1001, 1);
  write_ledger("MAIN", ledger);
  in_account("1001", fail_next_write, Key::CtrlBackspace, sees("out of disk space"), " ",
             sees("The transaction was not deleted."), sees_whole_list("1000 1001 LEGA UNDER"),
             Key::Escape);
  EXPECT_EQ(read_ledger("MAIN"), ledger);
}

TEST_F(FailureOnScreen, ARecordThatCannotBeReadIsNeverTakenForAbsent) {
  write_ledger("MAIN", singles(2));
  // Emptying the data file while the form is open makes the stored record unreadable although the
  // index still lists it. Storing must then stop, and looking up a number must return to the
  // prompt, without writing anything.
  const Action lose_the_records = [this] { files.write("ACCOUNTS/CLSMAIN.DAT", ""); };
  const Action shows_error = sees("A file read error");
  in_account("1001", enters(8), lose_the_records, "\r", shows_error, " ", shows_error, " ",
             sees("The transaction was not stored."), Key::Escape,   //
             "1001", shows_error, " ", sees("Transaction number:"),  //
             "\r", shows_error, " ", sees("Transaction number:"));
  EXPECT_EQ(files.read("ACCOUNTS/CLSMAIN.DAT"), "");
}

TEST_F(FailureOnScreen, WhatAFullDiskLeftBehindCanBeClearedAway) {
  Ledger ledger = singles(14);
  for (const int number : {1013, 1014, 1015}) add_strategy(ledger, number, 1);
  // Leaves 1014 and 1015 with a leg and an underlying but no heading, while 1013 exists both as a
  // single and as a strategy.
  ledger.erase("1014*");
  ledger.erase("1015*");
  write_ledger("MAIN", ledger);

  // Deleting 1014 clears its parts, and storing 1015 gives it a heading again: three keys into the
  // legs, six through the stock leg and four on to the store. Storing 1013 as a single removes its
  // strategy records, so 14 singles and the three records of 1015 remain.
  in_account("1014", sees_whole_list("LEGA UNDER LEGA UNDER"), Key::CtrlBackspace,  //
             "1015", enters(3 + 6 + 4), "1013", enters(9), Key::Up,
             sees_whole_list("1012 1013 1015 LEGA UNDER"));
  EXPECT_EQ(stored_keys().size(), 14 + 3);
  EXPECT_EQ(stored("1015*").entry_price, 1000);
}

}  // namespace
}  // namespace orv::test
