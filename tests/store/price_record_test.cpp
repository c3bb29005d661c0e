/*
 * Checks how a day's prices become the bytes of a record and come back, for six pairs of format
 * and kind, and which prices are refused. Records are filled with kOld before packing, so that a
 * byte left alone can be told from one that was set; stored() sends a single close there and back.
 */
#include "store/price_record.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

namespace orv::test {
namespace {

using enum PriceFormat;
using enum SecurityKind;
using ByteList = std::vector<std::uint8_t>;

constexpr std::uint8_t kOld = 0xEE;

ByteList packed(PriceRecordLayout layout, const DailyPrices& prices) {
  ByteList record(price_record_size(layout), kOld);
  EXPECT_TRUE(pack_price_record(record, layout, prices));
  return record;
}

double stored(double price, PriceFormat format) {
  return unpack_close(packed({format, Stock}, {.close = price}), format);
}

TEST(PriceRecord, EachFormatAndKindHasItsBytes) {
  // The fractions tell the formats apart: 0.375 becomes 38 hundredths after rounding, 12
  // thirty-seconds or 3750 = 0x0EA6 ten-thousandths, and Integer drops it. The 5000 comes back
  // only for the option and the future, whose records have four more bytes for it.
  const DailyPrices day{12.375, 300.5, 1.0625, 258.25, 0x01020304, 5000};
  const struct {
    PriceRecordLayout layout;
    ByteList bytes;
    DailyPrices read_back;
  } cases[] = {
      {{TwoDecimals, Stock},
       {12, 0, 38, 44, 1, 50, 1, 0, 6, 2, 1, 25, 4, 3, 2, 1},
       {12.38, 300.5, 1.06, 258.25, 0x01020304}},
      {{Fraction, Option},
       {12, 0, 12, 44, 1, 16, 1, 0, 2, 2, 1, 8, 4, 3, 2, 1, 0x88, 0x13, 0, 0},
       day},
      {{FourDecimals, Index},
       {12, 0, 0xA6, 0x0E, 44, 1, 0x88, 0x13, 1, 0, 0x71, 2, 2, 1, 0xC4, 9, 4, 3, 2, 1},
       {12.375, 300.5, 1.0625, 258.25, 0x01020304}},
      {{Integer, Future},
       {12, 0, 0, 0, 44, 1, 0, 0, 1, 0, 0, 0, 2, 1, 0, 0, 4, 3, 2, 1, 0x88, 0x13, 0, 0},
       {12, 300, 1, 258, 0x01020304, 5000}},
      {{SixDecimals, Warrant},
       {12, 0, 44, 1, 1, 0, 2, 1, 4, 3, 2, 1},
       {12, 300, 1, 258, 0x01020304}},
      {{PriceFormat{'?'}, MutualFund},
       {2, 1, 44, 1, 1, 0, 2, 1, kOld, kOld, kOld, kOld},
       {258, 258, 1, 258}},
  };
  for (const auto& [layout, bytes, read_back] : cases) {
    SCOPED_TRACE(static_cast<char>(layout.format));
    EXPECT_EQ(packed(layout, day), bytes);
    EXPECT_EQ(unpack_price_record(bytes, layout), read_back);
  }
}

TEST(PriceRecord, EveryStepOfAFormatSurvivesBeingStoredTwice) {
  for (const auto& [format, steps] :
       {std::pair{Fraction, 32}, {TwoDecimals, 100}, {FourDecimals, 10000}}) {
    for (const int whole : {0, 12, 65535}) {
      for (int step = 0; step < steps; ++step) {
        // In a double 0.29 * 100 is a little below 29, so cutting off instead of rounding would
        // lose a step. Thirty-seconds are exact in binary and can be cut.
        const double price = whole + static_cast<double>(step) / steps;
        ASSERT_NEAR(stored(stored(price, format), format), price, 1e-9);
      }
    }
  }
}

TEST(PriceRecord, DecimalsRoundAndThirtySecondsAreCutOff) {
  EXPECT_DOUBLE_EQ(stored(12.999, TwoDecimals), 13);
  EXPECT_DOUBLE_EQ(stored(12.99996, FourDecimals), 13);
  // 0.999 * 32 is 31.97, which is cut to 31, and 31 / 32 = 0.96875.
  EXPECT_DOUBLE_EQ(stored(12.999, Fraction), 12.96875);
  EXPECT_DOUBLE_EQ(stored(-70000.9, Integer), -70000);
}

TEST(PriceRecord, APriceThatWouldReadAsAnotherIsRefused) {
  EXPECT_TRUE(price_fits(65535.99, TwoDecimals));
  EXPECT_TRUE(price_fits(2147483647.5, Integer));
  EXPECT_FALSE(price_fits(2147483648.0, Integer));
  // In two bytes 65536 would read back as 0. The open is good and the low is not, so an untouched
  // record shows that the prices are checked before any is written.
  for (const double price : {65536.0, -0.5, std::nan("")}) {
    ByteList record(16, kOld);
    EXPECT_FALSE(pack_price_record(record, {TwoDecimals, Stock}, {.open = 1, .low = price}));
    EXPECT_THAT(record, testing::Each(kOld));
  }
}

}  // namespace
}  // namespace orv::test
