/*
 * Deletes the closed transactions of one year through the dialog that Ctrl+Enter opens on the
 * account screen. The keys answer its questions in order: whether to delete, which year, which
 * account, and a final yes. Ledgers built in memory are written first, and the files are then
 * compared with the same ledgers less that year, or with the untouched ones where the dialog is
 * left or fails.
 */
#include "account_manager/account_test.h"

namespace orv::test {
namespace {

using YearDeletion = AccountTest;
namespace message = account_manager::message;

// Singles and strategies, sold in runs of 2023, 2024 and 2025.
Ledger three_years(int transactions) {
  Ledger ledger;
  for (int i = 0; i < transactions; ++i) {
    // The years change every two transactions up to 1000, then every 400, so both scattered and
    // long stretches are deleted. With i of 2 or 3 the year is 2024; from 1200 to 1599 it is 2023.
    const int year = 2023 + (i < 1000 ? i / 2 : i / 400) % 3;
    if (i % 5 == 2) {
      add_strategy(ledger, 1000 + i, 1 + i % 4, year);
    } else {
      add_single(ledger, stock_trade(1000 + i, year));
    }
  }
  return ledger;
}

TEST_F(YearDeletion, LeavesExactlyTheOtherRecordsOfALargeFile) {
  Ledger ledger = three_years(4000);
  // A sale of 1924 has the same last two digits as the year deleted, and must stay.
  add_single(ledger, stock_trade(9000, 1924));
  write_ledger("MAIN", ledger);
  add_account("OTHER");
  write_ledger("OTHER", singles(3));

  in_account(Key::CtrlEnd, Key::CtrlEnter, "y", sees({9, 32}, "Closing Date year to delete: 2024"),
             "\r\ry", lists(1, "1000"), lists(3, "1004"), sees({23, 0}, "Press + key"));
  // A plain comparison keeps a failure from printing thousands of records.
  EXPECT_TRUE(read_ledger("MAIN") == without_year(ledger, 2024));
  EXPECT_EQ(read_ledger("OTHER"), singles(3));
}

TEST_F(YearDeletion, ABlankAccountIsAllAndOneThatCannotBeOpenedIsLogged) {
  const Ledger ledger = three_years(12);
  for (const char* code : {"A", "BAD", "Z"}) add_account(code);
  for (const char* code : {"A", "MAIN", "Z"}) write_ledger(code, ledger);
  // A directory in place of the index makes this account fail to open. The accounts after it must
  // still be handled.
  files.make_directory("ACCOUNTS/CLSBAD.IDX");
  parameters().date_format = {{'D', 'M', 'Y'}, '.'};

  in_account(Key::CtrlEnter, "y2025", Key::CtrlD, "\r", sees({11, 61}, "ALL ACCOUNTS"), "y",
             sees("FILE OPEN ERROR"), " ");
  for (const char* code : {"A", "MAIN", "Z"}) {
    EXPECT_EQ(read_ledger(code), without_year(ledger, 2025)) << code;
  }
  // The log writes the month first, although the date format was set to day first.
  EXPECT_THAT(files.lines("COMM.ER"),
              ElementsAre("Parvello:  BAD 12/31/25 cannot find closed account - Ignored"));
}

TEST_F(YearDeletion, AnotherAccountMustExist) {
  add_account("OTHER");
  for (const char* code : {"MAIN", "OTHER"}) write_ledger(code, singles(2));
  // Enter takes the year offered. The account is found from small letters, and the deletion
  // applies to it, not to the one on the screen.
  in_account(Key::CtrlEnter, "y\rnone\r", sees_message(message::kUnknownAccount), " other", "y");
  EXPECT_THAT(read_ledger("OTHER"), IsEmpty());
  EXPECT_EQ(read_ledger("MAIN"), singles(2));
}

TEST_F(YearDeletion, TakesTwoAnswersOfYes) {
  write_ledger("MAIN", singles(2));
  in_account(Key::CtrlEnter, Key::Up, sees({7, 19}, "Delete Closed Transactions for one year?: No"),
             "\r", Key::CtrlEnter, "y\r\r\r", Key::CtrlEnter, "y\r\r", Key::Escape,  //
             Key::CtrlEnter, "y\r\r", Key::Down, Key::Up, Key::Up, sees("Enter year"), Key::Up,
             sees("(Y)es to transfer"), "y", Key::PageUp, "n", sees_whole_list("1000 1001"));
  EXPECT_EQ(read_ledger("MAIN"), singles(2));
}

// The year offered is the one before the last market date, 1999 for January 3, 2000. A year out of
// range is moved to the nearest limit: 1975 becomes 1980, and 2030 becomes 2025 or 2020.
TEST_F(YearDeletion, TheYearHasLimits) {
  const auto year_is = [](std::string year) { return sees({9, 61}, std::move(year)); };
  in_account(Key::CtrlEnter, "y1975", year_is("1980"), Key::Up, "2030", year_is("2025"),
             Key::Escape);

  parameters().last_market_date = date_to_day_number(3, 1, 2000);
  in_account(Key::CtrlEnter, "y", year_is("1999"), "2030", year_is("2020"), Key::Escape);
}

TEST_F(YearDeletion, EscStopsItForAllAccounts) {
  add_account("OTHER");
  for (const char* code : {"MAIN", "OTHER"}) write_ledger(code, singles(5));
  // Escape arrives after two polls, when 1000 and 1001 are gone. They aren't restored, and OTHER,
  // next in line, isn't begun.
  in_account(Key::CtrlEnter, "y\r", Key::CtrlD, "\ry", WhileBusy{Key::Escape, 2},
             sees_whole_list("1002 1003 1004"));
  EXPECT_EQ(read_ledger("OTHER"), singles(5));
}

TEST_F(YearDeletion, NeedsTheAccountListForAllAccounts) {
  write_ledger("MAIN", singles(1));
  // Runs between the choice of all accounts and the last yes, so the list disappears only when the
  // deletion needs it.
  const Action lose_the_list = [&] {
    files.remove("ACCOUNTS/ACCLIST.IDX");
    files.make_directory("ACCOUNTS/ACCLIST.IDX");
  };
  in_account(Key::CtrlEnter, "y\r", Key::CtrlD, "\r", lose_the_list, "y", sees("FILE OPEN ERROR"),
             " ", sees_message(message::kNoAccountList), " ", sees_whole_list("1000"));
}

}  // namespace
}  // namespace orv::test
