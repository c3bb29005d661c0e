/*
 * Drives the transaction form through the account screen and checks what reaches the file. A test
 * hands in_account a sequence of keys and screen checks, worked through in that order, then reads
 * the records of account MAIN back with stored or stored_keys. On the form the transaction number
 * comes first, then two dates, B or S, issue, ticker, entry price, closing price, quantity and
 * fees, so a run of Enters ends on a known field. The fee that the form fills in here is 2 percent
 * of the entry amount, and the expected costs and gains build on it.
 */
#include "account_manager/transaction_form.h"
#include "account_manager/account_test.h"
#include "account_manager/form_line.h"
#include "account_manager/slots.h"
#include "sample/sample.h"
#include "store/market_lists.h"
#include "store/option_day_file.h"

namespace orv::test {
namespace {

using namespace portfolio;
using namespace std::string_literals;

class Entering : public AccountTest {
 protected:
  // An option on ACME.
  void list_option(const std::string& symbol, const std::string& units) {
    // The s suffix keeps the NULs after ACME; a plain literal would end at the first of them.
    files.write("OPTIONS/DO_ACM.DAT", std::string(kOptionUnderlying.offset, '\0') + "ACME\0\0"s);
    KeyedRecord series{kOptionSeriesLayout};
    series.set_text(OptionSeriesField::UnitsPerContract, units);
    auto list = KeyedFile::open(1, parameters().paths.option + "ACMEOPT", kOptionSeriesLayout);
    ASSERT_TRUE(list.store(symbol, series, kOptionSymbolIndex).found());
  }

