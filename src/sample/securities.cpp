/*
 * Reads back the closes of the securities that the sample's accounts trade in. The first failure
 * stays in the market's result and makes later reads return at once, so read_securities needs no
 * checks between them. Callers must look at the result before they use the lists.
 */
#include "sample/securities.h"

#include <algorithm>
#include <utility>

#include "sample/market.h"
#include "store/price_file.h"

namespace orv::sample {
namespace {

constexpr int kCompaniesTraded = 40;
constexpr std::ptrdiff_t kStocksWithOptions = 2;

void read_into(std::vector<Security>& list, std::string_view ticker, Securities& market) {
  if (failed(market.result)) return;
  PriceFileHandle history = open_stock_price_file(ticker, IfMissing::Report);
  auto [result, closes] =
      history.is_open() ? read_closes(history, market.days) : CloseReadings{history.open_result};
  market.result = result;
  // Added even when the reading failed, so a list's last entry may lack its closes.
  list.push_back({history.header, std::move(closes)});
}

}  // namespace

Securities read_securities(const SampleOptions& options) {
  Securities market{.days = trading_days(options)};
  read_into(market.underlyings, "SPX", market);
  // One less than the tickers, because SPX is among them.
  for (int number = 0; number < std::min(options.tickers - 1, kCompaniesTraded); ++number) {
    const PriceFileHeader company = invented_company(number).header;
    if (company.is(SecurityKind::Stock)) read_into(market.stocks, company.ticker, market);
    if (company.is(SecurityKind::MutualFund)) read_into(market.funds, company.ticker, market);
  }
  // Comes after SPX, so index 0 stays the index; draw_trade relies on that for covered calls.
  std::copy_n(market.stocks.begin(), std::min(std::ssize(market.stocks), kStocksWithOptions),
              std::back_inserter(market.underlyings));
  return market;
}

}  // namespace orv::sample
