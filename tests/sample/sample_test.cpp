/*
 * Builds sample markets through the sample library and reads them back through the price files and
 * keyed lists. The helpers at the top turn a series into closes, a list into its keys, and two
 * series into a correlation. Tests on the Sample fixture write files before they read; those on
 * companies and colours need no files and check the invented names and the screen palette
 * directly.
 */
#include "sample/sample.h"

#include <cmath>
#include <set>

#include "sample/data_directory.h"
#include "store/keyed_file.h"
#include "store/market_lists.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace sample;
using testing::ElementsAre;
using Sample = MachineTest;

constexpr DayNumber kLastDay = date_to_day_number(31, 12, 2025);

PriceFileHandle open(std::string_view ticker) {
  return open_price_file(ticker, IfMissing::Report);
}

// On every trading day of the file.
std::vector<double> closes_of(std::string_view ticker) {
  PriceFileHandle history = open(ticker);
  std::vector<DayNumber> days;
  // Filtering by trading day first lets one read_closes call fetch the whole series. A trading day
  // without a price stays in the result as 0, so positions match between series with the same
  // dates.
  for (DayNumber day = history.header.dates.first; day <= history.header.dates.last; ++day) {
    if (is_trading_day(day)) days.push_back(day);
  }
  return read_closes(history, days).closes;
}

std::vector<std::string> keys_of(std::optional<std::string> path, const RecordLayout& layout) {
  // A missing list makes value() throw, which fails the test. The local KeyedFile gives slot 0
  // back on return, so that calls can follow one another.
  KeyedFile list = KeyedFile::open(0, path.value(), layout);
  KeyedRecord record{layout};
  std::vector<std::string> keys;
  for (KeyedResult step = list.first(record); step.found(); step = list.next(record)) {
    keys.push_back(list.key());
  }
  return keys;
}

// Of the daily returns in excess of the market's.
double correlation(std::string_view first, std::string_view second) {
  const std::vector market = closes_of("SPX"), a = closes_of(first), b = closes_of(second);
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 1; i < market.size(); ++i) {
    // Return less market return: a rise from 100 to 102 while the market goes from 50 to 50.5
    // counts as 1.02 - 1.01 = 0.01. The three series must have the same days, and no zero close to
    // divide by.
    const double x = a[i] / a[i - 1] - market[i] / market[i - 1];
    const double y = b[i] / b[i - 1] - market[i] / market[i - 1];
    ab += x * y;
    aa += x * x;
    bb += y * y;
  }
  return ab / std::sqrt(aa * bb);
}

TEST_F(Sample, ASmallMarketIsBuiltFromBlocks) {
  const DayNumber friday = date_to_day_number(30, 12, 1994);  // The Monday is a holiday.
  ASSERT_EQ(write_parameters(standard_parameters(friday + 5)), Result::Ok);
  // The three closes fall on Friday 30 December, Tuesday 3 and Wednesday 4 January, which is why
  // the last date is friday + 5.
  const auto days = daily_closes(friday, {10, 0, 12.5});
  ASSERT_EQ(
      add_series({.ticker = "ACME", .name = "Acme", .display_type = PriceFormat::Fraction}, days),
      Result::Ok);
  // No series B is ever added: a group may name a member that has no file.
  ASSERT_EQ(
      add_series(
          {.ticker = "OIL", .name = "Oil", .kind = GroupType::Group, .members = {"ACME", "B"}},
          days),
      Result::Ok);

  // Restarting makes the checks below rest on what reached the files and not on what was still in
  // memory.
  restart();
  ASSERT_EQ(load_parameters(ParameterMode::Read), Result::Ok);
  EXPECT_EQ(open("ACME").header.dates.last, friday + 5);
  EXPECT_THAT(closes_of("ACME"), ElementsAre(10, 0, 12.5));
  EXPECT_THAT(keys_of(find_ticker_list(), kTickerLayout), ElementsAre("ACME"));
  EXPECT_THAT(keys_of(find_group_list(), kGroupLayout), ElementsAre("OIL"));
  // A list entry has its fields where the price file's header has them.
  EXPECT_THAT(files.read("STOCKS/TICLIST.DAT"),
              testing::HasSubstr(files.read("STOCKS/ACME.DTA").substr(0, 67)));
  // The group's list entry is the first 512 bytes of its own file, except that the six bytes from
  // offset 47 are zero in the list.
  EXPECT_THAT(
      files.read("GROUPS/GRPLIST.DAT"),
      testing::HasSubstr(files.read("GROUPS/OIL.IDD").substr(0, 512).replace(47, 6, 6, '\0')));
}

TEST_F(Sample, EveryListedSeriesHasItsHistoryAndOnlyTheFlawedHaveFlaws) {
  ASSERT_EQ(write_sample({}), Result::Ok);
  EXPECT_EQ(parameters().last_market_date, kLastDay);
  std::vector symbols = keys_of(find_ticker_list(), kTickerLayout);
  EXPECT_EQ(symbols.size(), 203U);
  std::ranges::copy(keys_of(find_group_list(), kGroupLayout), std::back_inserter(symbols));
  // Tickers, groups and sectors share one space of symbols. A symbol used twice would make the set
  // smaller than 235.
  EXPECT_EQ(std::set(symbols.begin(), symbols.end()).size(), 203U + 24 + 8);

  std::set<PriceFormat> formats;
  for (const std::string& symbol : symbols) {
    SCOPED_TRACE(symbol);
    const PriceFileHeader header = open(symbol).header;
    const std::vector closes = closes_of(symbol);
    formats.insert(header.format);
    EXPECT_EQ(header.is_active(), symbol != "GONE");
    // 783 weekdays less eight holidays in each of three years leave 759 closes; LATE has only its
    // last 20.
    EXPECT_EQ(closes.size(), symbol == "LATE" ? 20U : 783U - 3 * 8);  // Weekdays less holidays.
    EXPECT_EQ(std::ranges::count(closes, 0.0), symbol == "GAPS" ? 1 : 0);
    // Two levels: a sector names groups, and a group names stocks.
    for (const std::string& member : header.members) {
      EXPECT_TRUE(open(member).header.is(header.is(GroupType::Sector) ? PriceKind{GroupType::Group}
                                                                      : SecurityKind::Stock));
    }
  }
  // Together the series have to use five different price formats, so a change to the sample that
  // drops one shows up here.
  EXPECT_EQ(formats.size(), 5U);
}

