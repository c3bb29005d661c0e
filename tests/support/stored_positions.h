#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "portfolio/position_file.h"

// Writing and reading whole closed-position files, for tests that link the portfolio.
namespace orv::test {

// The records of a file by their keys.
using Ledger = std::map<std::string, portfolio::PositionBytes>;

// The last slot, which a program at its screen leaves free.
inline constexpr int kLedgerSlot = kKeyedFileSlots - 1;

// 100 shares bought at 10 on 3 January 2023 and sold at 12 on 1 June, with fees of 20.
inline portfolio::PositionRecord stock_trade(int number, int year_sold = 2024) {
  return {.number = static_cast<std::int16_t>(number),
          .date_acquired = date_to_day_number(3, 1, 2023),
          .date_sold = date_to_day_number(1, 6, year_sold),
          .kind = portfolio::TradeKind::Buy,
          .issue = portfolio::Issue::Stock,
          .ticker = "ACME",
          .quantity = 100,
          .units_per_contract = 1,
          .entry_price = 10,
          .closing_price = 12,
          .fees = 20,
          .cost = 1020,
          .storage_type = PriceFormat::TwoDecimals,
          .display_type = PriceFormat::TwoDecimals,
          .gain = 180};
}

inline void add_single(Ledger& ledger, const portfolio::PositionRecord& position) {
  ledger[std::to_string(position.number) + ' '] = pack_position(position);
}

// Legs LEGA, LEGB, ... that are each a stock_trade, and the underlying UNDER.
inline void add_strategy(Ledger& ledger, int number, int legs, int year_sold = 2024) {
  portfolio::PositionRecord record = stock_trade(number, year_sold);
  const auto add = [&](char role, std::string ticker) {
    record.ticker = std::move(ticker);
    ledger[std::to_string(number) + role] = pack_position(record);
  };
  for (char role = 'A'; role < 'A' + legs; ++role) add(role, std::string{"LEG"} + role);
  add('U', "UNDER");

  record.kind = portfolio::TradeKind::Strategy;
  record.issue = portfolio::Issue::Strategy;
  record.quantity = 1;
  for (double* total : {&record.entry_price, &record.closing_price}) *total *= 100 * legs;
  for (double* total : {&record.fees, &record.cost, &record.gain}) *total *= legs;
  add('*', "BLSPRD");
}

inline void write_ledger(std::string_view account, const Ledger& ledger) {
  auto open = portfolio::open_account_position_file(kLedgerSlot, account);
  ASSERT_TRUE(open);
  open->file.hold_flushes();
  for (const auto& [key, bytes] : ledger) {
    ASSERT_EQ(
        position_store(open->file, portfolio::PositionKey{key}, portfolio::unpack_position(bytes)),
        Result::Ok);
  }
}

inline Ledger read_ledger(std::string_view account) {
  auto open = portfolio::open_account_position_file(kLedgerSlot, account);
  Ledger ledger;
  portfolio::FoundPosition record = portfolio::position_first(open.value().file);
  for (; record.found(); record = portfolio::position_next(open->file)) {
    EXPECT_TRUE(ledger.emplace(record.key.text(), record.position.as_read).second);
  }
  EXPECT_EQ(record.failure(), Result::Ok);
  return ledger;
}

inline std::vector<std::string> keys_of(const Ledger& ledger) {
  std::vector<std::string> keys;
  for (const auto& [key, bytes] : ledger) keys.push_back(key);
  return keys;
}

// For a ledger whose parts have the date sold of their main record.
inline Ledger without_year(Ledger ledger, int year) {
  std::erase_if(ledger, [&](const auto& record) {
    return day_number_to_date(portfolio::unpack_position(record.second).date_sold).year == year;
  });
  return ledger;
}

}  // namespace orv::test
