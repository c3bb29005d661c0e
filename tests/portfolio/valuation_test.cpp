/*
 * Checks how a position is valued: its gain and returns, its stop or band, and the status that
 * tells whether to hold or act. Most tests pass a position, an account and the parts of a strategy
 * straight to the evaluation; one goes through a stored strategy, whose legs supply its price and
 * whose underlying supplies its trendlines. The trendline tests also need a price file with daily
 * closes, because a crossing is found by walking through that history. The last test looks up the
 * previous trading day's close.
 */
#include "portfolio/valuation.h"

#include "portfolio/trendline_store.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace portfolio;
using enum TradeKind;

// Monday 6 February 1995, with no holiday until the 20th.
constexpr DayNumber kMonday = date_to_day_number(6, 2, 1995);

class Valuation : public MachineTest {
 protected:
  // Counting both ends, a position acquired on kMonday has been held for 100 days.
  Valuation() { parameters().last_market_date = kMonday + 99; }

  // The position is taken by value, so acme can be valued repeatedly without one result feeding
  // the next.
  PositionRecord valued(PositionRecord position, StrategyParts parts = {},
                        Fees fees = Fees::InCostOnly) {
    evaluate_position(position, account, parts, fees);
    return position;
  }

  // ACME's closes from kMonday on, under level trendlines that begin a month earlier.
  static void make_history(const std::vector<double>& closes, const std::vector<float>& levels) {
    std::vector<DatedPrices> days;
    for (DayNumber day = kMonday; const double close : closes) {
      days.push_back({day++, {.close = close}});
    }
    TrendlineSet lines{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
      // Two points at the same price make the line level, and it runs on through the days of the
      // history. The set has room for four levels.
      lines[i] = {{kMonday - 30, levels[i]}, {kMonday, levels[i]}};
    }
    // The price file has to exist before the lines can be written into it.
    ASSERT_EQ(create_price_file({.ticker = "ACME", .dates = {.first = kMonday}}, days), Result::Ok);
    ASSERT_EQ(write_trendlines(lines, "ACME"), Result::Ok);
  }

  // Bought at 10 on Monday and sold at 12 on Friday.
  PositionRecord acme{.date_acquired = kMonday,
                      .date_sold = kMonday + 4,
                      .kind = Buy,
                      .ticker = "ACME",
                      .quantity = 100,
                      .units_per_contract = 1,
                      .entry_price = 10,
                      .closing_price = 12};
  AccountRecord account{.code = "A", .stop_factors = {0.9, 0.5, 0.2}};
};

TEST_F(Valuation, GainAndReturnsFollowFromTheCost) {
  const struct {
    TradeKind kind;
    double cost, close;
    int days;
    double gain;
    // A gain of 200 on 1000 is 20%, and over 100 days 20 * 360 / 100 = 72. The yearly figure
    // starts from the unrounded return: 2.5% in one day gives 900, not 1080. It drops its
    // fraction, so -128.57 becomes -128, while the plain return rounds -2.5 to -3. A cost or a
    // holding time of zero gives no yearly return, a negative cost counts by its size, and results
    // are held within 16 bits.
    int roi, annualised;
  } cases[] = {{Buy, 1000, 12, 100, 200, 20, 72},
               {SellShort, 1000, 12, 100, -200, -20, -72},
               {Buy, 1000, 10.25, 1, 25, 3, 900},
               {Buy, 1000, 9.75, 7, -25, -3, -128},
               {Buy, 1000, 10.04, 0, 4, 0, 0},
               {Buy, 0, 12, 100, 1200, 0, 0},
               {Buy, -1000, 0, 360, 1000, 100, 100},
               {Buy, 1, 12, 1, 1199, 32767, 32767},
               {SellShort, 1, 12, 1, -1199, -32768, -32768}};
  for (const auto& [kind, cost, close, days, gain, roi, annualised] : cases) {
    acme.kind = kind;
    acme.cost = cost;
    acme.closing_price = close;
    acme.fees = 30;
    // The holding time includes both the first and the last day, hence the -1.
    parameters().last_market_date = static_cast<DayNumber>(kMonday + days - 1);
    const PositionRecord position = valued(acme);
    EXPECT_NEAR(position.gain, gain, 1e-9);
    EXPECT_EQ(position.roi, roi) << gain;
    EXPECT_EQ(position.annualised_roi, annualised) << gain;
    EXPECT_NEAR(valued(acme, {}, Fees::Deducted).gain, gain - 30, 1e-9);
  }
}

