#pragma once

#include <string_view>

#include "lib/result.h"
#include "portfolio/trendline.h"
#include "store/price_file.h"

// A ticker's trendlines in the header of its price history file. An operation that takes a ticker
// gives Missing, with nothing shown, when it has no file; blocks that cannot be read give
// FailedQuietly.
namespace orv::portfolio {

// A price in three bytes of hundredths. One outside 0 to 167,772.15 is stored as the nearer limit.
float get_price24(ConstBytes record, NumberAt<3> at);
void put_price24(Bytes record, NumberAt<3> at, float price);

struct StoredTrendlines {
  Result result = Result::Ok;
  TrendlineSet lines{};
};

StoredTrendlines unpack_trendlines(const PriceFileHandle& history);
// Leaves every other byte of the header as it is.
Result pack_trendlines(PriceFileHandle& history, const TrendlineSet& lines);

StoredTrendlines read_trendlines(std::string_view ticker);
Result write_trendlines(const TrendlineSet& lines, std::string_view ticker);
// Clears the last line that is set, if any is, and then writes the set.
Result clear_last_trendline(TrendlineSet& lines, std::string_view ticker);

}  // namespace orv::portfolio
