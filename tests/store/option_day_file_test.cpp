/*
 * Checks the 512-byte header of an option day file in both directions, the exchange of option
 * roots and index symbols, and the three-byte integers. The header is written to disk, compared
 * with a block built by hand, and unpacked again from those same bytes.
 */
#include "store/option_day_file.h"

#include "store/option_root_map.h"
#include "store/packed_integer.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace std::string_literals;
using OptionDayFile = MachineTest;

TEST_F(OptionDayFile, TheHeaderHasItsBytes) {
  OptionRootHeader header{.underlying = "ACME",
                          .kind = OptionFileKind::CurrentDay,
                          .first_date = 0x1569,
                          .last_date = 0x156A,
                          .block_count = 3,
                          .free_list_head = 2};
  header.day_ring[option_ring_slot(0x1569)] = 3;  // Slot 3915, which is 11 in the ring.
  parameters().paths.option = "O\\";
  files.make_directory("O");
  ASSERT_EQ(create_option_day_file("ACM", header), Result::Ok);

  // A ring entry takes two bytes, so slot 11 lies at byte 22. From byte 500 come the kind and four
  // words, each low byte first: the two dates, the block count and the head of the free list.
  const std::string bytes = std::string(512, '\0')
                                .replace(22, 1, "\3")
                                .replace(492, 4, "ACME")
                                .replace(500, 9, "C\x69\x15\x6A\x15\3\0\2\0"s);
  EXPECT_EQ(files.read("O/DO_ACM.DAT"), bytes);
  Block block;
  std::ranges::copy(bytes, block.begin());
  EXPECT_THAT(unpack_option_root_header(block),
              testing::FieldsAre(header.day_ring, "ACME", header.kind, 0x1569, 0x156A, 3, 2));

  EXPECT_EQ(create_option_day_file("\\..\\X", header), Result::Missing);
}

TEST(OptionRootMap, TheFirstThreeCharactersDecide) {
  using enum RootMapping;
  // OEZA loses its fourth character because the whole symbol is replaced. The result is true only
  // when the symbol changes, so SPX, which is an index already, gives false, as do lower case and
  // a symbol of two characters.
  for (const auto& [direction, given, mapped] : {std::tuple{RootToIndex, "SPZ", "SPX"},
                                                 {IndexToRoot, "XAU", "XAZ"},
                                                 {RootToIndex, "OEZA", "OEX"},
                                                 {RootToIndex, "SPX", "SPX"},
                                                 {RootToIndex, "spz", "spz"},
                                                 {IndexToRoot, "XO", "XO"}}) {
    std::string symbol = given;
    EXPECT_EQ(map_index_option_root(direction, symbol), std::string{given} != mapped);
    EXPECT_EQ(symbol, mapped);
  }
}

TEST(PackedInteger, TakesThreeBytesLowFirst) {
  std::array<std::uint8_t, 5> bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(get_u24(bytes, 1), 16'777'215U);
  // The 7 in the fourth byte is dropped, and the bytes on either side keep their 0xFF.
  put_u24(bytes, 1, 0x7010203);
  EXPECT_THAT(bytes, testing::ElementsAre(0xFF, 3, 2, 1, 0xFF));
  EXPECT_EQ(get_u24(bytes, 1), 0x010203U);
}

}  // namespace
}  // namespace orv::test