// The model's variances give 0.58, 0.33 and -0.18.
TEST_F(Sample, NeighboursCorrelateTheMost) {
  ASSERT_EQ(write_sample({.tickers = 60}), Result::Ok);
  // Returns a copy of the symbol, since the handle it is read from is gone once the lambda
  // returns.
  const auto member = [](const char* group, int n) { return open(group).header.members.at(n); };
  EXPECT_NEAR(correlation(member("SOFT", 0), member("SOFT", 1)), 0.58, 0.1);
  EXPECT_NEAR(correlation(member("SOFT", 0), member("CHIPS", 0)), 0.33, 0.1);
  EXPECT_NEAR(correlation(member("SOFT", 0), member("POWER", 0)), -0.18, 0.1);
  EXPECT_GT(correlation(member("SOFT", 0), "SOFT"), 0.75);
}

TEST_F(Sample, PricesDependOnTheSeedAloneAndAnEarlierSampleIsKept) {
  const auto first_company = [&](const SampleOptions& options) {
    // Without this file write_sample no longer sees an earlier sample and writes over the price
    // files.
    files.remove("VEKPARMS.IDX");
    EXPECT_EQ(write_sample(options), Result::Ok);
    return files.read("STOCKS/ALWI.DTA");
  };
  const std::string prices = first_company({.tickers = 2});
  EXPECT_NE(first_company({.tickers = 2, .seed = 2}), prices);
  // Asking for more companies must not shift the random numbers that the first one gets.
  EXPECT_EQ(first_company({.tickers = 9}), prices);

  // Now VEKPARMS.IDX is still there. Seed 2 gave other prices above, so unchanged prices show that
  // nothing was written over.
  script(sees("VEKPARMS.IDX"), Key::Enter);
  EXPECT_EQ(write_sample({.seed = 2}), Result::Failed);
  EXPECT_EQ(files.read("STOCKS/ALWI.DTA"), prices);
}

TEST_F(Sample, TheLongestHistoriesStayWithinTheirFormats) {
  EXPECT_EQ(write_sample({40, SampleOptions::kEarliestDate, SampleOptions::kLatestDate}),
            Result::Ok);
}

TEST(SampleCompanies, NoTwoShareASymbolAndEveryNameFits) {
  // Starts with the fixed symbols, then takes in those of sectors and groups, so that a company's
  // insertion fails on a clash with any of them or with an earlier company.
  std::set<std::string> symbols{"SPX", "LATE", "GAPS", "GONE"};
  for (const Sector& sector : kSectors) {
    symbols.emplace(sector.itself.symbol);
    for (const Industry& group : sector.groups) symbols.emplace(group.symbol);
  }
  for (int number = 0; number < kMostCompanies; ++number) {
    const PriceFileHeader header = invented_company(number).header;
    ASSERT_TRUE(symbols.insert(header.ticker).second) << header.ticker;
    ASSERT_LE(header.name.size(), 35U) << header.name;
  }
}

// By the Web Content Accessibility Guidelines' formula, on the colour adapter's palette.
double contrast(int first, int second) {
  const auto luminance = [](int colour) {
    const auto channel = [colour](int bit) {
      // Bits 4, 2 and 1 are red, green and blue and give two thirds; bit 8 adds one third to all
      // three. Colour 7 thus has 2/3 in each channel, colour 8 has 1/3 and colour 15 has 1.
      const double level = ((colour & bit ? 2 : 0) + (colour & 8 ? 1 : 0)) / 3.0;
      // Zero needs its own case because the power would give a little more than 0. The next level
      // is 1/3, far above the range where the formula is linear.
      return level == 0 ? 0 : std::pow((level + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(4) + 0.7152 * channel(2) + 0.0722 * channel(1) + 0.05;
  };
  // One of the two ratios is at least 1, so the order of the colours does not matter. White on
  // black gives 1.05 / 0.05 = 21.
  return std::max(luminance(first) / luminance(second), luminance(second) / luminance(first));
}

TEST(SampleColours, EveryPairThatTheScreensUseIsReadable) {
  const ScreenColours c = standard_parameters(0).colours;
  for (const ColourPair pair :
       {c.normal, c.data, c.highlight, c.box_frame, c.popup_body, c.popup_status, c.popup_frame,
        c.normal.with_foreground(c.screen_title), c.normal.with_foreground(c.box_title),
        c.box_frame.with_foreground(c.box_title),
        c.popup_frame.with_foreground(c.popup_body.foreground)}) {
    // 4.5 is the guidelines' minimum for ordinary text, and the 3 below is that for shapes. The
    // int makes a failure print a number instead of a character.
    EXPECT_GE(contrast(pair.foreground, pair.background), 4.5) << int{pair.attribute()};
  }
  EXPECT_GE(contrast(c.popup_frame.background, c.normal.background), 3);
  EXPECT_GE(contrast(c.highlight.background, c.normal.background), 3);
  EXPECT_NE(c.popup_frame.background, c.popup_body.background);
}

}  // namespace
}  // namespace orv::test
