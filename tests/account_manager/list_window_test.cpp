/*
 * Drives the transaction list through its keys and compares the lines on show, then formats single
 * rows straight to text. The list has twelve lines, and the tests follow which record is at the
 * top after scrolling, editing, adding and deleting. Most of them write a ledger first, since the
 * screen reads it from the account file.
 */
#include "account_manager/account_test.h"
#include "account_manager/columns.h"

namespace orv::test {
namespace {

using namespace account_manager;
using namespace portfolio;

using Listing = AccountTest;

// Both ends are included: numbers(1000, 1002) gives "1000 1001 1002".
std::string numbers(int first, int last) {
  std::string text = std::to_string(first);
  while (first < last) text += ' ' + std::to_string(++first);
  return text;
}

// A page is twelve lines, so PageDown goes from 1001 to 1013. The last full window of 30 records
// starts at 1018, and PageUp from there gives 1006. Changing the column set with + does not move
// the list.
TEST_F(Listing, ScrollsByLinesAndPages) {
  write_ledger("MAIN", singles(30));
  in_account(
      Key::Up, sees_whole_list(numbers(1000, 1011)), Key::Down,
      sees_whole_list(numbers(1001, 1012)), Key::PageDown, sees_whole_list(numbers(1013, 1024)),
      Key::CtrlPageDown, sees_whole_list(numbers(1018, 1029)), Key::PageUp,
      sees_whole_list(numbers(1006, 1017)), Key::CtrlHome, sees_whole_list(numbers(1000, 1011)),
      Key::CtrlEnd, sees_whole_list(numbers(1018, 1029)), "+", Key::Up,
      sees_whole_list(numbers(1017, 1028)));
}

TEST_F(Listing, AShortOrEmptyListStaysPut) {
  in_account(Key::Up, Key::Down, Key::CtrlEnd, "+", Key::CtrlBackspace, sees_whole_list(""));
  write_ledger("MAIN", singles(5));
  in_account(Key::Down, Key::CtrlEnd, sees_whole_list(numbers(1000, 1004)));
}

TEST_F(Listing, FollowsTheTransactionUnderEdit) {
  Ledger ledger = singles(30);
  ledger.erase("1011 ");
  add_strategy(ledger, 1011, 2);
  write_ledger("MAIN", ledger);
  // Strategy 1011 needs four lines, so the window moves down by three, just enough to show its
  // underlying at the bottom. A transaction outside the window, such as 1001 or 1028, is brought
  // to the top instead. Deleting 1030 would leave an empty window, so the list returns to its
  // beginning.
  in_account("1011", sees_whole_list(numbers(1003, 1011) + " LEGA LEGB UNDER"), Key::CtrlBackspace,
             sees_whole_list(numbers(1003, 1010) + ' ' + numbers(1012, 1015)),  //
             "1001", lists(1, "1001"), Key::Escape,                             //
             "1028", sees_whole_list("1028 1029"), Key::Escape,                 //
             "\r\r\rbsacme\r1\r1\r1\r\r", sees_whole_list("1028 1029 1030"), Key::Up,
             sees_whole_list(numbers(1027, 1030)), Key::CtrlHome,  //
             "1030", Key::CtrlBackspace, lists(1, "1000"));
}

// The line that goes is the one at the bottom, while its record is still on file.
TEST_F(Listing, DeletingTheBottomLineShowsTheRecordAfterIt) {
  write_ledger("MAIN", singles(30));
  in_account("1011", Key::CtrlBackspace, sees_whole_list(numbers(1000, 1010) + " 1012"));
  EXPECT_THAT(stored_keys(), testing::Not(testing::Contains("1011 ")));
}

TEST_F(Listing, HasThreeColumnSets) {
  write_ledger("MAIN", singles(1));
  in_account(
      sees({0, 24}, "  Closed Positions - Totals ═══"), sees({1, 1}, "account MAIN"),
      sees({1, 35}, "Our Savings"),
      sees({3, 1}, "                           date     date       sales                   gain/"),
      sees({4, 1}, " num  t i ticker     qty acquired   sold       price       cost        loss "),
      sees({19, 1}, " num  adate    sdate    t i ticker       eprice      cprice    qty      fees"),
      sees({23, 0}, "Press + key to switch screens, Ctrl-P"), "+",  //
      sees({3, 43}, "     entry    closing             "),
      sees({4, 43}, "     price      price      fees   "),
      lists(1, "1000 B S ACME       100 01/03/23 06/01/24     10.00      12.00     20.00   "), "+",
      sees({0, 45}, "Returns ═"), sees({3, 43}, std::string(36, ' ')),  //
      sees({4, 43}, "   holding-period  roi     aroi"),
      sees({6, 43}, "      long           0        0"), "+", sees({0, 45}, "Totals ═══"));
}

TEST(Columns, AWideNumberNeverPassesForAnother) {
  PositionRecord trade = stock_trade(1000, 2023);
  trade.roi = -1234;
  trade.annualised_roi = -32768;
  trade.fees = 12345.67;
  trade.gain = -1e10;
  trade.quantity = -32768;
  const PositionKey key{1000, Role::Single};
  // Joins the painted pieces in the order they come and ignores their columns, so the expected
  // texts depend on each piece being padded to its width.
  const auto on_paper = [&](ColumnSet set, RowParts parts = RowParts::ColumnsOnly) {
    std::string line;
    paint_row(set, {key, trade, Medium::Paper, [&](int, std::string_view text) { line += text; }},
              parts);
    return line;
  };
  EXPECT_EQ(on_paper(ColumnSet::Returns), "       short      -1234   -32768");
  EXPECT_EQ(on_paper(ColumnSet::Prices), "     10.00      12.00   12345.67");
  // The amounts are -32768 times 12.00 and 10.00 and just fit. The gain of -1e10 does not, and a
  // row of asterisks replaces it rather than a cut number.
  EXPECT_EQ(on_paper(ColumnSet::Totals), "-393216.00 -327680.00 **********");
  EXPECT_THAT(on_paper(ColumnSet::Totals, RowParts::Whole), testing::HasSubstr("ACME     *****"));
}

}  // namespace
}  // namespace orv::test
