/*
 * Checks the encoding of numbers and texts in byte records. Values are put at an offset or in a
 * ByteField and compared byte by byte, then read back by the matching getter. Neighbouring bytes
 * hold known values, so a write outside its field shows up.
 */
#include "lib/text/byte_codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

using testing::ElementsAre;

// Values from 0 up are plain little-endian. For a negative value the high byte of the two's
// complement is raised by one within its lower seven bits, with the top bit kept: -257 is FE FF
// and its high byte becomes FF, while -1 is FF FF and wraps to 80.
TEST(ByteCodec, SignedWordsHaveTheirOwnNegativeForm) {
  const struct {
    std::int16_t value;
    std::uint8_t low, high;
  } cases[] = {{0, 0, 0},       {300, 0x2C, 0x01},  {32767, 0xFF, 0x7F}, {-1, 0xFF, 0x80},
               {-256, 0, 0x80}, {-257, 0xFF, 0xFF}, {-512, 0, 0xFF},     {-32768, 0, 0x81}};
  std::array<std::uint8_t, 3> record{7};
  for (const auto& [value, low, high] : cases) {
    put_signed_word(record, 1, value);
    EXPECT_THAT(record, ElementsAre(7, low, high)) << value;
  }
  // The counter is an int because a 16-bit one could not pass 32767 to end the loop.
  for (int value = -32768; value <= 32767; ++value) {
    put_signed_word(record, 1, static_cast<std::int16_t>(value));
    ASSERT_EQ(get_signed_word(record, 1), value);
  }
}

TEST(ByteCodec, NumbersAreLittleEndian) {
  // Offset 1 is odd on purpose, so the numbers are read from unaligned places. The nine bytes
  // leave exactly eight for the double written later.
  std::array<std::uint8_t, 9> record{0, 0xFE, 0xFF, 0x34, 0x92};
  EXPECT_EQ(get_i16(record, 1), -2);
  EXPECT_EQ(get_u16(record, 1), 0xFFFE);
  EXPECT_EQ(get_u32(record, 1), 0x9234FFFE);
  EXPECT_EQ(get_i32(record, 1), -0x6DCB0002);

  put_double(record, 1, -0.1);
  EXPECT_THAT(record, ElementsAre(0, 0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0xBF));
  EXPECT_EQ(get_double(record, 1), -0.1);
}

TEST(ByteCodec, NumbersAreWrittenAsTheyAreReadInTheirFields) {
  constexpr ByteField kWord{1, 2};
  constexpr ByteField kLong{1, 4};
  std::array<std::uint8_t, 6> record{7, 7, 7, 7, 7, 7};
  // The sevens on both sides must survive each write. A field given through chosen has to reach
  // the same bytes as the constant itself.
  put_i16(record, kWord, -2);
  EXPECT_THAT(record, ElementsAre(7, 0xFE, 0xFF, 7, 7, 7));
  EXPECT_EQ(get_u16(record, kWord), 0xFFFE);
  put_u16(record, chosen(kWord), 0x1234);
  EXPECT_EQ(get_i16(record, chosen(kWord)), 0x1234);

  put_i32(record, kLong, -0x6DCB0002);
  EXPECT_THAT(record, ElementsAre(7, 0xFE, 0xFF, 0x34, 0x92, 7));
  EXPECT_EQ(get_u32(record, kLong), 0x9234FFFE);
  put_u32(record, chosen(kLong), 0x01020304);
  EXPECT_EQ(get_i32(record, chosen(kLong)), 0x01020304);
}

TEST(ByteCodec, FieldsInRecordOrderMayLeaveGapsButNeitherOverlapNorPassTheEnd) {
  // The first two fields touch, bytes 5 to 7 form a gap, and the last field ends exactly at 10. In
  // the last case below a width of 3 would end at 11.
  EXPECT_TRUE(in_record_order({{0, 2}, {2, 3}, {8, 2}}, 10));
  EXPECT_FALSE(in_record_order({{0, 2}, {1, 3}}, 10));
  EXPECT_FALSE(in_record_order({{2, 2}, {0, 1}}, 10));
  EXPECT_FALSE(in_record_order({{0, 2}, {8, 3}}, 10));
}

TEST(ByteCodec, TextsStayWithinTheirFields) {
  std::array<std::uint8_t, 6> record{'1', '2', '3', '4', '5', '6'};
  constexpr ByteField kField{1, 3};
  put_text_padded(record, kField, "a");
  EXPECT_THAT(record, ElementsAre('1', 'a', 0, 0, '5', '6'));
  EXPECT_EQ(get_text_at(record, kField), "a");

  // A text that is too long is cut to the field and gets no terminating zero, so the getter must
  // stop at the field's width.
  put_text_padded(record, kField, "abcde");
  EXPECT_EQ(get_text_at(record, kField), "abc");
  // These writes add no zero after the text, and the second keeps only "y" because the record ends
  // there.
  put_text_at(record, 0, "x");
  put_text_at(record, 5, "yz");
  EXPECT_EQ(text_of(record), "xabc5y");
}

TEST(ByteCodec, TextsCompareAsUnsignedBytes) {
  EXPECT_LT(compare_text("AB", "ABC"), 0);
  EXPECT_EQ(compare_text("AB", "AB"), 0);
  // 0xE9 is 233 as an unsigned byte and sorts after "z", which is 122. As a signed char it would
  // be negative and sort first.
  EXPECT_GT(compare_text("\xE9", "z"), 0);
}

}  // namespace
}  // namespace orv::test
