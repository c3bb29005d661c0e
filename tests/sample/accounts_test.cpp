/*
 * Checks the accounts that write_sample creates against the price and option files written with
 * them. One walk over the records of all accounts compares prices, numbers, fees and gains, and
 * returns the transactions without their legs. The tests then look at the variety of these in a
 * large sample, and at their number in the smallest one.
 */
#include <set>

#include "portfolio/option_lookup.h"
#include "portfolio/position_file.h"
#include "sample/sample.h"
#include "store/price_file.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace portfolio;
using testing::ElementsAre;
using SampleAccounts = MachineTest;

double close_of(const std::string& ticker, DayNumber day) {
  PriceFileHandle history = open_price_file(ticker, IfMissing::Report);
  return read_price_record(history, day).prices.close;
}

// An option needs only a known series and a price above zero, while a stock or fund must match the
// closes of both its days exactly. Other issues pass unchecked.
void expect_market_prices(const PositionRecord& position) {
  if (is_option(position.issue)) {
    EXPECT_TRUE(lookup_option_series(1, position.ticker).found);
    EXPECT_GT(position.entry_price, 0);
  } else if (is_stock_or_fund(position.issue)) {
    EXPECT_EQ(position.entry_price, close_of(position.ticker, position.date_acquired));
    EXPECT_EQ(position.closing_price, close_of(position.ticker, position.date_sold));
  }
}

// Of every account, having checked them and their legs.
std::vector<PositionRecord> checked_transactions() {
  std::vector<PositionRecord> transactions;
  for (const AccountRecord& account : read_account_list(0).accounts) {
    KeyedFile file = std::move(open_account_position_file(0, account.code).value().file);
    for (FoundPosition step = position_first(file); step.found(); step = position_next(file)) {
      SCOPED_TRACE(account.code + ' ' + step.key.text());
      const PositionRecord& position = step.position;
      expect_market_prices(position);
      EXPECT_EQ(position.number, step.key.number());
      EXPECT_EQ(position.fees > 0, position.issue != Issue::MutualFund);
      // Legs have had their price, number and fees checked by now, but carry no gain to check here
      // and aren't returned.
      if (!step.key.is_transaction()) continue;

      const double rise = sales_amount(position) - cost_amount(position);
      const bool is_short = position.kind == TradeKind::SellShort;
      // Bought for 1000 and sold for 1200 with fees of 10 gives 190; the same amounts sold short
      // give -210.
      EXPECT_NEAR(position.gain, (is_short ? -rise : rise) - position.fees, 1e-6);
      transactions.push_back(position);
    }
  }
  return transactions;
}

TEST_F(SampleAccounts, HoldEveryKindOfTradeOverSeveralYears) {
  ASSERT_EQ(sample::write_sample({.tickers = 40}), Result::Ok);
  std::set<std::string> kinds;
  std::set<int> years;
  for (const PositionRecord& position : checked_transactions()) {
    // The braces list three characters, as "BS+" for kind B, issue S and a long-term holding.
    kinds.insert({static_cast<char>(position.kind), static_cast<char>(position.issue),
                  is_long_term(position) ? '+' : '-'});
    years.insert(day_number_to_date(position.date_sold).year);
  }
  EXPECT_THAT(kinds, testing::IsSupersetOf({"BS+", "BS-", "BM+", "BE-", "BI-", "SS-", "PP-"}));
  EXPECT_THAT(years, ElementsAre(2023, 2024, 2025));
}

TEST_F(SampleAccounts, NeedNoMoreThanTheIndexAndOneDay) {
  const DayNumber day = date_to_day_number(5, 1, 1995);
  ASSERT_EQ(sample::write_sample({1, day, day}), Result::Ok);
  // With one ticker and a single day there must still be 101 transactions, legs not counted.
  EXPECT_EQ(checked_transactions().size(), 10U + 28 + 63);
}

}  // namespace
}  // namespace orv::test
