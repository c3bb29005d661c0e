/*
 * Writes a keyed list of option series and a day file for each underlying. An OptionChain derives
 * the strikes from the underlying's closes, and from then on names and prices the series;
 * series_record turns each one into a record, and store_series files it under two keys. The same
 * chain code names and prices the options in the sample's trades, so a change to its arithmetic
 * moves both.
 */
#include "sample/option_series.h"

#include <algorithm>
#include <cmath>

#include "lib/program/parameters.h"
#include "store/keyed_file.h"
#include "store/market_lists.h"
#include "store/option_day_file.h"

namespace orv::sample {
namespace {

constexpr int kSlot = 0;
constexpr std::size_t kRootLength = 3;
constexpr std::size_t kStrikeDigits = 5;
constexpr int kMonths = 12;
constexpr int kDaysPerMonth = 30;
constexpr std::string_view kMonthNames = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
constexpr std::size_t kMonthNameLength = kMonthNames.size() / kMonths;

// The worth of an option at the money with one day to go, as a fraction of the underlying's price.
constexpr double kTimeValueOfADay = 0.005;
constexpr double kTick = 1.0 / 16;

// A to L for calls, M to X for puts.
char month_letter(OptionSeries series) {
  // A March call gives C, a March put O, twelve letters on.
  return static_cast<char>('A' + series.month - 1 + (series.right == Right::Put ? kMonths : 0));
}

KeyedRecord series_record(const OptionChain& chain, OptionSeries series, double close,
                          DayNumber day) {
  using enum OptionSeriesField;
  const std::string right = series.right == Right::Call ? "CALL" : "PUT";
  std::string strike = std::to_string(chain.strike_price(series.strike));
  right_align_in_place(strike, '0', kStrikeDigits);
  // Runs from 1 to 12. On a day in December, January gives 1, while December itself gives 12: the
  // current month's series counts as expiring a year on.
  const int months_left = 1 + floor_mod(series.month - day_number_to_date(day).month - 1, kMonths);
  const double price = chain.premium(series, close, months_left * kDaysPerMonth);

  OptionSeriesRecord record;
  record.set_text(Symbol, chain.symbol(series));
  record.set_text(FirstText,
                  kMonthNames.substr((series.month - 1) * kMonthNameLength, kMonthNameLength));
  record.set_text(SecondText, right);
  record.set_text(Price, format_price_text(price, PriceFormat::TwoDecimals,
                                           kOptionSeriesLayout.field(Price).width));
  record.set_text(UnitsPerContract, std::to_string(kUnitsPerContract));
  record.set_letter(Status, kActiveStatus);
  // A March call at 95 has the key CC00095: month letter, right, then the padded strike.
  record.set_text(SeriesKey, std::string{month_letter(series), right.front()} + strike);
  record.set_text(LastQuoteDate, day_to_date_layout(DateLayout::Slashed, day));
  record.set_text(SecondDate, record.text(LastQuoteDate));
  return record;
}

Result store_series(KeyedFile& list, const KeyedRecord& record) {
  const std::string_view key = record.text(OptionSeriesField::SeriesKey);
  // The record goes in first, and its symbol is added to the second index only if that worked.
  const Result stored = list.store(key, record).status;
  return failed(stored) ? stored : list.add_key(key, record, kOptionSymbolIndex).status;
}

Result write_series_list(const Security& underlying, const OptionChain& chain, DayNumber day) {
  const std::string name = option_series_list_name(underlying.header.ticker).value();
  KeyedFile list = KeyedFile::open(kSlot, parameters().paths.option + name, kOptionSeriesLayout);
  list.hold_flushes();
  for (const Right right : {Right::Call, Right::Put}) {
    for (int month = 1; month <= kMonths; ++month) {
      for (int strike = 0; strike < kStrikes; ++strike) {
        const Result stored = store_series(
            list, series_record(chain, {right, month, strike}, underlying.closes.back(), day));
        // Leaves at the first failure; otherwise the list gets 2 * 12 * 7 = 168 records.
        if (failed(stored)) return stored;
      }
    }
  }
  return list.close();
}

}  // namespace

// Needs at least one close, since minmax of an empty range is undefined.
OptionChain::OptionChain(const Security& underlying)
    : root_{underlying.header.ticker.substr(0, kRootLength)} {
  const auto [low, high] = std::ranges::minmax(underlying.closes);
  // At least a fortieth of the price, so that a short history has distinct strikes too.
  strike_step_ = static_cast<int>(std::ceil(std::max((high - low) / (kStrikes - 1), high / 40)));
  // A multiple of the step: a low of 80 with step 7 gives 11 * 7 = 77. The floor of one step
  // prevents a strike of 0 when the low is less than half a step.
  lowest_strike_ = std::max(static_cast<int>(std::lround(low / strike_step_)), 1) * strike_step_;
}

// The last letter is the strike's, from A for the lowest to G for the seventh.
std::string OptionChain::symbol(OptionSeries series) const {
  return root_ + month_letter(series) + static_cast<char>('A' + series.strike);
}

// With strikes from 77 in steps of 7, a price of 100 gives 3, the strike 98. Prices beyond either
// end get the end strike.
int OptionChain::strike_nearest(double price) const {
  const auto steps = static_cast<int>(std::lround((price - lowest_strike_) / strike_step_));
  return std::clamp(steps, 0, kStrikes - 1);
}

double OptionChain::premium(OptionSeries series, double price, int days_to_expiry) const {
  const double above_strike = price - strike_price(series.strike);
  const double in_the_money = series.right == Right::Call ? above_strike : -above_strike;
  // Grows with the root of the time left, so the days must not be negative. At a price of 100 with
  // 25 days to go it is 0.005 * 100 * 5 = 2.5.
  const double time_value = kTimeValueOfADay * price * std::sqrt(days_to_expiry);
  // A hyperbola: the time value at the money, and the worth at expiry far from it.
  const double worth =
      (in_the_money + std::sqrt(in_the_money * in_the_money + 4 * time_value * time_value)) / 2;
  // Rounds to whole ticks, but never below one. With a time value of 2.5, an option 10 in the
  // money is worth 10.59, which becomes 169 ticks or 10.5625.
  return std::max(std::round(worth / kTick), 1.0) * kTick;
}

// The market must have at least one day. A failure ends the work and leaves the files of earlier
// underlyings in place.
Result write_options(const Securities& market) {
  const DayNumber day = market.days.back();
  for (const Security& underlying : market.underlyings) {
    const OptionChain chain{underlying};
    Result result = write_series_list(underlying, chain, day);
    if (failed(result)) return result;
    result = create_option_day_file(
        chain.root(),
        {.underlying = underlying.header.ticker, .first_date = day, .last_date = day});
    if (failed(result)) return result;
  }
  return Result::Ok;
}

}  // namespace orv::sample