  static void store(const PositionRecord& position) {
    Ledger ledger;
    add_single(ledger, position);
    write_ledger("MAIN", ledger);
  }
};

// Comparing bytes catches a field that moves or changes its width, which a write and a read
// sharing the same mistake would hide. The cost of a purchase includes the fee, 1000 + 20, so the
// gain is 1250 - 1020. The return of 22.5 percent is stored rounded, as 23.
TEST_F(Entering, AStockIsStoredByteForByte) {
  in_account(
      "\r010225", "063025", "bsacme\r", "10\r12.5\r100\r",
      form_shows("1000 01/02/25 06/30/25 B S ACME          10.00       12.50    100   20.00"), "\r",
      lists(1, "1000 B S ACME       100 01/02/25 06/30/25   1250.00    1000.00       230.00"),
      form_shows(std::string(77, ' ')));

  // Days 16439 and 16618; 10, 20, 1020, 12.5 and 230; 230 / 1020 is 22.5 percent, in 364 days.
  const std::string expected =
      "\xE8\x03\x37\x40"
      "B\0S\0\0\0"
      "ACME\0\0\0\0\0"
      "\x64\0"
      "\0\0\0\0\0\0\x24\x40"
      "\0\0\0\0\0\0\x34\x40"
      "\0\0\0\0\0\xE0\x8F\x40"
      "\0\0\0\0\0\0\x29\x40"s +
      std::string(32, '\0') +
      "\0\0\0\0\0\xC0\x6C\x40"
      "\x17\0\x16\0\x01\0\xEA\x40"
      "\0\0\0D\0D\0"s;
  EXPECT_EQ(files.read("ACCOUNTS/CLSMAIN.DAT").substr(0, 108), expected);
  EXPECT_THAT(stored_keys(), ElementsAre("1000 "));
}

// On a short sale the fee lowers the cost: 10 * 100 - 15 = 985, and the gain is (10 - 8) * 100 -
// 15 = 185. A new quantity of 200 replaces the typed fee with a computed one of 40, so the gain
// becomes 400 - 40 = 360.
TEST_F(Entering, AShortSaleIsEnteredChangedAndDeleted) {
  in_account(
      "\r\r\rssacme\r10\r8\r100\r15\r",
      lists(1, "1000 S S ACME       100 12/31/25 12/31/25    800.00    1000.00       185.00"));
  EXPECT_EQ(stored("1000 ").cost, 985);

  in_account(
      "1000", enters(7), "200\r\r",
      lists(1, "1000 S S ACME       200 12/31/25 12/31/25   1600.00    2000.00       360.00"));
  EXPECT_EQ(stored("1000 ").fees, 40);

  in_account("1000", Key::CtrlBackspace, sees_whole_list(""));
  EXPECT_THAT(stored_keys(), IsEmpty());
}

// The cost is 3.5 * 2 * 150 = 1050 plus a fee of 21. The record keeps its 150 units after the
// series changes to 300, so closing at 4 brings in 4 * 2 * 150 = 1200.
TEST_F(Entering, AnOptionTakesItsUnitsFromItsSeriesOnlyOnce) {
  list_option("ACMAB", "150");
  in_account("\r\r\rbeacmab\r3 1/2", "\r2\r\r", "+",
             lists(1, "1000 B E ACMAB        2 12/31/25 12/31/25     3 1/2          0     21.00"));
  EXPECT_EQ(stored("1000 ").cost, 1071);

  list_option("ACMAB", "300");
  in_account("1000", enters(6), "4\r\r\r");
  EXPECT_EQ(stored("1000 ").units_per_contract, 150);
  EXPECT_EQ(stored("1000 ").gain, 1200 - 1071);

  in_account("1000", Key::CtrlBackspace);
  EXPECT_THAT(stored_keys(), IsEmpty());
}

TEST_F(Entering, AnUnknownOptionAsksForItsUnits) {
  // Escape and a count of 0 both lead back to the ticker, while 10 is taken. The cost is then 2 *
  // 5 * 10 plus a fee of 2.
  in_account("\r\r\rbixyzab\r", sees_message(account_manager::message::kOptionNotOnFile), " ",
             sees("Enter number of contracts:  100"), Key::Escape, sees("Ticker Symbol:"), "\r 0\r",
             sees("Ticker Symbol:"), "\r 10\r", "2\r3\r5\r\r");
  EXPECT_EQ(stored("1000 ").cost, 102);

  // Passing the ticker asks for the units again and offers the stored 10. The space answers the
  // message that comes before the question.
  in_account("1000", enters(5), " ", sees("Enter number of contracts:  10 "), enters(5));
  EXPECT_EQ(stored("1000 ").units_per_contract, 10);
}

TEST_F(Entering, DatesStepBackToTradingDaysAndMustBeWhole) {
  // July 5, 2025 is a Saturday after a holiday, so the date becomes July 3. A sale can't precede
  // its purchase: 01/02/25 is raised to 07/03/25, and moving the purchase to August 1 takes the
  // sale along.
  in_account("\r070525", form_shows("1000 07/03/25"), "01\r", sees("not a complete date"), "010225",
             form_shows("1000 07/03/25 07/03/25"), "bsx", Key::Home, Key::Left, Key::Left,
             Key::Left, Key::Left, "080125\r", form_shows("1000 08/01/25 08/01/25"), Key::Escape);
  EXPECT_THAT(stored_keys(), IsEmpty());
}

TEST_F(Entering, PassingThroughChangesNothingThatTheFormCannotShow) {
  PositionRecord trade = stock_trade(1000);
  trade.date_acquired = date_to_day_number(4, 1, 1925);  // A Sunday, and shown as "01/04/25".
  trade.date_sold = date_to_day_number(14, 3, 2025);
  trade.entry_price = 10.0625;
  trade.closing_price = 12.34567;
  trade.fees = 12345.67;
  trade.cost = cost_with_fees(trade);
  // This byte is zero in a record made on the form, so a stray value shows whether bytes are
  // carried over from the record as read.
  trade.as_read[9] = 'x';
  store(trade);
  in_account("1000", enters(9), form_shows("    "));

  const PositionRecord again = stored("1000 ");
  EXPECT_DOUBLE_EQ(again.gain, 1234.567 - 13351.92);
  // The gain has been compared with a tolerance for the last bits, so it is copied before the
  // exact comparison. The return is -12117.35 / 13351.92, or -90.75 percent, stored as -91.
  trade.gain = again.gain;
  trade.roi = -91;
  EXPECT_EQ(again.as_read, pack_position(trade));
}

class SampleAccounts : public MachineTest {};

TEST_F(SampleAccounts, EveryTradeSurvivesBeingCalledUpAndStored) {
  ASSERT_EQ(sample::write_sample({.tickers = 20}), Result::Ok);
  const Ledger before = read_ledger("TRADE");
  script("TRADE");
  // Keys ascend, and '*' sorts before the letters, so a strategy comes ahead of its legs, in the
  // order in which the screen takes them. The number is typed just for ' ' and '*'; a leg follows
  // on without it. An option leg takes one Enter more than a stock leg.
  for (const auto& [key, bytes] : before) {
    const PositionRecord record = unpack_position(bytes);
    if (key.ends_with(' ')) script(key.substr(0, 4), std::string(9, '\r'));
    if (key.ends_with('*')) script(key.substr(0, 4), "\r\r\r");
    if (key[4] >= 'A') script(std::string(is_option(record.issue) ? 7 : 6, '\r'));
    if (key.ends_with('B')) script("\r\r\r\r");
  }
  script(sees("Transaction number:"), Key::Escape, Key::Escape);
  account_manager::run_account_screen();

  const Ledger after = read_ledger("TRADE");
  ASSERT_EQ(keys_of(after), keys_of(before));
  for (const auto& [key, bytes] : before) EXPECT_EQ(after.at(key), bytes) << key;
}

TEST_F(Entering, TypedFeesStandUntilTheirBasisChanges) {
  // The first Left only moves within the typed 7, so 13 lands in the closing price, which the fee
  // doesn't depend on. The next three Lefts reach the entry price, and 11 * 100 gives a new fee of
  // 22.
  in_account("\r\r\rbsacme\r10\r12\r100\r7", Key::Left, Key::Left, Key::Left, "13\r\r",
             sees({21, 70}, "7.00"), Key::Left, Key::Left, Key::Left, "11\r\r\r",
             sees({21, 70}, "22.00"), "-5\r", sees("cannot be negative"), "\r");
  EXPECT_EQ(stored("1000 ").fees, 22);
}

TEST_F(Entering, WhatIsTypedWaitsWhileTheListMoves) {
  // The list keys interrupt the ticker, the entry price and the quantity in turn. What was typed
  // must survive each time, giving 10.5 * 3 = 31.5.
  in_account("\r\r\rbsacme", Key::Down, "\r\r", sees("entry price"), "10.5", "+", Key::PageUp,
             "\r\r3", Key::CtrlEnd, "\r\r");
  EXPECT_EQ(stored("1000 ").ticker, "ACME");
  EXPECT_EQ(cost_amount(stored("1000 ")), 31.5);
}

TEST_F(Entering, OnlyATransactionOnTheFormCanBeDeleted) {
  write_ledger("MAIN", singles(2));
  // Nothing may go while the form holds an unknown or partial number, has been left, or holds a
  // new transaction. The last line deletes 1001 even though a field has been changed and not
  // stored.
  in_account("1005", sees("Transaction number:"), Key::CtrlBackspace,    //
             "100\r", Key::CtrlBackspace,                                //
             "1000", Key::Left, form_shows("    "), Key::CtrlBackspace,  //
             "1000", Key::Escape, Key::CtrlBackspace,                    //
             "\r", Key::CtrlBackspace, sees_whole_list("1000 1001"),     //
             "1001\r\rp", Key::Left, Key::CtrlBackspace, sees_whole_list("1000"));
  EXPECT_EQ(read_ledger("MAIN"), singles(1));
}

TEST_F(Entering, TheNextNumberFollowsTheLastKey) {
  // The suffix doesn't matter for numbering: 9998U is followed by 9999. After that the four digits
  // are used up, but 9999 itself can still be called up by its number.
  Ledger ledger{{"9998U", pack_position(stock_trade(1000))}};
  write_ledger("MAIN", ledger);
  in_account("\r\r\rbsacme\r1\r1\r1\r\r", "\r", sees({24, 4}, "No new transaction can be entered"),
             "9999", form_shows("9999 12/31/25"), Key::Escape);
  EXPECT_THAT(stored_keys(), ElementsAre("9998U", "9999 "));
}

// The form keeps a notice of its own, so that one made for the moment is shown whole.
TEST_F(Entering, ANoticeOutlivesTheTextItWasMadeFrom) {
  std::optional<OpenAccount> open =
      open_account_position_file(account_manager::kOpenAccountSlot, "MAIN");
  ASSERT_TRUE(open);
  CommissionCache commissions{account_manager::kLookupSlot};
  account_manager::StrategyTypes strategy_types;
  account_manager::TransactionForm form{{*open, commissions, strategy_types}};
  // The joined text is a temporary that is gone after this statement, before the form shows the
  // notice.
  form.complain("Account " + open->account.code + " cannot take this number, as it stands.");
  script(sees("Account MAIN cannot take this number, as it stands."), Key::Escape);
  EXPECT_EQ(form.edit_current_field(), Key::Escape);
}

TEST_F(Entering, TheOldFormTailLeavesOutZeros) {
  account_manager::paint_old_form_tail(3, {.quantity = 100, .cost = 1020});
  EXPECT_EQ(text_at({3, 43}), "  100               1020.00");
}

}  // namespace
}  // namespace orv::test
