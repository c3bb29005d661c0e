/*
 * Builds the parameters, market and accounts that the report tests read, through the portfolio and
 * sample libraries, so the files have their real layout. write_bare_market sets the report day and
 * the date format, and write_account adds one account with its trades. A failure throws through
 * must, so a test doesn't go on with half its data.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "portfolio/position_file.h"
#include "sample/data_directory.h"

// Accounts to report on, written into the current directory of the machine in use.
namespace orv::test {

// Takes the month first, as the dates below are written, and passes the day first, as
// date_to_day_number wants it.
constexpr DayNumber on(int month, int day, int year) {
  return date_to_day_number(day, month, year);
}

inline constexpr DayNumber kReportDay = on(6, 30, 1999);

struct Trade {
  // Four digits and one more character: a space for a single transaction, '*' for a strategy, a
  // letter for a record that belongs to one.
  std::string key;
  char issue;
  std::string ticker;
  int quantity;
  double entry_price;
  double closing_price;
  double fees = 0;
  double gain = 0;
  DayNumber acquired = 0;
  DayNumber sold = 0;
};

inline void must(Result result) {
  // An exception works in a constructor too, where a fatal assertion can't be used.
  if (failed(result)) throw std::runtime_error{"The accounts could not be written"};
}

// The parameters, and the least of a market that the report asks for.
inline void write_bare_market(DateFormat format = kMonthDayYear) {
  ParameterBlock settings = sample::standard_parameters(kReportDay);
  settings.date_format = format;
  must(sample::write_parameters(settings));
  // One close, on the report day, is all the index gets.
  must(sample::add_series({.ticker = "SPX", .kind = SecurityKind::Index},
                          sample::daily_closes(kReportDay, {100})));
}

// Options have 100 units to the contract.
inline void write_account(const portfolio::AccountRecord& account,
                          const std::vector<Trade>& trades = {}) {
  // The account enters the list even without trades; in that case no position file is opened for
  // it.
  must(portfolio::store_account(0, account));
  if (trades.empty()) return;
  KeyedFile file = portfolio::open_account_position_file(0, account.code).value().file;
  file.hold_flushes();
  for (const Trade& trade : trades) {
    const portfolio::Issue issue{trade.issue};
    // The casts are required, as an int in braces doesn't narrow to 16 bits by itself. The cost
    // isn't set here: the tables get it from price, quantity and units, such as 1.75 * 2 * 100 =
    // 350.
    must(portfolio::position_store(
        file, portfolio::PositionKey{trade.key},
        {.date_acquired = trade.acquired,
         .date_sold = trade.sold,
         .issue = issue,
         .ticker = trade.ticker,
         .quantity = static_cast<std::int16_t>(trade.quantity),
         .units_per_contract = static_cast<std::int16_t>(is_option(issue) ? 100 : 1),
         .entry_price = trade.entry_price,
         .closing_price = trade.closing_price,
         .fees = trade.fees,
         .gain = trade.gain}));
  }
  // A failure to close would go unnoticed if the file were left to its destructor.
  must(file.close());
}

// The tickers T1, T2, ..., all sold on the report day for 3 with a gain of 1.
inline std::vector<Trade> plain_trades(int short_term, int long_term = 0) {
  std::vector<Trade> trades;
  for (int n = 1; n <= short_term + long_term; ++n) {
    // Numbers start at 1000 and have four digits up to n = 9000, the most a key can hold.
    // Purchases of 1999 are short-term, those of 1990 long-term.
    trades.push_back({std::to_string(999 + n) + ' ', 'S', 'T' + std::to_string(n), 1, 2, 3, 0, 1,
                      n <= short_term ? on(1, 4, 1999) : on(1, 4, 1990), kReportDay});
  }
  return trades;
}

// A, B and D have no trades.     sales     cost    fees     gain
//   AB, short-term             1808.50  1380.00   57.75   370.75
//   AB, long-term              3700.00  4000.00    0.00  -300.00
//   C, long-term               5000.00  2000.00   30.00  2970.00
//   all                       10508.50  7380.00   87.75  3040.75
inline void write_five_accounts() {
  // clang-format off
  write_account({"A", "Unused", "Nobody"});
  // Each trade tests a limit. YEAR is held for 365 days and is long-term, NEARLY for 364 and is
  // short-term. LATER is sold one day after the report day and is left out. So are STRAY, whose
  // letter D follows a gap after B, and 1003U. The legs ACMAA and ACMAB are listed but not summed,
  // as SPREAD already carries their result.
  write_account({"AB", "Growth and Income Holding", "Hale & Sons"}, {
      {"1000 ", 'S', "ACME",   100, 10,   12,    15,   185,  on(1, 4, 1999),  on(3, 1, 1999)},
      {"1001 ", 'S', "BOLT",   10,  12.5, 15.25, 2.5,  25,   on(1, 2, 1998),  on(12, 31, 1998)},
      {"1002 ", 'M', "YEAR",   200, 20,   18.5,  0,    -300, on(6, 30, 1998), kReportDay},
      {"1003*", 'P', "SPREAD", 1,   250,  450,   40,   160,  on(1, 4, 1999),  on(2, 1, 1999)},
      {"1003A", 'E', "ACMAA",  2,   1.75, 3,     25},
      {"1003B", 'E', "ACMAB",  1,   1,    1.5,   15},
      {"1003D", 'E', "STRAY",  1,   1,    1},
      {"1003U", 'S', "ACME",   1,   10,   11},
      {"1004 ", 'S', "LATER",  7,   1,    2,     0,    7,    on(1, 4, 1999),  on(7, 1, 1999)},
      {"1005 ", 'S', "NEARLY", 1,   5,    6,     0.25, 0.75, on(7, 1, 1998),  kReportDay}});
  write_account({"B", "Dormant", "Nobody"});
  write_account({"C", "Pension", "Orr Brothers"}, {
      {"1000 ", 'S', "OLD",    50,  40,   100,   30,   2970, on(3, 1, 1995),  on(5, 3, 1999)}});
  write_account({"D", "New", "Nobody"});
  // clang-format on
}

}  // namespace orv::test
