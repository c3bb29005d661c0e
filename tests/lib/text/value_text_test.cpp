/*
 * Checks how prices become text and how text is fitted to columns or read back as numbers. The
 * price tests feed tables of cases through one helper, which formats a value in a given width and
 * compares the result. The remaining tests call the text functions directly, mostly at their
 * limits.
 */
#include "lib/text/value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv::test {
namespace {

using enum PriceFormat;

struct PriceCase {
  double value;
  PriceFormat format;
  std::string_view text;
  std::size_t width = 12;
};

void expect_price_texts(std::initializer_list<PriceCase> cases) {
  for (const auto& [value, format, text, width] : cases) {
    EXPECT_EQ(format_price_text(value, format, width), text) << value;
  }
}

TEST(PriceText, FollowsTheFormatLetter) {
  expect_price_texts({{1234.567, Integer, "1235"},
                      {1234.567, TwoDecimals, "1234.57"},
                      {-1.5, FourDecimals, "-1.5000"},
                      {0.1234567, SixDecimals, "0.123457"},
                      {1, PriceFormat{'Z'}, ""}});
}

TEST(PriceText, FractionsAreReducedThirtySeconds) {
  // Fractions are rounded to the nearest thirty-second and then reduced: 0.3 is 9.6
  // thirty-seconds, so 10/32, shown as 5/16. The 0.01 of 3.01 is 0.32 of a thirty-second and
  // vanishes.
  expect_price_texts({{12.5, Fraction, "12 1/2"},
                      {0.03125, Fraction, "1/32"},
                      {-0.25, Fraction, "-1/4"},
                      {-2.5, Fraction, "-2 1/2"},
                      {3, Fraction, "3"},
                      {12.3, Fraction, "12 5/16"},
                      {3.01, Fraction, "3"},
                      {2.9999, Fraction, "2 1/1"}});
}

TEST(PriceText, OneTooLongLosesItsFractionFirst) {
  expect_price_texts({{100.375, Fraction, "100 3/8", 7},
                      {100.375, Fraction, "100", 5},
                      {1234.567, TwoDecimals, "1234", 5},
                      {1234567.5, TwoDecimals, "1234567", 6},
                      {99999.9, Integer, "100", 3}});
  EXPECT_EQ(price_text_or_stars(1234.567, TwoDecimals, 4), "1234");
  // The whole part 1234 needs four places, so three leave room for nothing but stars.
  EXPECT_EQ(price_text_or_stars(1234.567, TwoDecimals, 3), "***");
  EXPECT_EQ(price_text_or_stars(-1e308, Fraction, 3), "***");
}

TEST(ValueText, TextsAreFittedToColumns) {
  std::string text = "42";
  EXPECT_EQ(right_align_in_place(text, '0', 5), "00042");
  // The text already has five characters from the call before, and a smaller width doesn't cut it.
  EXPECT_EQ(right_align_in_place(text, ' ', 3), "00042");
  EXPECT_EQ(fit_left("ab", 3) + fit_left("cdef", 3), "ab cde");
  EXPECT_EQ(fit_right("ab", 3) + fit_right("cdef", 3), " abcde");
  EXPECT_EQ(trim("  a b "), "a b");
  EXPECT_EQ(trim("  "), "");
}

TEST(ValueText, NumbersAreReadFromTheStartOfAnyText) {
  EXPECT_EQ(leading_integer(" \t+12.9x"), 12);
  // One sign is accepted; a second one ends the number before its first digit.
  EXPECT_EQ(leading_integer("+-1"), 0);
  EXPECT_EQ(leading_integer("-99999999999"), std::numeric_limits<int>::min());
  EXPECT_EQ(leading_decimal(" -.5x"), -0.5);
  EXPECT_EQ(leading_decimal("-"), 0);
  EXPECT_EQ(leading_decimal("1e999"), HUGE_VAL);
  EXPECT_EQ(leading_decimal("1e-999"), 0);
}

TEST(ValueText, WordsStopAtTheirLimits) {
  // Fractions are dropped towards zero, not rounded.
  EXPECT_EQ(saturate_to_word(-7.9), -7);
  EXPECT_EQ(saturate_to_word(1e300), 32767);
  EXPECT_EQ(saturate_to_word(-HUGE_VAL), -32768);
  EXPECT_EQ(saturate_to_word(std::nan("")), 0);
}

}  // namespace
}  // namespace orv::test
