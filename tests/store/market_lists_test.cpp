/*
 * Checks the ticker, group and option series lists, which are keyed files with a layout each. A
 * test stores a record through KeyedFile and looks at the bytes in the .DAT file, or patches the
 * bytes and reads the fields. The find functions give the name of a list without its extension.
 */
#include "store/market_lists.h"

#include "store/keyed_file.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using MarketLists = MachineTest;
using namespace std::string_literals;

TEST_F(MarketLists, RewritingATickersOptionDayLeavesItsOtherBytes) {
  files.make_directory("STOCKS");
  parameters().paths.stock = "STOCKS\\";
  EXPECT_EQ(find_ticker_list(), std::nullopt);
  KeyedFile list = KeyedFile::open(0, "STOCKS\\TICLIST", kTickerLayout);
  EXPECT_EQ(find_ticker_list(), "STOCKS\\TICLIST");
  KeyedRecord ticker{kTickerLayout};
  ASSERT_TRUE(list.store("IBM", ticker).found());
  // The dots fill the bytes that no field here sets, so a rewrite that cleared or padded any of
  // them would show. The s suffix keeps the zeros inside the text, which would otherwise end at
  // the first one.
  std::string bytes(128, '.');
  bytes.replace(0, 12, "IBM\0\0\0\0\0Big\0"s).replace(43, 3, "SFD").replace(55, 1, "A");
  files.patch("STOCKS/TICLIST.DAT", 0, bytes);

  const KeyedResult found = list.get("IBM", ticker);
  EXPECT_EQ(ticker.text(TickerField::Name), "Big");
  EXPECT_EQ(ticker.letter(TickerField::Kind), 'S');
  EXPECT_EQ(ticker.letter(TickerField::DisplayType), 'D');
  EXPECT_EQ(ticker.letter(TickerField::Status), kActiveStatus);
  put_text_at(ticker.bytes(TickerField::FirstOptionDay), 0, "5480\0"s);
  EXPECT_EQ(list.update(found.record, ticker), found);
  EXPECT_EQ(files.read("STOCKS/TICLIST.DAT").substr(0, 128), bytes.replace(83, 5, "5480\0"s));
}

TEST_F(MarketLists, AGroupsMembersEndAtTheFirstBlankOne) {
  KeyedRecord group{kGroupLayout};
  group.set_letter(GroupField::Status, kActiveStatus);
  // The first name fills its eight bytes and so has no zero after it. Blanks inside a name are
  // stored but dropped on reading, and the third, blank name ends the list, so GE isn't read.
  const std::string members[] = {"ABCDEFGH", " K O", "  ", "GE"};
  pack_group_members(group.bytes(GroupField::Members), members);
  ASSERT_TRUE(KeyedFile::open(0, kGroupListName, kGroupLayout).store("TECH", group).found());

  EXPECT_EQ(find_group_list(), "GRPLIST");
  EXPECT_EQ(files.read("GRPLIST.DAT")[41], 'A');
  EXPECT_EQ(files.read("GRPLIST.DAT").substr(90, 16), "ABCDEFGH K O\0\0\0\0"s);
  EXPECT_THAT(unpack_group_members(group.bytes(GroupField::Members)),
              testing::ElementsAre("ABCDEFGH", "KO"));
}

TEST_F(MarketLists, AnOptionSeriesIsFoundByItsSymbol) {
  KeyedFile list = KeyedFile::open(0, "IBMOPT", kOptionSeriesLayout);
  KeyedRecord series{kOptionSeriesLayout};
  series.set_text(OptionSeriesField::Symbol, "IBMAO");
  series.set_text(OptionSeriesField::UnitsPerContract, "100");
  series.set_text(OptionSeriesField::SecondDate, "01/05/95");
  ASSERT_TRUE(list.store("9501075", series).found());
  // The same record gets a second key, so its symbol leads to record 1 as well.
  ASSERT_TRUE(list.add_key("9501075", series, kOptionSymbolIndex).found());

  EXPECT_EQ(list.get("IBMAO", series, kOptionSymbolIndex).record, 1);
  EXPECT_EQ(files.read("IBMOPT.DAT").substr(18, 28), "100" + std::string(17, '\0') + "01/05/95");
  EXPECT_EQ(find_option_series_list("IBM"), "IBMOPT");
  EXPECT_EQ(find_option_series_list("\\IBM"), std::nullopt);
}

}  // namespace
}  // namespace orv::test
