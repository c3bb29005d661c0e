/*
 * Checks a quote on its own, against the prior day, and its open against the day's range, and
 * writes what it finds to the message log. The module passed in decides how strict a check is: the
 * reporting ones never discard, and the database update has its open corrected without a message.
 * Results tell whether logging worked, while a discard is a separate flag.
 */
#include "quote_import/validation.h"

#include "lib/program/parameters.h"
#include "lib/screen/video.h"
#include "quote_import/import_log.h"

namespace orv::quote_import {
namespace {

constexpr LogModule kReportingModules[] = {LogModule::ReportOnlyA, LogModule::ReportOnlyB};
constexpr std::size_t kPriceWidth = 6;
constexpr double kLargestRise = 1.25;
constexpr double kLargestFall = 0.75;

bool only_reports(LogModule module) {
  return std::ranges::count(kReportingModules, module) > 0;
}

// False when there is no such position.
bool show_error(Position at) {
  if (at.row < 1 || at.column < 1) return false;
  write_text_at(at, colours().data, "error");
  return true;
}

bool is_sound(QuoteKind kind, const Quote& quote) {
  // A price that is not a number fails these comparisons, so it counts as unsound.
  const bool traded = 0 < quote.low && quote.low <= quote.close && quote.close <= quote.high;
  switch (kind) {
    case QuoteKind::Plain:
    case QuoteKind::Stock:
    case QuoteKind::Index:
    case QuoteKind::MutualFund: return traded;
    case QuoteKind::Option: return 0 < quote.high && quote.high <= quote.low;
    // A future may also come without prices, if all three are 0 and it brings a volume or an open
    // interest.
    case QuoteKind::Future:
      return traded || (quote.high == 0 && quote.low == 0 && quote.close == 0 &&
                        (quote.volume > 0 || quote.open_interest > 0));
  }
  return true;
}

std::string describe(QuoteKind kind, const Quote& quote) {
  std::string text;
  for (const double price : {quote.high, quote.low, quote.close}) {
    text += format_price_text(price, PriceFormat::TwoDecimals, kPriceWidth) + ' ';
  }
  text += std::to_string(quote.volume);
  if (kind == QuoteKind::Option || kind == QuoteKind::Future) {
    text += ' ' + std::to_string(quote.open_interest);
  }
  return kind == QuoteKind::Option ? text + " option data" : text;
}

bool moved(double price, double prior) {
  return price > kLargestRise * prior || price < kLargestFall * prior;
}

}  // namespace

Receipt validate_quote(LogModule module, QuoteKind kind, const Quote& quote, Position error_at) {
  const bool discards = !only_reports(module);
  // A zero volume that was logged doesn't end the check, so a stock with bad prices as well gets
  // two entries.
  if (discards && kind == QuoteKind::Stock && quote.volume == 0) {
    const Result result = log_system_message(module, quote.ticker, quote.day, "zero volume");
    if (failed(result)) return {.result = result, .discarded = true};
  }
  if (is_sound(kind, quote)) return {};

  const std::string message = describe(kind, quote).append(discards ? kDiscarded : "");
  const Result result = log_system_message(module, quote.ticker, quote.day, message);
  show_error(error_at);
  return {.result = result, .discarded = discards};
}

Result check_price_variance(LogModule module, QuoteKind kind, const Quote& quote,
                            const DailyPrices& prior) {
  // A prior day that wasn't found has zeros for prices, and any positive price would seem a move
  // against them.
  if (prior.close <= 0 || prior.high <= 0 || prior.low <= 0) return Result::Ok;
  const bool close_moved = moved(quote.close, prior.close);
  if (!close_moved && !moved(quote.low, prior.low) && !moved(quote.high, prior.high)) {
    return Result::Ok;
  }
  const Result result =
      log_system_message(module, quote.ticker, quote.day, " >25% variance from prior values");
  // Only a stock whose close moved gets the second entry. A close that falls from 100 to 50 gets
  // both; a low that moves alone gets one.
  if (failed(result) || !close_moved || kind != QuoteKind::Stock) return result;
  return log_system_message(module, quote.ticker, quote.day, " possible stock split");
}

Result check_open_in_range(LogModule module, Clamp clamp, std::string_view ticker, DayNumber day,
                           DailyPrices& prices, Position error_at) {
  const bool below = prices.open < prices.low;
  if (!below && prices.open <= prices.high) return Result::Ok;
  // Clamping comes before the module is looked at, so the database update gets the corrected open
  // although it returns Ok at once. Other callers get a failure even when the open was clamped.
  if (clamp == Clamp::Yes) prices.open = below ? prices.low : prices.high;
  if (module == LogModule::DbUpdate) return Result::Ok;
  if (!show_error(error_at)) return Result::Failed;
  return first_failure(
      log_system_message(module, ticker, day, "open outside of high and low range"),
      Result::Failed);
}

}  // namespace orv::quote_import
