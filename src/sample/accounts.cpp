/*
 * Writes the sample accounts: commission schedules and rules first, then for each investor an
 * account record and a position file full of trades. Trades are drawn from the sample market,
 * sorted by closing date, numbered in that order, and completed with fees, cost and valuation
 * before they are stored. One random generator runs through the accounts in turn, so a change to
 * one investor's trades also alters those of the investors after it. The first failure ends the
 * work.
 */
#include "sample/accounts.h"

#include <algorithm>
#include <cmath>

#include "portfolio/commission.h"
#include "portfolio/valuation.h"
#include "sample/option_series.h"
#include "sample/trades.h"

namespace orv::sample {
namespace {

using namespace portfolio;

constexpr int kSlot = 0;
// For the commission files, while an account's position file is open in kSlot.
constexpr int kCommissionSlot = 1;
// Beyond those of the market's series.
constexpr std::uint64_t kTradingStream = 1'000'000;

// The rules refer to these schedules by name, so a name must be changed in both places. Taken as a
// percentage plus a fixed amount, the steps of "STOCKS" meet at their limits: 62.50 on either side
// of 2,500, and 100 on either side of 10,000.
Result write_schedules() {
  using enum CommissionVariable;
  const std::pair<std::string_view, CommissionSchedule> schedules[] = {
      {"STOCKS",
       {Principal,
        {{.up_to = 2'500, .percent_of_principal = 1.5f, .fixed_amount = 25},
         {.up_to = 10'000, .percent_of_principal = 0.5f, .fixed_amount = 50},
         {.percent_of_principal = 0.25f, .fixed_amount = 75}}}},
      {"SHARES", {Shares, {{.per_share = 0.02f, .fixed_amount = 8}}}},
      {"OPTION", {Shares, {{.per_share = 1.75f, .fixed_amount = 15}}}},
      {"MIN39", {Commission, {{.fixed_amount = 39}}}},
      {"MAX29", {Commission, {{.fixed_amount = 29}}}}};
  for (const auto& [name, schedule] : schedules) {
    const Result stored = store_commission_schedule(kSlot, name, schedule);
    if (failed(stored)) return stored;
  }
  return Result::Ok;
}

// A full-service broker's, and a discount broker's.
Result write_rules() {
  using enum CommissionVariable;
  using enum RuleKind;
  using enum RuleOperation;
  // Rules that test the commission itself stand after the one that builds it up. A purchase of 500
  // comes to 7.50 plus 25, or 32.50, which the minimum raises to 39. At the discount broker 0.02 a
  // share plus 8 reaches the maximum of 29 at 1,050 shares.
  const CommissionRule full[] = {{Equity, Principal, {">=", 0}, {}, Add, "STOCKS"},
                                 {Equity, Commission, {"<", 39}, {}, AtLeast, "MIN39"},
                                 {Option, Shares, {">=", 1}, {}, Add, "OPTION"},
                                 {Option, Commission, {"<", 39}, {}, AtLeast, "MIN39"}};
  const CommissionRule discount[] = {{Equity, Shares, {">=", 1}, {}, Add, "SHARES"},
                                     {Equity, Commission, {">", 29}, {}, AtMost, "MAX29"},
                                     {Option, Shares, {">=", 1}, {}, Add, "OPTION"}};
  const Result stored = store_commission_rules(kSlot, "FULL", full);
  return failed(stored) ? stored : store_commission_rules(kSlot, "DISC", discount);
}

struct Investor {
  AccountRecord account;
  std::size_t trades;
  std::vector<TradeStyle> styles;  // Taken in turn.
};

// Each count of trades is a whole multiple of the number of styles, 2, 4 and 9 rounds, so the mix
// comes out just as listed. The last code of an account names its set of rules and must match one
// that `write_rules` stores.
std::vector<Investor> investors() {
  using enum TradeStyle;
  constexpr StopFactors kStops{0.9, 0.5, 0.2};
  return {{{"IRA", "Retirement Savings", "Oakfell & Partners", kStops, "FULL", 0.1},
           10,
           {Fund, Stock, Stock, Fund, CoveredCall}},
          {{"JOINT", "Pat and Robin Marlow", "Oakfell & Partners", kStops, "FULL"},
           28,
           {Stock, Stock, Fund, Option, Stock, ShortSale, BullSpread}},
          {{"TRADE", "Active Trading", "Penny Lane Discount", kStops, "DISC"},
           63,
           {Stock, Option, ShortSale, BullSpread, Option, Straddle, CoveredCall}}};
}

// Completes trades as the account manager does, and stores them.
class Bookkeeper {
 public:
  explicit Bookkeeper(OpenAccount& books) : books_{books} {}

  // Takes the trade by value, because it fills in the record. The steps build on each other: the
  // legs' fees make up a strategy's total, the cost includes the fees, and the valuation comes
  // last.
  Result enter(Trade trade, std::int16_t number) {
    auto& [position, parts] = trade;
    const bool is_strategy = position.kind == TradeKind::Strategy;
    const PositionKey key{number, is_strategy ? Role::Strategy : Role::Single};
    for (PositionRecord& leg : parts.legs) {
      leg.number = number;
      leg.fees = leg_fees(leg);
    }
    position.number = number;
    position.fees =
        is_strategy ? total_of_legs(parts).fees : single_trade_fees(commission_of(position));
    position.cost = cost_with_fees(position);
    evaluate_position(position, books_.account, parts);

    // The legs go first, so a failure there leaves no position stored without them.
    const Result stored = store_strategy_legs(books_.file, key, parts);
    return failed(stored) ? stored : position_store(books_.file, key, position);
  }

 private:
  // A trade for which no commission can be computed is entered with none.
  float commission_of(const PositionRecord& position) {
    return compute_commission(tariffs_, books_.account, position).value_or(0);
  }

  // In whole cents.
  double leg_fees(const PositionRecord& leg) {
    // Widened to double before the multiplication, so that rounding to cents isn't done on a float
    // product: 12.346 becomes 12.35.
    return std::round(double{commission_of(leg)} * 100) / 100;
  }

  OpenAccount& books_;
  CommissionCache tariffs_{kCommissionSlot};
};

// In the order in which they were closed.
std::vector<Trade> draw_trades(const Investor& investor, const Securities& market, Random& random) {
  std::vector<Trade> trades;
  for (std::size_t i = 0; i < investor.trades; ++i) {
    trades.push_back(draw_trade(investor.styles[i % investor.styles.size()], market, random));
  }
  // Sorting waits until all trades are drawn, so it doesn't affect the random sequence. Trades
  // closed on the same day stay in the order in which they were drawn.
  std::ranges::stable_sort(trades, {}, [](const Trade& trade) { return trade.position.date_sold; });
  return trades;
}

Result write_account(const AccountRecord& account, const std::vector<Trade>& trades) {
  if (const Result listed = store_account(kSlot, account); failed(listed)) return listed;
  std::optional<OpenAccount> books = open_account_position_file(kSlot, account.code);
  if (!books) return Result::Failed;

  // Flushes are held back while the many small records are written; `position_close` ends the work
  // on the file.
  books->file.hold_flushes();
  Bookkeeper bookkeeper{*books};
  // Numbers follow the sorted order, so a higher number was never closed earlier.
  for (std::int16_t number = kFirstTransaction; const Trade& trade : trades) {
    if (const Result entered = bookkeeper.enter(trade, number++); failed(entered)) return entered;
  }
  return position_close(books->file);
}

}  // namespace

Result write_accounts(const SampleOptions& options) {
  const Securities market = read_securities(options);
  // Each step runs only if those before it succeeded, and the first failure is what the caller
  // gets.
  Result result = failed(market.result) ? market.result : write_options(market);
  if (!failed(result)) result = write_schedules();
  if (!failed(result)) result = write_rules();

  Random random{options.seed, kTradingStream};
  for (const Investor& investor : investors()) {
    if (failed(result)) break;
    result = write_account(investor.account, draw_trades(investor, market, random));
  }
  return result;
}

}  // namespace orv::sample
