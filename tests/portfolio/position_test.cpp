/*
 * Pins down the 108-byte form of a position record, the text form of its key, and the sums worked
 * out from quantity, units, prices and fees. Packing starts from the bytes the record was read
 * from, held in as_read, and replaces what has changed, so unpacking and packing again must
 * reproduce unknown or damaged content. The tests need no files or screen and work on plain
 * values.
 */
#include "portfolio/position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "lib/text/byte_codec.h"

namespace orv::test {
namespace {

using namespace portfolio;
using namespace std::string_view_literals;

TEST(PositionRecord, PacksEveryMemberInItsPlace) {
  const PositionRecord position{.number = 1234,
                                .date_acquired = 5000,
                                .date_sold = -2,
                                .kind = TradeKind::SellShort,
                                .issue = Issue::EquityOption,
                                .ticker = "LONGTICKER",
                                .quantity = 3,
                                .units_per_contract = 100,
                                .entry_price = 1.5,
                                .closing_price = 4.5,
                                .fees = 2.5,
                                .cost = 3.5,
                                .storage_type = PriceFormat::Fraction,
                                .display_type = PriceFormat::TwoDecimals,
                                .alert_kind = AlertKind::TrailingStop,
                                .highest = 5.5,
                                .lowest = 6.5,
                                .stop_level = 7.5,
                                .far_edge = 8.5,
                                .gain = 9.5,
                                .roi = -20,
                                .annualised_roi = 300,
                                .alert_status = "HS"};
  const PositionBytes bytes = pack_position(position);

  // Integers are stored low byte first, so 1234 (0x04D2) gives D2 04. The ticker is cut to eight
  // characters and a closing NUL.
  EXPECT_EQ(text_of(bytes).substr(0, 21), "\xD2\x04\x88\x13S\0E\0V\0LONGTICK\0\x03\0"sv);
  // The nine doubles run from 1.5 to 9.5 in stored order, which is not member order: fees and cost
  // come before the closing price.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(get_double(bytes, 21 + 8 * i), 1.5 + i);
  // Negative values are in two's complement, so a return of -20 is EC FF and a sale date of -2 is
  // FE FF.
  EXPECT_EQ(text_of(bytes).substr(93), "\xEC\xFF\x2C\x01\x64\0\xFE\xFFHS\0F\0D\0"sv);

  PositionRecord unpacked = unpack_position(bytes);
  // Without the bytes it was read from, the record has to be rebuilt from its members alone, which
  // proves that unpacking filled them in.
  unpacked.as_read = {};
  EXPECT_EQ(pack_position(unpacked), bytes);
}

TEST(PositionRecord, KeepsEveryByteThatWasNotChanged) {
  PositionBytes bytes;
  std::iota(bytes.begin(), bytes.end(), 100);
  bytes[13] = 0;                             // Leftovers follow the ticker.
  // This is the fifth double, at 21 + 4 * 8. NaN is unequal even to itself, so a plain comparison
  // would take the member for changed.
  std::fill_n(bytes.begin() + 53, 8, 0xFF);  // Not a number.

  PositionRecord position = unpack_position(bytes);
  // The ticker starts at byte 10, where the values 110, 111 and 112 spell nop, and ends at the
  // zero in byte 13.
  EXPECT_EQ(position.ticker, "nop");
  EXPECT_EQ(pack_position(position), bytes);

  position.kind = TradeKind::Buy;
  // A new kind may alter its own two bytes and nothing else.
  put_text_at(bytes, 4, "B\0"sv);
  EXPECT_EQ(pack_position(position), bytes);
}

TEST(PositionKey, OnlyFourDigitsAndAKnownRoleAreWellFormed) {
  const PositionKey key{1234, Role::Strategy};
  EXPECT_EQ(key.text(), "1234*");
  EXPECT_EQ(key.with_role(Role::Underlying).text(), "1234U");
  EXPECT_TRUE(key.with_role(Role::LegD).is_well_formed());
  EXPECT_FALSE(key.with_role(Role::LegD).is_transaction());

  // These are too short, have a blank among the digits, are too long, or end in a character that
  // is no role.
  for (const std::string_view text : {"", "999 ", "999 *", "10000 ", "1000  ", "1234E", "10000"}) {
    EXPECT_FALSE(PositionKey{text}.is_well_formed()) << text;
  }
}

TEST(PositionAmounts, CountUnitsAndFees) {
  PositionRecord option{.kind = TradeKind::Buy,
                        .quantity = 2,
                        .units_per_contract = 100,
                        .entry_price = 3.5,
                        .closing_price = 4.25,
                        .fees = 50};
  // 2 contracts of 100 units at 4.25 make 850, and at 3.5 they make 700. Fees of 50 raise the cost
  // of a purchase to 750 but lower the proceeds of a short sale to 650.
  EXPECT_EQ(sales_amount(option), 850);
  EXPECT_EQ(cost_amount(option), 700);
  EXPECT_EQ(cost_with_fees(option), 750);
  option.kind = TradeKind::SellShort;
  EXPECT_EQ(cost_with_fees(option), 650);

  StrategyParts parts{.legs = {option, option, option}, .underlying = option};
  parts[Role::LegB].kind = TradeKind::Buy;
  parts[Role::LegC].kind = TradeKind::Hold;
  const StrategyTotals totals = total_of_legs(parts);
  // The short leg counts as -700, the bought and the held leg as +700 each, which leaves 700. Fees
  // add up regardless of direction, and 150 shows that the underlying is left out.
  EXPECT_EQ(totals.entry_value, 700);
  EXPECT_EQ(totals.closing_value, 850);
  EXPECT_EQ(totals.fees, 150);
}

TEST(PositionAmounts, LongTermBeginsAt365Days) {
  EXPECT_FALSE(is_long_term({.date_acquired = 1000, .date_sold = 1364}));
  EXPECT_TRUE(is_long_term({.date_acquired = 1000, .date_sold = 1365}));
}

}  // namespace
}  // namespace orv::test
