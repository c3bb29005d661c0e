/*
 * Checks the helpers that tie table rows to enum values, so that a table can be indexed by its
 * key. One test covers the check of the rows' order, the other the array built from keyed rows.
 */
#include "lib/enum_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

using testing::ElementsAre;

// Count comes last, so its value is the number of colours and by_key can take it as the size.
enum class Colour { Red, Green, Blue, Count };
using ColourRow = KeyedRow<Colour, int>;

TEST(EnumTable, RowsStandInTheOrderOfTheirKeys) {
  constexpr ColourRow in_order[] = {{Colour::Red, 7}, {Colour::Green, 8}, {Colour::Blue, 9}};
  constexpr ColourRow swapped[] = {{Colour::Green, 8}, {Colour::Red, 7}, {Colour::Blue, 9}};
  // Blue has the value 2 but stands at index 1.
  constexpr ColourRow short_of_one[] = {{Colour::Red, 7}, {Colour::Blue, 9}};
  EXPECT_TRUE(in_key_order(in_order, &ColourRow::key));
  EXPECT_FALSE(in_key_order(swapped, &ColourRow::key));
  EXPECT_FALSE(in_key_order(short_of_one, &ColourRow::key));
  // Counting from 1, the first key would have to be 1, but Red is 0.
  EXPECT_FALSE(in_key_order(in_order, &ColourRow::key, 1));

  struct Numbered {
    int number;
  };
  constexpr Numbered from_one[] = {{1}, {2}, {3}};
  EXPECT_TRUE(in_key_order(from_one, &Numbered::number, 1));
}

TEST(EnumTable, ByKeyGivesTheValuesUnderTheirKeys) {
  constexpr auto values =
      by_key<Colour::Count, int>({{Colour::Red, 7}, {Colour::Green, 8}, {Colour::Blue, 9}});
  EXPECT_THAT(values, ElementsAre(7, 8, 9));
}

}  // namespace
}  // namespace orv::test
