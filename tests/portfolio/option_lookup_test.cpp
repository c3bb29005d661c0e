/*
 * Checks that an option symbol is resolved by way of a day file, which names the underlying, and
 * that this name then leads to the series list and the price file. The fixture gives the index XAU
 * both a price file and a day file, and the tests add damaged day files or a stored series. Where
 * a step finds nothing, the lookup must still hand back usable defaults.
 */
#include "portfolio/option_lookup.h"

#include "store/keyed_file.h"
#include "store/option_day_file.h"
#include "store/price_file.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace portfolio;

class OptionLookups : public MachineTest {
 protected:
  OptionLookups() {
    // These differ from the formats of the XAU price file below, so a result shows which of the
    // two it came from.
    parameters().default_storage_type = PriceFormat::Fraction;
    parameters().default_display_type = PriceFormat::Integer;
    EXPECT_EQ(create_price_file({.ticker = "XAU",
                                 .kind = SecurityKind::Index,
                                 .format = PriceFormat::FourDecimals,
                                 .display_type = PriceFormat::TwoDecimals}),
              Result::Ok);
    EXPECT_EQ(create_option_day_file("XAU", {.underlying = "XAU"}), Result::Ok);
  }
};

TEST_F(OptionLookups, TheRootNamesTheDayFile) {
  files.write("DO_CUT.DAT", std::string(400, 'x'));
  // The root is read at offset 492 and cut to six characters, hence SIXLET. The symbol A leaves
  // nothing in front of a two-letter ending, so its file is DO_.DAT; the 400 bytes of DO_CUT.DAT
  // end before the offset.
  files.write("DO_.DAT", std::string(492, 'x') + "SIXLETTERS");
  EXPECT_EQ(read_option_file_root("XAUAB"), "XAU");
  EXPECT_EQ(read_option_file_root("XAZAB"), "XAU");
  EXPECT_EQ(read_option_file_root("A"), "SIXLET");
  EXPECT_EQ(read_option_file_root("CUTAB"), std::nullopt);
  EXPECT_EQ(read_option_file_root("NONAB"), std::nullopt);
}

TEST_F(OptionLookups, ASeriesIsFoundByItsSymbol) {
  {
    KeyedFile list = KeyedFile::open(1, "XAUOPT", kOptionSeriesLayout);
    KeyedRecord series{kOptionSeriesLayout};
    series.unpack(bytes_of(fit_left("XAZABJANCALL12 1/2  50XAC0012501/02/8001/05/80", 64)));
    ASSERT_TRUE(list.store("AC00125", series).found());
    // The lookup goes by symbol, so the record needs this second key besides its series key.
    ASSERT_TRUE(list.add_key("AC00125", series, kOptionSymbolIndex).found());
  }
  const OptionLookup option = lookup_option_series(1, "XAZAB");
  EXPECT_TRUE(option.found);
  EXPECT_EQ(
      std::tie(option.underlying, option.underlying_kind, option.underlying_storage_type,
               option.underlying_display_type),
      std::tuple("XAU", SecurityKind::Index, PriceFormat::FourDecimals, PriceFormat::TwoDecimals));
  // 12 1/2 is read as 12.5, and 01/02/80 and 01/05/80 become days 2 and 5, counted from 1 January
  // 1980 as day 1.
  EXPECT_EQ(std::tie(option.first_text, option.second_text, option.price, option.units_per_contract,
                     option.status, option.series_key, option.last_quote_date, option.second_date),
            std::tuple("JAN", "CALL", 12.5, 50, 'X', "AC00125", 2, 5));
}

TEST_F(OptionLookups, WhatIsNotOnFileGetsTheDefaults) {
  ASSERT_EQ(create_option_day_file("BAD", {.underlying = "A\\B"}), Result::Ok);
  // In turn: a day file without such a series, no day file, and a day file whose underlying cannot
  // serve as a file name.
  for (const std::string_view symbol : {"XAUZZ", "NONAB", "BADAB"}) {
    const OptionLookup option = lookup_option_series(1, symbol);
    EXPECT_EQ(std::tie(option.found, option.units_per_contract, option.status),
              std::tuple(false, 100, 'A'));
  }

  // Lists are named after the underlying, as in XAUOPT, so carrying on with an empty name would
  // touch a list called OPT.
  EXPECT_FALSE(files.has("OPT.DAT"));

  PositionRecord position{.ticker = "NONE"};
  EXPECT_EQ(lookup_ticker_price_types(position), SecurityKind::Stock);
  EXPECT_EQ(std::tie(position.storage_type, position.display_type, position.units_per_contract),
            std::tuple(PriceFormat::Fraction, PriceFormat::Integer, 1));
}

}  // namespace
}  // namespace orv::test
