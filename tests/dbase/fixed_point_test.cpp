/*
 * Checks the conversion between numbers and fixed-width text, first with chosen edge cases, then
 * against the C library. The size of the text passed to format_number() sets the width, and
 * parse_number() must read the result back.
 */
#include "dbase/fixed_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace orv::test {
namespace {

using namespace dbase;

TEST(FixedPoint, ANumberTooWideGivesUpDecimalsAndThenFails) {
  // 9999.996 rounds to 10000.00, one character too wide for 7, so a decimal is dropped. Exact
  // halves go to the even digit, and a value rounded to zero loses its minus sign.
  const struct {
    double value;
    std::size_t decimals;
    std::string text;
  } cases[] = {
      {12.5, 2, "  12.50"},     {-0.25, 2, "  -0.25"},    {-0.001, 2, "   0.00"},
      {0.125, 2, "   0.12"},    {0.375, 2, "   0.38"},    {-0.5, 0, "    0"},
      {9999.99, 2, "9999.99"},  {9999.996, 2, "10000.0"}, {-1234.56, 2, "-1234.6"},
      {123456.7, 2, " 123457"}, {-999999, 2, "-999999"},  {9999999.5, 2, "*******"},
      {-1000000, 2, "*******"}, {-10000, 0, "*****"},     {1e300, 2, "*******"},
      {NAN, 2, "*******"},      {-INFINITY, 0, "*****"},  {1e18, 0, " 1000000000000000000"},
  };
  for (const auto& [value, decimals, expected] : cases) {
    std::string text(expected.size(), '?');
    EXPECT_EQ(format_number(text, value, decimals), expected[0] != '*') << value;
    EXPECT_EQ(text, expected);
  }
}

TEST(FixedPoint, AgreesWithTheCLibraryAlsoNextToHalves) {
  std::mt19937_64 random;
  for (int i = 0; i < 200'000; ++i) {
    const int decimals = static_cast<int>(random() % 10);
    const int width = 1 + static_cast<int>(random() % 19);
    const auto units = static_cast<double>(random() >> (10 + random() % 54));
    double value = (units + (i % 4 == 0 ? 0.3 : 0.5)) / std::pow(10, decimals);
    // By i % 4 the fraction is 0.3, a half, just below a half or just above it.
    if (i % 4 > 1) value = std::nextafter(value, i % 4 == 2 ? 0 : INFINITY);
    // Zero units stay positive, because printf would write -0 where format_number() writes 0.
    if (units > 0 && random() % 2 == 0) value = -value;

    char expected[64];
    if (std::snprintf(expected, sizeof expected, "%*.*f", width, decimals, value) > width) continue;
    std::string text(width, '?');
    ASSERT_TRUE(format_number(text, value, decimals));
    ASSERT_EQ(text, expected);
    ASSERT_EQ(parse_number(text, decimals), std::atof(expected)) << text;
  }
}

TEST(FixedPoint, ReadsTextsOfAnyShape) {
  // Reading stops at the first character that does not fit. Slash and colon are the neighbours of
  // 0 and 9 in ASCII.
  const std::pair<std::string_view, double> cases[] = {
      {"       ", 0},     {"10000.5", 10000.5}, {" 123457", 123457}, {"12.5   ", 12.5},
      {"   -.25", -0.25}, {"    .25", 0.25},    {"  +1.25", 1.25},   {"1 23.45", 1},
      {"  1-.45", 1},     {" --1.45", 0},       {"  12.4x", 12.4},   {"*******", 0},
      {"  12.  ", 12},    {"  1:.00", 1},       {"  1/.00", 1},      {"", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(parse_number(text, 2), value) << text;
}

}  // namespace
}  // namespace orv::test
