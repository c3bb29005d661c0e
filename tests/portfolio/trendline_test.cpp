/*
 * Covers trendlines from arithmetic to storage. A line is given by two dated points; its value on
 * a day feeds the test for a crossing and the choice of the two values nearest to a price, with 0
 * standing for a line that has no value that day. The later tests check the packed three-byte
 * prices and that lines are written into price files without disturbing other bytes.
 */
#include "portfolio/trendline_store.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace portfolio;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::FloatEq;
using TrendlineStore = MachineTest;

// Rises by 0.2 a day, so it stands at 11 on day 105 and, carried on past its second point, at 14
// on day 120.
constexpr Trendline kRising{{100, 10}, {110, 12}};

TEST(Trendlines, RunOnFromTheirEarlierPoint) {
  // The second line has its points in reverse order and must give the same values. Two equal
  // points make a level line, but two prices on one day define no slope and give 0.
  const TrendlineSet lines{
      {kRising, {{110, 12}, {100, 10}}, {{105, 7}, {105, 7}}, {{100, 7}, {100, 8}}}};
  EXPECT_THAT(trendline_value_at(lines, 99), ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(trendline_value_at(lines, 105), ElementsAre(FloatEq(11), FloatEq(11), 7, 0));
  EXPECT_THAT(trendline_value_at(lines, 120), ElementsAre(FloatEq(14), FloatEq(14), 7, 0));
  // A point on day 0 marks the line as unset; otherwise day 20 would give 7.
  EXPECT_THAT(trendline_value_at({{{{0, 5}, {10, 6}}}}, 20), ElementsAre(0, 0, 0, 0));
}

TEST(Trendlines, AreCrossedWhenTheMovesMeet) {
  // The pairs are values before and after. Meeting at either end counts as a crossing, but two
  // moves that coincide throughout do not.
  EXPECT_TRUE(crosses_trendline({10, 12}, {11, 11}));
  EXPECT_TRUE(crosses_trendline({10, 12}, {9, 13}));
  EXPECT_TRUE(crosses_trendline({10, 11}, {11, 11}));
  EXPECT_TRUE(crosses_trendline({11, 10}, {11, 11}));
  EXPECT_FALSE(crosses_trendline({10, 10.5}, {11, 11}));
  EXPECT_FALSE(crosses_trendline({10, 9}, {11, 11}));
  EXPECT_FALSE(crosses_trendline({11, 11}, {11, 11}));
}

TEST(Trendlines, TheNearestTwoMakeTheBand) {
  EXPECT_THAT(nearest_trendline_values(10, {50, 0, 0, 0}), ElementsAre(50, 50));
  // With two lines the values keep the order of the set although 11 is nearer to 10, so callers
  // must not take the first for the nearest. With three or more the nearest comes first: below, 11
  // is 1 away and 8 is 2 away. A single line fills both places.
  EXPECT_THAT(nearest_trendline_values(10, {50, 11, 0, 0}), ElementsAre(50, 11));
  EXPECT_THAT(nearest_trendline_values(10, {50, 40, 9, 0}), ElementsAre(9, 40));
  EXPECT_THAT(nearest_trendline_values(10, {50, 13, 8, 11}), ElementsAre(11, 8));
}

TEST(Trendlines, ALineThatIsNotThereOnTheDayIsPassedOver) {
  // A 0 is 10 away from the price and would beat 20 or 30 if it were taken for a value.
  EXPECT_THAT(nearest_trendline_values(10, {20, 30, 0, 9.5}), ElementsAre(9.5, 20));
  EXPECT_THAT(nearest_trendline_values(10, {0, 30, 11, 9.5}), ElementsAre(9.5, 11));
  EXPECT_THAT(nearest_trendline_values(10, {0, 0, 30, 0}), ElementsAre(30, 30));
  EXPECT_THAT(nearest_trendline_values(10, {0, 20, 0, 30}), ElementsAre(20, 30));
  EXPECT_THAT(nearest_trendline_values(10, {0, 0, 0, 0}), ElementsAre(0, 0));
}

TEST(Price24, RoundsToHundredthsWithinItsRange) {
  const std::pair<float, std::string> cases[] = {
      {12.345f, "\xD3\x04\0"s}, {0.004f, "\0\0\0"s}, {-1, "\0\0\0"s}, {1e30f, "\xFF\xFF\xFF"s}};
  std::array<std::uint8_t, 3> bytes{0x39, 0x30, 0};
  EXPECT_FLOAT_EQ(get_price24(bytes, 0), 123.45f);
  for (const auto& [price, expected] : cases) {
    put_price24(bytes, 0, price);
    EXPECT_EQ(text_of(bytes), expected) << price;
  }
}

TEST_F(TrendlineStore, ChangesOnlyTheLinesInEitherKindOfFile) {
  const struct {
    std::string ticker, file;
    // Where the four lines lie, ten bytes each. The stock file has them in one run; the group file
    // has two near the start and two from byte 512 on.
    PriceKind kind;
    std::array<std::size_t, 4> offsets;
  } cases[] = {{"ACME", "ACME.DTA", SecurityKind::Stock, {96, 106, 116, 126}},
               {"BANKS", "BANKS.IDD", GroupType::Group, {69, 79, 512, 522}}};
  for (const auto& [ticker, file, kind, offsets] : cases) {
    ASSERT_EQ(create_price_file({.ticker = ticker, .name = "A name", .kind = kind}), Result::Ok);
    files.patch(file, 600, "kept");
    std::string expected = files.read(file);
    EXPECT_EQ(read_trendlines(ticker).lines, TrendlineSet{});

    TrendlineSet lines{kRising, kRising, kRising, kRising};
    ASSERT_EQ(write_trendlines(lines, ticker), Result::Ok);
    // Days 100 and 110 are the characters d and n, and the prices 10 and 12 are 1000 and 1200
    // hundredths. Comparing the whole file afterwards shows that nothing else moved.
    for (const auto offset : offsets) expected.replace(offset, 10, "d\0\xE8\x03\0n\0\xB0\x04\0"s);
    EXPECT_EQ(files.read(file), expected);

    // The two calls remove the fourth and then the third line, so the set passed in has to be
    // updated along with the file.
    ASSERT_EQ(clear_last_trendline(lines, ticker), Result::Ok);
    ASSERT_EQ(clear_last_trendline(lines, ticker), Result::Ok);
    EXPECT_THAT(read_trendlines(ticker).lines,
                ElementsAre(kRising, kRising, Trendline{}, Trendline{}));
  }
}

TEST_F(TrendlineStore, ReportsAMissingFileAndAFailedFirstBlock) {
  TrendlineSet lines{};
  EXPECT_EQ(read_trendlines("BANKS").result, Result::Missing);
  EXPECT_EQ(write_trendlines(lines, "BANKS"), Result::Missing);
  // With no line to clear the file is not needed, so its absence is no error.
  EXPECT_EQ(clear_last_trendline(lines, "BANKS"), Result::Ok);

  ASSERT_EQ(create_price_file({.ticker = "BANKS", .kind = GroupType::Group}), Result::Ok);
  // One write fails and later ones would succeed, so the result of the first must not be
  // overwritten by that of the second.
  fail_one_write(1);
  script(sees("out of disk space"), Key::Enter);
  EXPECT_EQ(write_trendlines({kRising}, "BANKS"), Result::DiskFull);
}

}  // namespace
}  // namespace orv::test
