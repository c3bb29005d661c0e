// The account screen's list in a small and in a large account, and the deletion of a year.
// Usage: account_manager_bench [transactions]

#include <algorithm>
#include <string>

#include "account_manager/list_window.h"
#include "account_manager/slots.h"
#include "account_manager/year_removal.h"
#include "measure.h"
#include "sample/data_directory.h"

namespace orv::bench {
namespace {

using namespace account_manager;
using namespace portfolio;

// Both ends of the number range count, hence the 1. Transactions are numbered upward from
// kFirstTransaction, so a larger account would run past kLastTransaction.
constexpr int kMostTransactions = kLastTransaction - kFirstTransaction + 1;
constexpr int kSmallAccount = 90;
// So that the seconds shown are the milliseconds that each one takes.
constexpr int kRepeats = 1000;
constexpr int kFirstYear = 2023;
// Sales are spread in turn over 2023, 2024 and 2025: transactions 0, 3, 6 and so on fall in
// kFirstYear, which is why deleting that year removes a third of the account.
constexpr int kYears = 3;

// Ends the program when the account does not open, so callers get an account without having to
// test for one.
OpenAccount open_account(const std::string& code) {
  std::optional<OpenAccount> open = open_account_position_file(kOpenAccountSlot, code);
  require(open.has_value(), "opening the account");
  return std::move(*open);
}

void write_account(const std::string& code, int transactions) {
  require(!failed(store_account(kLookupSlot, {.code = code})), "listing the account");
  OpenAccount open = open_account(code);
  // Without this the stores below would be flushed one by one, and filling a large account would
  // take far longer.
  open.file.hold_flushes();
  for (int i = 0; i < transactions; ++i) {
    const PositionRecord trade{.number = static_cast<std::int16_t>(kFirstTransaction + i),
                               .date_acquired = date_to_day_number(3, 1, kFirstYear),
                               .date_sold = date_to_day_number(1, 6, kFirstYear + i % kYears),
                               .kind = TradeKind::Buy,
                               .issue = Issue::Stock,
                               .ticker = "ACME",
                               .quantity = 100,
                               .units_per_contract = 1,
                               .entry_price = 10.5,
                               .closing_price = 12.25};
    require(!failed(position_store(open.file, {trade.number, Role::Single}, trade)), "storing");
  }
}

void run(int transactions) {
  // The code carries the size, as in A90 for 90 transactions, so the small and the large account
  // can lie side by side in one scratch directory.
  const std::string code = 'A' + std::to_string(transactions);
  const auto measure_repeated = [&](const std::string& what, const std::function<void()>& work) {
    measure(std::to_string(transactions) + " transactions: " + what + ", 1000 times", [&] {
      for (int i = 0; i < kRepeats; ++i) work();
    });
  };
  const ColumnSet totals = ColumnSet::Totals;
  write_account(code, transactions);

  // Both objects end with the round, so the next round opens the account afresh in the same slot.
  measure_repeated("opening", [&] {
    OpenAccount open = open_account(code);
    ListWindow list{open.file, totals};
    list_fill_page(list);
  });

  OpenAccount open = open_account(code);
  ListWindow list{open.file, totals};
  measure_repeated("Ctrl-End", [&] { list_last_page(list); });
  // The numbers were given without gaps, so 90 transactions must end at kFirstTransaction + 89.
  // This also proves that the timed call reached the end of the file.
  require(list.keys.back().number() == kFirstTransaction + transactions - 1, "the last page");
  // Up comes first because the list stands on its last page here. Scrolling down by as many lines
  // brings it back there, so that the rounds do equal work.
  measure_repeated("PgUp and PgDn", [&] {
    for (const auto scroll : {list_scroll_up, list_scroll_down}) {
      for (int line = 0; line < kListLines; ++line) scroll(list);
    }
  });
  // Runs once, not a thousand times, because it changes the account: with 90 transactions it
  // removes 30, and a second round would find none of that year.
  measure(std::to_string(transactions) + " transactions: deleting a third of them",
          [&] { require(!failed(remove_account_year(code, open, kFirstYear)), "deleting"); });
}

}  // namespace
}  // namespace orv::bench

int main(int argc, char** argv) {
  using namespace orv;
  using namespace orv::bench;
  // A larger argument is cut down to the highest count that the numbering allows, and does not end
  // the program.
  const int transactions =
      std::min(size_argument(argc, argv, kMostTransactions), kMostTransactions);
  const ScratchMachine machine;
  const auto settings = sample::standard_parameters(date_to_day_number(31, 12, 2025));
  require(!failed(sample::write_parameters(settings)), "writing the parameters");
  // With an argument of 90 or less the small account is left out, so the same code is not written
  // and measured twice.
  if (transactions > kSmallAccount) run(kSmallAccount);
  run(transactions);
}
