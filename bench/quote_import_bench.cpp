// A quote file with a thousand days of each ticker, in ticker order.
// Usage: quote_import_bench [tickers]

#include <cstdio>
#include <string>
#include <vector>

#include "lib/calendar/trading_calendar.h"
#include "lib/files/message_log.h"
#include "measure.h"
#include "quote_import/quote_file.h"
#include "quote_import/quote_import.h"
#include "sample/data_directory.h"

namespace orv::bench {
namespace {

using namespace quote_import;

constexpr int kUsualTickers = 1000;
constexpr std::size_t kDays = 1000;
constexpr ProgressRow kProgress{12, 30, 42, 5};

// Adding 100,000 keeps the number at six digits, T100000, T100001 and so on, so that counting
// upward is also ticker order.
std::string ticker_of(int number) {
  return "T" + std::to_string(100'000 + number);
}

std::vector<DatedPrices> one_history() {
  std::vector<double> closes;
  // Closes move in quarters between 50 and 53.75: day 1 gives 7 * 0.25, so 51.75, and day 3 gives
  // 21 % 16 = 5, so 51.25. Quarters are exact both in binary and with two decimals, which lets
  // check_histories compare with ==.
  for (std::size_t day = 0; day < kDays; ++day) closes.push_back(50 + day * 7 % 16 * 0.25);
  return sample::daily_closes(date_to_day_number(1, 1, 2020), closes);
}

// Without opens, so that each quote takes its own from the prior day.
void write_quotes(int tickers, const std::vector<DatedPrices>& days) {
  // The lines are made once without their ticker, which is put in front as they are written. A
  // close of 50 gives a high of 51 and a low of 49 after the date.
  std::vector<std::string> lines;
  for (const auto& [day, prices] : days) {
    lines.push_back(',' + day_to_date_layout(DateLayout::SlashedWithCentury, day) + ',' +
                    decimal_text(prices.close + 1, 2) + ',' + decimal_text(prices.close - 1, 2) +
                    ',' + decimal_text(prices.close, 2) + ",1234500,0");
  }
  platform::TextWriter quotes{kQuoteFileName, platform::OpenMode::Create};
  for (int number = 0; number < tickers; ++number) {
    const std::string ticker = ticker_of(number);
    const DayNumber first = days.front().day;
    // Each ticker needs a history before the import. All three of its dates are set to the first
    // day of the quotes.
    require(!failed(create_price_file({.ticker = ticker, .dates = {first, first, first}})),
            "an empty history is made");
    for (const std::string& line : lines) {
      require(!failed(write_line_checked(quotes, ticker + line)), "a quote is written");
    }
  }
  // Checked, because text still held by the writer could fail to reach the disk only now, and the
  // import would then read a short file.
  require(!failed(close_stream_checked(quotes)), "the quote file is closed");
}

void check_histories(int tickers, const std::vector<DatedPrices>& days) {
  // The mere existence of the log fails the run, so a quote that the import complained about
  // cannot go unnoticed.
  require(!file_exists(kMessageLogFile), "nothing is logged");
  for (int number = 0; number < tickers; ++number) {
    PriceFileHandle history = open_price_file(ticker_of(number), IfMissing::Report);
    for (const auto& [day, prices] : days) {
      require(read_price_record(history, day).prices.close == prices.close, "a close is stored");
    }
  }
}

void run(int tickers) {
  const ScratchMachine machine;
  const std::vector<DatedPrices> days = one_history();
  // The parameters are dated on the last day of the quotes, so no quote lies after that date.
  require(!failed(sample::write_parameters(sample::standard_parameters(days.back().day))),
          "the parameters are written");
  write_quotes(tickers, days);
  std::printf("%zu quotes for %d tickers\n", kDays * tickers, tickers);

  // The second pass meets days that are already stored. The same check follows both, so importing
  // twice must leave the closes unchanged.
  for (const auto* label : {"Import into empty histories", "Import the same again"}) {
    measure(label, [] {
      require(!failed(run_quote_import({.stocks = true}, kProgress, "")), "the import succeeds");
    });
    // Stands outside the measured work, so that reading the histories back does not count as
    // import time.
    check_histories(tickers, days);
  }
  print_peak_memory();
}

}  // namespace
}  // namespace orv::bench

int main(int argc, char** argv) {
  orv::bench::run(orv::bench::size_argument(argc, argv, orv::bench::kUsualTickers));
}
