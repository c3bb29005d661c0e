/*
 * Exercises the account list and the position files that belong to its accounts, on a disk that
 * can be made to fail. An account has to be stored in the list before its position file will open;
 * positions are then stored, walked, read and deleted by a key of four digits and a role
 * character. A strategy is spread over several records that share a number, so many checks concern
 * what happens to the group as a whole, also when a write fails halfway.
 */
#include "portfolio/position_file.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace portfolio;
using namespace std::string_literals;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

const PositionKey kSpread{1234, Role::Strategy};

class PositionFiles : public MachineTest {
 protected:
  PositionFiles() {
    files.make_directory("ACCOUNTS");
    parameters().paths.account = "ACCOUNTS\\";
  }

  // Storing the account comes first because an unlisted code does not open. Calling this again
  // with the same code reopens the existing file, which the failure test relies on.
  KeyedFile open_new_account(const std::string& code = "JOINT") {
    EXPECT_EQ(store_account(0, {.code = code}), Result::Ok);
    return std::move(open_account_position_file(0, code).value().file);
  }

  // The key doubles as the ticker, so a record that is read back tells which key it was stored
  // under.
  static void store(KeyedFile& file, std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) {
      ASSERT_EQ(position_store(file, PositionKey{key}, {.ticker = key}), Result::Ok);
    }
  }

  static std::vector<std::string> keys_in(KeyedFile& file) {
    std::vector<std::string> keys;
    FoundPosition step = position_first(file);
    for (; step.found(); step = position_next(file)) keys.push_back(step.key.text());
    // The walk stops at the end and on a read error alike; this tells the two apart, so a short
    // list cannot pass for a complete one.
    EXPECT_EQ(step.failure(), Result::Ok);
    return keys;
  }
};

TEST_F(PositionFiles, AccountsAreStoredAsTextFields) {
  ASSERT_EQ(
      store_account(0, {"SMITH", "J. Smith", "Broker", {0.9, 0.5, 0.2}, "STD", 0.15, 12.5, 0.07}),
      Result::Ok);
  ASSERT_EQ(store_account(0, {.code = "AB"}), Result::Ok);
  EXPECT_EQ(store_account(0, {.code = "TOOLONG"}), Result::Failed);
  // Text fields are padded with NULs and have no separator: 5 bytes of code, then 25 each for name
  // and broker. Fractions are kept as digits in hundredths, so 0.9 is 090 and 0.15 is 15. The
  // literals are split after \0 because a digit that follows would be read as part of the octal
  // escape.
  EXPECT_EQ(files.read("ACCOUNTS/ACCLIST.DAT").substr(0, 80),
            "SMITHJ. Smith" + std::string(17, '\0') + "Broker" + std::string(19, '\0') +
                "090050020STD\0\0"s + "1512.50\0\0"s + "07");

  const AccountList list = read_account_list(0);
  ASSERT_EQ(list.result, Result::Ok);
  ASSERT_EQ(list.accounts.size(), 2);
  // AB was stored second but is listed first, as the list comes back in order of code.
  EXPECT_EQ(list.accounts[0].code, "AB");
  const AccountRecord& smith = list.accounts[1];
  EXPECT_THAT((std::array{smith.code, smith.name, smith.broker, smith.schedule_code}),
              ElementsAre("SMITH", "J. Smith", "Broker", "STD"));
  const auto [first_stop, share_kept, trails_after] = smith.stop_factors;
  EXPECT_THAT((std::array{first_stop, share_kept, trails_after, smith.discount, smith.other_amount,
                          smith.other_fraction}),
              testing::Pointwise(testing::DoubleEq(), {0.9, 0.5, 0.2, 0.15, 12.5, 0.07}));
}

TEST_F(PositionFiles, OnlyAListedAccountWithAPlainCodeOpens) {
  // With this directory in place, a code of A\B pasted into a path would succeed in creating
  // CLSA\B.DAT, so the refusal must come from the check of the code.
  files.make_directory("ACCOUNTS/CLSA");
  for (const std::string code : {"AB", "A\\B"}) {
    ASSERT_EQ(store_account(0, {.code = code}), Result::Ok);
  }
  EXPECT_FALSE(open_account_position_file(0, ""));
  EXPECT_FALSE(open_account_position_file(0, "NONE"));
  EXPECT_FALSE(open_account_position_file(0, "A\\B"));
  EXPECT_FALSE(files.has("ACCOUNTS/CLSA/B.DAT"));

  EXPECT_TRUE(open_account_position_file(0, "AB", Positions::Open));
  EXPECT_TRUE(files.has("ACCOUNTS/PFTAB.DAT"));
  EXPECT_FALSE(files.has("ACCOUNTS/CLSAB.DAT"));
  EXPECT_TRUE(open_account_position_file(0, "AB"));
  EXPECT_TRUE(files.has("ACCOUNTS/CLSAB.DAT"));
}

