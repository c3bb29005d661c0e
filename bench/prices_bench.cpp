// Price histories: writing the sample, reading every close, and storing quotes day by day.
// Usage: prices_bench [tickers]

#include <string>
#include <vector>

#include "lib/calendar/trading_calendar.h"
#include "measure.h"
#include "sample/sample.h"
#include "store/price_file.h"

namespace orv::bench {
namespace {

constexpr int kUsualTickers = 3000;
constexpr std::size_t kDays = 1265;
constexpr std::size_t kNewDays = 334;  // A million quotes for the usual tickers.

// The given day itself is excluded, as it is advanced before the test. That lets run continue from
// the last day of one series into the next without storing a day twice.
std::vector<DayNumber> trading_days_after(DayNumber day, std::size_t count) {
  std::vector<DayNumber> days;
  while (days.size() < count) {
    if (is_trading_day(++day)) days.push_back(day);
  }
  return days;
}

void read_history(PriceFileHandle& history, const std::vector<DayNumber>& days) {
  const auto [result, closes] = read_closes(history, days);
  // Asks for a positive close on the last day, so a history that stops short does not pass as
  // read.
  require(!failed(result) && closes.back() > 0, "reading the closes");
}

// Carries the history forward a day at a time: the record of its last date is read and written
// again under the new day, so every quote costs one read and one write.
void store_quotes(PriceFileHandle& history, const std::vector<DayNumber>& days) {
  for (const DayNumber day : days) {
    const auto [result, prior] = read_price_record(history, history.header.dates.last);
    require(!failed(result) && !failed(write_price_record(history, day, prior)), "storing a quote");
  }
  // The last new day is handed over on closing. The list must not be empty, or back() has nothing
  // to give.
  require(!failed(close_price_file(history, days.back())), "closing");
}

void run(int tickers) {
  const ScratchMachine machine;
  const auto days = trading_days_after(date_to_day_number(1, 1, 2020), kDays);
  const auto new_days = trading_days_after(days.back(), kNewDays);
  const auto for_each_history = [tickers](auto work, const std::vector<DayNumber>& its_days) {
    for (int number = 0; number < tickers; ++number) {
      const std::string ticker =
          number == 0 ? "SPX" : sample::invented_company(number - 1).header.ticker;
      PriceFileHandle history = open_price_file(ticker, IfMissing::Report);
      // The handle lives for one round, so opening the file is part of what is measured for each
      // ticker.
      work(history, its_days);
    }
  };

  measure("write the sample", [&] {
    require(!failed(sample::write_sample({.tickers = tickers,
                                          .first_date = days.front(),
                                          .last_date = days.back(),
                                          .flawed_tickers = false})),
            "writing the sample");
  });
  // Reading goes before storing, so that it meets the histories just as the sample left them.
  measure("read every close", [&] { for_each_history(read_history, days); });
  measure("store the quotes", [&] { for_each_history(store_quotes, new_days); });
}

}  // namespace
}  // namespace orv::bench

int main(int argc, char** argv) {
  orv::bench::run(orv::bench::size_argument(argc, argv, orv::bench::kUsualTickers));
}