TEST_F(Valuation, StopsCallForActionOnceThePriceHasPassedThem) {
  using enum AlertKind;
  const struct {
    AlertKind alert;
    TradeKind kind;
    double best, close, stop;
    // From an entry at 10 the first stop lies 10% away, at 9 or, for a short sale, 11. Once the
    // best price is more than 20% ahead, half of the advance is kept: a best of 13 puts the stop
    // at 10 + 0.5 * 3 = 11.5, and a best of 7 puts it at 8.5. A price equal to the stop still
    // holds. Alert kinds that do not apply here leave stop and status untouched.
    std::string_view status;
  } cases[] = {{TrailingStop, Buy, 11, 8.5, 9, "S "},
               {TrailingStop, Buy, 13, 12, 11.5, "H "},
               {TrailingStop, SellShort, 9, 12, 11, "CS"},
               {TrailingStop, SellShort, 7, 8, 8.5, "HS"},
               {FixedStop, Buy, 0, 9, 9, "H "},
               {FixedStop, SellShort, 0, 9, 9, "HS"},
               {None, Buy, 0, 1, 9, "??"},
               {Band, Buy, 0, 1, 9, "??"}};
  for (const auto& [alert, kind, best, close, stop, status] : cases) {
    const PositionRecord position = valued({.kind = kind,
                                            .entry_price = 10,
                                            .closing_price = close,
                                            .alert_kind = alert,
                                            .highest = best,
                                            .lowest = best,
                                            .stop_level = alert == TrailingStop ? 0.0 : 9.0,
                                            .alert_status = "??"});
    EXPECT_DOUBLE_EQ(position.stop_level, stop);
    EXPECT_EQ(position.alert_status, status) << stop;
  }
}

TEST_F(Valuation, BandsWatchTheUnderlying) {
  const struct {
    double price, nearer_edge;
    std::string_view inside_alert, outside_alert;
  } cases[] = {
      {39, 40, "HP", "CP"}, {40, 40, "CP", "CP"}, {45, 50, "CP", "HP"}, {51, 50, "HP", "CP"}};
  for (const auto& [price, nearer_edge, inside_alert, outside_alert] : cases) {
    const StrategyParts parts{
        .underlying = {.closing_price = price, .stop_level = 40, .far_edge = 50}};
    const PositionRecord inside = valued({.kind = Strategy, .alert_kind = AlertKind::Band}, parts);
    EXPECT_EQ(inside.stop_level, nearer_edge);
    EXPECT_EQ(inside.alert_status, inside_alert) << price;
    EXPECT_EQ(valued({.kind = Strategy, .alert_kind = AlertKind::OutsideBand}, parts).alert_status,
              outside_alert)
        << price;
  }
}