TEST_F(PositionFiles, AreWalkedInKeyOrder) {
  KeyedFile file = open_new_account();
  EXPECT_FALSE(position_last(file).found());
  store(file, {"1001 ", "1000U", "1000A", "1000*", "1000 "});
  // 10000 does not fit the four digits of a key.
  EXPECT_EQ(position_store(file, {10000, Role::Single}, {}), Result::Failed);

  // Roles sort by character code within a number: blank, asterisk, then letters.
  EXPECT_THAT(keys_in(file), ElementsAre("1000 ", "1000*", "1000A", "1000U", "1001 "));
  EXPECT_EQ(position_last(file).position.ticker, "1001 ");
  EXPECT_EQ(position_previous(file).position.ticker, "1000U");
  EXPECT_EQ(position_get(file, {1000, Role::LegA}).position.ticker, "1000A");
  EXPECT_EQ(position_get(file, {1000, Role::LegB}).status, Result::Missing);
  EXPECT_EQ(position_close(file), Result::Ok);
}

TEST_F(PositionFiles, StrategyPartsAreStoredReadAndDeletedTogether) {
  KeyedFile file = open_new_account();
  store(file, {"1233 ", "1234*", "1234C", "1235*", "1235A"});
  // Just two legs and the underlying are filled in. The stored 1234C must survive, since a part
  // without a ticker is skipped and not erased, and the missing LegD reads back as an empty
  // record.
  const StrategyParts parts{.legs = {{{.ticker = "ONE"}, {.ticker = "TWO"}}},
                            .underlying = {.ticker = "UNDER"}};
  ASSERT_EQ(store_strategy_legs(file, kSpread, parts), Result::Ok);

  const StrategyParts read = read_strategy_legs(file, kSpread).value();
  std::vector<std::string> tickers;
  for (const Role role : kPartRoles) tickers.push_back(read[role].ticker);
  EXPECT_THAT(tickers, ElementsAre("ONE", "TWO", "1234C", "", "UNDER"));

  // No record 1235 with a blank role exists, yet the delete succeeds, and it must leave the
  // strategy of that number alone.
  EXPECT_EQ(position_delete(file, {1235, Role::Single}), Result::Ok);
  EXPECT_EQ(position_delete(file, kSpread), Result::Ok);
  EXPECT_THAT(keys_in(file), ElementsAre("1233 ", "1235*", "1235A"));
}

TEST_F(PositionFiles, AFailedDeleteNeverLeavesAStrategyShortOfLegs) {
  terminal().unscripted_key = [] { return Key::Enter; };
  Result result = Result::Failed;
  int write = 0;
  // Each round uses a fresh account and fails the next write in turn, until a delete needs fewer
  // writes than the one set to fail and succeeds.
  while (failed(result)) {
    KeyedFile file = open_new_account(std::to_string(++write));
    store(file, {"1234*", "1234A", "1234B"});
    fail_one_write(write);
    result = position_delete(file, kSpread);
    mend_disk();

    const std::vector<std::string> left = keys_in(file);
    if (!failed(result)) {
      EXPECT_THAT(left, ElementsAre());
    }
    // Either nothing was lost or the strategy record itself is gone. Legs without a strategy are
    // tolerated, a strategy with missing legs is not.
    EXPECT_THAT(left, AnyOf(ElementsAre("1234*", "1234A", "1234B"), Not(Contains("1234*"))));
  }
  // Shows that the first three writes were each made to fail, so the loop did not end early.
  EXPECT_GT(write, 3);
}

TEST_F(PositionFiles, FailuresAreToldFromSuccessAndFromTheEnd) {
  terminal().unscripted_key = [] { return Key::Enter; };
  KeyedFile file = open_new_account();
  store(file, {"1000 ", "1234*", "1234A"});
  fill_disk_at_write(1);
  EXPECT_EQ(position_store(file, {1001, Role::Single}, {}), Result::DiskFull);
  EXPECT_EQ(store_strategy_legs(file, kSpread, {.underlying = {.ticker = "X"}}), Result::DiskFull);
  mend_disk();
  ASSERT_EQ(position_close(file), Result::Ok);

  // A record takes 108 bytes, so the first stays whole and the others are cut off while their keys
  // remain. Reading on must then report a failure and not the end of the file.
  files.write("ACCOUNTS/CLSJOINT.DAT", files.read("ACCOUNTS/CLSJOINT.DAT").substr(0, 108));
  file = open_new_account();
  EXPECT_TRUE(position_first(file).found());
  EXPECT_TRUE(failed(position_next(file)));
  EXPECT_FALSE(read_strategy_legs(file, kSpread));

  files.write("ACCOUNTS/ACCLIST.DAT", "cut short");
  const AccountList list = read_account_list(1);
  // The list could be opened but not read, and callers can tell these apart.
  EXPECT_TRUE(list.opened);
  EXPECT_TRUE(failed(list.result));
}

}  // namespace
}  // namespace orv::test
