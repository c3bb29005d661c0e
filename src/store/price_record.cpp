/*
 * Packs and unpacks one day's record in place. Every offset follows from the price format, and the
 * security kind decides whether open interest comes after the volume and how a fund's fields are
 * treated. Packing tests all the prices before it writes the first, because put_price converts
 * without checking. Reading and writing share the same size and offset functions, so a change to
 * those changes both.
 */
#include "store/price_record.h"

#include <algorithm>
#include <array>
#include <limits>

namespace orv {
namespace {

// The order is that of the prices in the record, and the last name counts them.
enum PricePlace : std::size_t { kOpen, kHigh, kLow, kClose, kPricesPerRecord };

constexpr std::size_t kWholePartSize = sizeof(std::uint16_t);
constexpr std::size_t kCountSize = sizeof(std::int32_t);

constexpr std::size_t price_size(PriceFormat format) {
  switch (format) {
    case PriceFormat::Integer: return sizeof(std::int32_t);
    case PriceFormat::FourDecimals: return kWholePartSize + sizeof(std::uint16_t);
    case PriceFormat::TwoDecimals:
    case PriceFormat::Fraction: return kWholePartSize + sizeof(std::uint8_t);
    // A format with no case of its own has just the two-byte whole part; get_price and put_price
    // treat it the same way.
    default: return kWholePartSize;
  }
}

// With two decimals a price takes 3 bytes, so the volume is at 12 and the open interest at 16.
constexpr std::size_t volume_offset(PriceFormat format) {
  return kPricesPerRecord * price_size(format);
}

constexpr std::size_t open_interest_offset(PriceFormat format) {
  return volume_offset(format) + kCountSize;
}

// The factors here and in put_price, and their order, are part of the format: others would change
// the last bit of a price.
double get_price(ConstBytes record, PricePlace place, PriceFormat format) {
  const std::size_t offset = place * price_size(format);
  const std::size_t fraction = offset + kWholePartSize;
  const double whole = get_u16(record, offset);
  switch (format) {
    case PriceFormat::Integer: return get_i32(record, offset);
    case PriceFormat::FourDecimals: return whole + get_u16(record, fraction) * 0.0001;
    case PriceFormat::TwoDecimals: return whole + record[fraction] * 0.01;
    // A thirty-second is 3125 hundred-thousandths, so 16 of them read as 0.5.
    case PriceFormat::Fraction: return whole + record[fraction] * 3125.0 * 0.00001;
    default: return whole;
  }
}

// A fraction that rounds up to one is not carried: 12.999 is 12 and 100 hundredths, and reads
// as 13.
void put_price(Bytes record, std::size_t place, PriceFormat format, double price) {
  const std::size_t offset = place * price_size(format);
  // The cast cuts toward zero and is defined only for a price in range, so callers must have asked
  // price_fits first.
  const auto whole = static_cast<std::int32_t>(price);
  if (format == PriceFormat::Integer) {
    put_i32(record, offset, whole);
    return;
  }
  put_u16(record, offset, static_cast<std::uint16_t>(whole));

  const std::size_t at = offset + kWholePartSize;
  const double fraction = static_cast<float>(price - whole);
  if (format == PriceFormat::FourDecimals) {
    put_u16(record, at, static_cast<std::uint16_t>((fraction + 0.00005) * 10000));
  } else if (format == PriceFormat::TwoDecimals) {
    // The added half step turns the cut into rounding: 0.34 gives 34.5 and is stored as 34, where
    // a fraction held just below 0.34 would otherwise become 33.
    record[at] = static_cast<std::uint8_t>((fraction + 0.005) * 100);
  } else if (format == PriceFormat::Fraction) {
    // There is no half step here: 0.52 is 16.64 thirty-seconds, is stored as 16 and reads back as
    // 0.5.
    record[at] = static_cast<std::uint8_t>(fraction * 100000 * 0.00032);
  }
}

template <typename Whole>
bool whole_part_fits(double price) {
  // Adding 1.0 makes the limit a double, so it can't overflow, and lets in a fraction above the
  // largest whole part, such as 65535.5. A NaN fails both comparisons and doesn't fit.
  return price >= std::numeric_limits<Whole>::min() &&
         price < std::numeric_limits<Whole>::max() + 1.0;
}

}  // namespace

std::size_t price_record_size(PriceRecordLayout layout) {
  // A mutual fund's record also has room for the volume, though it is neither read nor written.
  return open_interest_offset(layout.format) + (has_open_interest(layout.kind) ? kCountSize : 0);
}

bool price_fits(double price, PriceFormat format) {
  return format == PriceFormat::Integer ? whole_part_fits<std::int32_t>(price)
                                        : whole_part_fits<std::uint16_t>(price);
}

DailyPrices unpack_price_record(ConstBytes record, PriceRecordLayout layout) {
  const auto [format, kind] = layout;
  DailyPrices prices{.open = get_price(record, kOpen, format),
                     .high = get_price(record, kHigh, format),
                     .low = get_price(record, kLow, format),
                     .close = get_price(record, kClose, format)};
  if (kind == SecurityKind::MutualFund) {
    prices.high = prices.close;
  } else {
    prices.volume = get_i32(record, volume_offset(format));
  }
  if (has_open_interest(kind)) {
    prices.open_interest = get_i32(record, open_interest_offset(format));
  }
  return prices;
}

// Needs no security kind, since the prices come before the fields that depend on it.
double unpack_close(ConstBytes record, PriceFormat format) {
  return get_price(record, kClose, format);
}

bool pack_price_record(PriceRecord record, PriceRecordLayout layout, DailyPrices prices) {
  const PriceFormat format = layout.format;
  const bool is_fund = layout.kind == SecurityKind::MutualFund;
  // The order must match PricePlace, as the index is used as the place. A fund's open is replaced
  // before the check, so an open that doesn't fit can't reject the record.
  const std::array in_order{is_fund ? prices.close : prices.open, prices.high, prices.low,
                            prices.close};
  if (!std::ranges::all_of(in_order, [&](double price) { return price_fits(price, format); })) {
    return false;
  }

  for (std::size_t place = 0; place < in_order.size(); ++place) {
    put_price(record, place, format, in_order[place]);
  }
  if (!is_fund) {
    put_i32(record, volume_offset(format), prices.volume);
  }
  if (has_open_interest(layout.kind)) {
    put_i32(record, open_interest_offset(format), prices.open_interest);
  }
  return true;
}

}  // namespace orv
