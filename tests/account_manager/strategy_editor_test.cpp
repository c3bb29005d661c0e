/*
 * Enters, changes and deletes strategies on the form and compares the legs on screen with the
 * records stored. A strategy is a heading, lettered legs and perhaps an underlying, and its totals
 * are worked out from the legs. Most tests store a strategy first, call it up by number and count
 * Enter keys to get through the fields, so a new field would shift the keys of nearly every
 * script.
 */
#include "account_manager/account_test.h"

namespace orv::test {
namespace {

using namespace portfolio;

// Calls up transaction 1000 and goes on to its first leg.
constexpr std::string_view kIntoTheLegs = "1000\r\r\r";
// From an empty leg: the type, the ticker and the fees.
constexpr std::string_view kOnToTheStore = "\r\r\r\r";
// One Enter for each field of a filled stock leg, leaving its values as they are.
constexpr std::string_view kThroughAStockLeg = "\r\r\r\r\r\r";

class Strategies : public AccountTest {
 protected:
  // Replaces the account's ledger with transaction 1000 alone, and returns it so that a test can
  // compare the records afterwards.
  static Ledger store_strategy(int legs) {
    Ledger ledger;
    add_strategy(ledger, 1000, legs);
    write_ledger("MAIN", ledger);
    return ledger;
  }