TEST_F(Valuation, AnOddNumberOfCrossingsCallsForAction) {
  acme.alert_kind = AlertKind::Trendlines;
  acme.stop_level = 5;
  // There is no price file yet, so no crossing can be found, and the old stop of 5 is cleared.
  EXPECT_EQ(valued(acme).alert_status, "H ");
  EXPECT_EQ(valued(acme).stop_level, 0);

  // The count starts from the entry price of 10, so closes of 12 and then 10 make two crossings of
  // the line at 11. A close of 0 is a day without a price and is skipped. A jump from 10 to 21
  // crosses both lines, which again is an even number.
  const std::pair<std::vector<double>, std::string_view> cases[] = {
      {{10, 10.5, 10.5, 10.5, 10.5}, "H "}, {{10, 10.5, 0, 12, 12}, "S "},
      {{10, 11, 10, 10, 10}, "H "},         {{10, 12, 10, 12, 12}, "S "},
      {{12, 10, 10, 10, 10}, "H "},         {{10, 10, 10, 10, 21}, "H "}};
  for (const auto& [closes, status] : cases) {
    make_history(closes, {11, 20});
    EXPECT_EQ(valued(acme).alert_status, status) << testing::PrintToString(closes);
  }

  // The days before the file's first have no record.
  acme.date_acquired = kMonday - 20;
  // The step from the entry price of 10 to the first recorded close of 12 is the single crossing
  // of 11.
  make_history({12, 12, 12, 12, 12}, {20, 11});
  const PositionRecord position = valued(acme);
  // The line nearer to the closing price goes into stop_level wherever it stands in the set: at 12
  // that is 11, and at 16 it is 20, being 4 away against 5.
  EXPECT_EQ(std::tie(position.alert_status, position.stop_level, position.far_edge),
            std::tuple("S ", 11, 20));
  acme.closing_price = 16;
  EXPECT_EQ(valued(acme).stop_level, 20);
}

TEST_F(Valuation, AStoredStrategyIsValuedFromItsParts) {
  make_history({10, 12, 12, 12, 12}, {11, 20});
  ASSERT_EQ(store_account(0, account), Result::Ok);
  KeyedFile file = std::move(open_account_position_file(0, "A").value().file);
  const PositionKey key{1234, Role::Underlying};
  const auto leg = [](TradeKind kind, std::int16_t contracts, double close) {
    return PositionRecord{.kind = kind,
                          .ticker = "ACMAB",
                          .quantity = contracts,
                          .units_per_contract = 100,
                          .closing_price = close};
  };
  // The key carries the role of the underlying, yet the legs are stored under their own roles;
  // just its number matters here.
  ASSERT_EQ(store_strategy_legs(file, key, {{leg(Buy, 2, 3), leg(SellShort, 1, 1.5)}}), Result::Ok);

  PositionRecord spread{.number = 1234,
                        .kind = Strategy,
                        .quantity = 1,
                        .units_per_contract = 1,
                        .cost = 400,
                        .alert_kind = AlertKind::Trendlines,
                        .highest = 420,
                        .lowest = 380};
  ASSERT_EQ(evaluate_position(spread, account, file), Result::Ok);
  // The legs are worth 2 * 100 * 3 - 1 * 100 * 1.5 = 450. That becomes the closing price, raises
  // the highest from 420, leaves the lowest alone and gives a gain of 50 over the cost of 400.
  EXPECT_EQ(std::tie(spread.closing_price, spread.highest, spread.lowest, spread.gain),
            std::tuple(450, 450, 380, 50));
  // Valuing a strategy without an underlying must not create a record for one.
  EXPECT_FALSE(position_get(file, key).found());

  ASSERT_EQ(position_store(file, key, acme), Result::Ok);
  ASSERT_EQ(evaluate_position(spread, account, file), Result::Ok);
  EXPECT_EQ(std::tie(spread.alert_status, spread.stop_level, spread.far_edge),
            std::tuple("CP", 11, 20));
  // The edges are also written back to the stored record of the underlying, not just to the
  // strategy in memory.
  EXPECT_EQ(position_get(file, key).position.far_edge, 20);
}

TEST_F(Valuation, TheLastCloseIsThatOfTheTradingDayBefore) {
  EXPECT_EQ(last_close_before("ACME", kMonday + 1), std::nullopt);
  make_history({10, 0, 12, 13, 14}, {});
  // The trading day before lies ahead of the file's first record.
  EXPECT_EQ(last_close_before("ACME", kMonday), std::nullopt);
  EXPECT_EQ(last_close_before("ACME", kMonday + 1), 10);
  // Tuesday's close is 0, and the search does not fall back to Monday's.
  EXPECT_EQ(last_close_before("ACME", kMonday + 2), std::nullopt);
  // From the next Monday the weekend is passed over and Friday's close is found.
  EXPECT_EQ(last_close_before("ACME", kMonday + 7), 14);
}

}  // namespace
}  // namespace orv::test
