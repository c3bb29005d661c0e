#pragma once

#include <cstdint>

#include "lib/text/byte_codec.h"
#include "lib/text/value_text.h"
#include "store/security_kind.h"

// One day of a price history: open, high, low and close, each packed by the file's price format,
// then the volume and, for futures and options, the open interest.
namespace orv {

struct DailyPrices {
  double open = 0;
  double high = 0;
  double low = 0;
  double close = 0;
  std::int32_t volume = 0;  // In hundreds.
  std::int32_t open_interest = 0;

  bool operator==(const DailyPrices&) const = default;
};

// The packed bytes of a day, where they lie in their block.
using PriceRecord = Bytes;

struct PriceRecordLayout {
  PriceFormat format;
  SecurityKind kind;
};

std::size_t price_record_size(PriceRecordLayout layout);

// The Integer format holds a signed 32-bit whole part; the others hold 0 up to, not including,
// 65536.
bool price_fits(double price, PriceFormat format);

// A mutual fund's high is its close, and it has no volume.
DailyPrices unpack_price_record(ConstBytes record, PriceRecordLayout layout);
double unpack_close(ConstBytes record, PriceFormat format);

// Decimals are rounded; thirty-seconds, and the fraction of a format without one, are cut off. A
// mutual fund's open is its close, and its volume bytes stay as they are. False, with the record
// unchanged, when a price doesn't fit the format.
[[nodiscard]] bool pack_price_record(PriceRecord record, PriceRecordLayout layout,
                                     DailyPrices prices);

}  // namespace orv