  // Legs count from 1, so the first is on row 4. The default argument is evaluated at the call,
  // which makes a failure point to the test's own line.
  static Action leg_shows(int leg, std::string text,
                          std::source_location where = std::source_location::current()) {
    return sees({3 + leg, 18}, std::move(text), where);
  }
};

TEST_F(Strategies, ASpreadIsEnteredChangedAndDeleted) {
  // The first leg costs 2 x 3 x 100 = 600 and the second brings in 2 x 1 x 50 = 100, so the entry
  // is 500. Closing gives 900, and 900 - 500 - 7 in fees leaves the gain of 393.
  in_account(
      "\r010225063025p", sees({12, 14}, "Strategy Type: SPREAD    -> User Defined Spread"),
      sees({2, 18}, "t i ticker   qty   eprice     cprice     u/c"), "\r", "beacmab\r2\r3\r4 1/2",
      "\r", "seacmac\r2\r1\r\r50\r", leg_shows(1, "B E ACMAB    2     3          4 1/2      100"),
      leg_shows(2, "S E ACMAC    2     1          0           50"), "\r ",
      sees({12, 29}, "BLSPRD    -> Bull Spread       "), "\r\r",
      form_shows("1000 01/02/25 06/30/25 P P BLSPRD       500.00      900.00      1   7.00"), "\r",
      lists(1, "1000 P P BLSPRD       1 01/02/25 06/30/25    900.00     500.00       393.00"),
      lists(2, "     B E ACMAB        2                      900.00     600.00             "),
      lists(3, "     S E ACMAC        2                        0.00     100.00             "));
  EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A", "1000B"));
  EXPECT_EQ(stored("1000B").number, 1000);
  EXPECT_EQ(stored("1000B").date_acquired, date_to_day_number(2, 1, 2025));
  EXPECT_FLOAT_EQ(stored("1000B").fees, 1);

  // The commission follows a quantity even when the rest of its line is skipped.
  in_account(kIntoTheLegs, "\r\r\r4\r", Key::Down, Key::Down, kOnToTheStore);
  EXPECT_EQ(stored("1000*").fees, 13);
  EXPECT_EQ(stored("1000*").gain, 1800 - 1100 - 13);

  in_account("1000", Key::CtrlBackspace, sees_whole_list(""));
  EXPECT_THAT(stored_keys(), IsEmpty());
}

TEST_F(Strategies, FourLegsLeadToTheTypeAndStocksHaveNoUnitsToType) {
  in_account("\r\r\rp", "hsa\r100\r10\r11\r", "bmb\r1\r1\r1\r", "ssc\r10\r5\r4\r", "bsd\r1\r2\r3\r",
             sees("Toggle space bar"), Key::Down, "\r\r");
  EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A", "1000B", "1000C", "1000D"));
  // Bought legs add and the sold one subtracts: 100 x 10, 1 x 1, 10 x 5 and 1 x 2.
  EXPECT_EQ(stored("1000*").entry_price, 1000 + 1 - 50 + 2);
  EXPECT_DOUBLE_EQ(stored("1000*").fees, 10.52);
}

TEST_F(Strategies, TypedFeesSurviveWhileTheLegsStayTheSame) {
  store_strategy(1);
  // The second pass changes no leg, so it must not work out the fees anew and lose the 55.
  in_account(kIntoTheLegs, kThroughAStockLeg, "\r\r\r55\r",  //
             kIntoTheLegs, kThroughAStockLeg, kOnToTheStore);
  EXPECT_EQ(stored("1000*").fees, 55);
  EXPECT_EQ(stored("1000A").fees, 20);
}

TEST_F(Strategies, ADeletedLegStaysDeletedAndTheUnderlyingStays) {
  const Ledger before = store_strategy(3);
  // LEGC moves up at once and is stored as 1000B, and no 1000C may remain. Two legs of 1000 with
  // fees of 20 each give the cost of 2040.
  in_account(kIntoTheLegs, Key::Down, Key::CtrlBackspace, leg_shows(2, "B S LEGC"),
             leg_shows(3, "        "), Key::Up, Key::Left, "\r\r", Key::Down, Key::Down,
             kOnToTheStore, sees_whole_list("1000 LEGA LEGC UNDER"));
  EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A", "1000B", "1000U"));
  EXPECT_EQ(read_ledger("MAIN").at("1000U"), before.at("1000U"));
  EXPECT_EQ(stored("1000*").cost, 2040);
}

TEST_F(Strategies, NothingOfADroppedEntryCarriesOver) {
  Ledger expected = store_strategy(2);
  // The leg is deleted on the form only, and Escape drops that change. The new entry must then
  // start with no leg and the default type, while 1000 keeps every byte.
  in_account(kIntoTheLegs, Key::CtrlBackspace, Key::Escape,  //
             "\r\r\rp", leg_shows(1, "        "), sees({12, 29}, "SPREAD"), "bsnew\r1\r1\r1\r",
             kOnToTheStore, sees_whole_list("1000 LEGA LEGB UNDER 1001 NEW"));
  Ledger after = read_ledger("MAIN");
  EXPECT_EQ(after.erase("1001*") + after.erase("1001A"), 2);
  EXPECT_EQ(after, expected);
}

TEST_F(Strategies, ChangingTheKindRemovesTheOldRecords) {
  store_strategy(2);
  in_account("1000\r\rb", "\r", sees("Issue :"), "sacme\r10\r12\r100\r\r", sees_whole_list("1000"));
  EXPECT_THAT(stored_keys(), ElementsAre("1000 "));
  EXPECT_EQ(stored("1000 ").cost, 1020);

  // The old ticker ACME is carried into the type field and shows there as a type of the user's
  // own.
  in_account("1000\r\rp", sees({12, 29}, "ACME      -> User Defined "), "bsleg\r1\r5\r6\r",
             kOnToTheStore, sees_whole_list("1000 LEG"));
  EXPECT_THAT(stored_keys(), ElementsAre("1000*", "1000A"));
}

TEST_F(Strategies, AGlanceAtTheEmptyBoxCostsASingleTradeNothing) {
  write_ledger("MAIN", singles(1));
  // Looking into the box and going back must leave the trade's numbers alone: 100 shares from 10
  // to 12 with fees of 20 still gain 180.
  in_account("1000\r\rp", Key::Left, "\rbs", enters(5));
  EXPECT_EQ(stored("1000 ").quantity, 100);
  EXPECT_EQ(stored("1000 ").gain, 180);
}

TEST_F(Strategies, OnlyWholeLegsAreStoredAndWithoutGaps) {
  store_strategy(2);
  // Deleting the first character makes the second leg incomplete, and it cannot be left until s is
  // typed. LAST is entered in the fourth place but stored as the third leg.
  in_account(kIntoTheLegs, Key::Down, Key::Delete, "\r\r", sees("Complete this leg"), "s",
             Key::Down, "\r", Key::Up,  // An empty third leg leads to the fourth.
             "bslast\r1\r1\r1\r", "\r\r\r", sees_whole_list("1000 LEGA LEGB LAST UNDER"));
  EXPECT_EQ(stored("1000C").ticker, "LAST");

  // With every leg deleted, Enter stays at the first leg's prompt, so a strategy without legs is
  // not stored.
  in_account(kIntoTheLegs, Key::Down, Key::CtrlBackspace, Key::CtrlBackspace, Key::Up, "\r",
             Key::CtrlBackspace, "\r", sees("(B)uy, (S)ell or"), Key::Escape);
}

TEST_F(Strategies, ATextThatWasNotTakenIsNotLeftOnShow) {
  store_strategy(2);
  // The 7 is typed but not confirmed, so moving away brings back the stored quantity of 100.
  in_account(kIntoTheLegs, "\r\r\r7", Key::Down, leg_shows(1, "B S LEGA     100 "), Key::Escape);
}

TEST_F(Strategies, TheSpaceBarGoesRoundTheTypesAndTheUsersOwn) {
  store_strategy(1);
  // The sixteenth space goes from the last type back to SPREAD. Once MINE has been typed it joins
  // the round, and 18 spaces lead back to it before the store.
  in_account(kIntoTheLegs, Key::Down, "\r", std::string(15, ' '), sees("COVCWR    -> Covered Call"),
             " ", sees({12, 29}, "SPREAD"), "\rmine", Key::Home, Key::Left,
             sees("MINE      -> User Defined"), Key::Down, "\r", std::string(18, ' '), "\r\r\r");
  EXPECT_EQ(stored("1000*").ticker, "MINE");
}

}  // namespace
}  // namespace orv::test
