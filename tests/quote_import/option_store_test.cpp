/*
 * Imports option quotes and checks the day files that hold them, down to the bytes of their
 * 512-byte blocks. A day is a chain of blocks to which a ring in the header points, and freed
 * blocks form a list of their own. An import writes a day with the listed series and then compacts
 * it to those with prices, which is why many tests list more series than they quote. The list has
 * to be there before the import, as it decides which symbols are known.
 */
#include "quote_import/import_fixture.h"
#include "support/numbered_help.h"

namespace orv::test {
namespace {

using namespace std::string_literals;
using testing::SizeIs;

class OptionStoreTest : public ImportTest {
 protected:
  // Blocks are numbered from 1, and block 1 is the header.
  std::string block(int number) const { return files.read(kFile).substr((number - 1) * 512, 512); }

  void patch_word(int block_number, std::size_t offset, int word) const {
    // Words are stored low byte first, so 999 goes in as E7 03.
    files.patch(kFile, (block_number - 1) * 512 + offset,
                std::string{static_cast<char>(word), static_cast<char>(word >> 8)});
  }

  static std::vector<int> chain_of(DayNumber day) {
    const OptionDayFile days = day_file("IBM");
    std::vector<int> numbers;
    for (const ChainLink& link : read_chain(days, day_slot_block(days.header, day))) {
      numbers.push_back(link.number);
    }
    return numbers;
  }

  static std::string listed(const char* list, const RecordLayout& layout, const char* key,
                            FieldNumber field) {
    KeyedRecord record{layout};
    EXPECT_TRUE(KeyedFile::open(0, list, layout).get(key, record).found());
    return std::string{record.text(field)};
  }

  static std::string series_dates(const char* key) {
    using enum OptionSeriesField;
    // A date that is not set leaves nothing but the blank beside it.
    return listed("OPTIONS\\IBMOPT", kOptionSeriesLayout, key, LastQuoteDate) + ' ' +
           listed("OPTIONS\\IBMOPT", kOptionSeriesLayout, key, SecondDate);
  }

  static constexpr std::string_view kFile = "OPTIONS/DO_IBM.DAT";
};

TEST_F(OptionStoreTest, PacksARecord) {
  add_options("IBM", 3);
  EXPECT_EQ(import("#IBMAB 1/5/99 2.40 5000.03125 0 16777215 258\n"), Result::Ok);
  // 2.40 * 32 is 76.8, cut to 76, so the price becomes 2 and 12 thirty-seconds and reads back as
  // 2.375. The number 101 of the key is \x65. Both counts take three bytes, hence 16777215 as the
  // largest, and \x1A marks the end after the 25 bytes of the record. The two series without a
  // price have been dropped.
  EXPECT_EQ(block(2), "IBMABXY\x65\0\0\2\0\14\0\x88\x13\1\0\xFF\xFF\xFF\2\1\0\0\x1A"s +
                          std::string(486, '\0'));
  EXPECT_THAT(options_of("IBM", on(1, 5)),
              ElementsAre(OptionQuoteRecord{"IBMAB", "XY101", {2.375, 5000.03125, 16777215, 258}}));
}

TEST(FormatTwoDecimals, RoundsAndCarries) {
  EXPECT_EQ(format_two_decimals(0), "0.00");
  EXPECT_EQ(format_two_decimals(-3.046), "-3.05");
  EXPECT_EQ(format_two_decimals(11.994), "11.99");
  // 11.996 rounds to 1200 hundredths, so the carry has to reach the whole part.
  EXPECT_EQ(format_two_decimals(11.996), "12.00");
}

TEST_F(OptionStoreTest, ChainsBlocksAndReusesThoseThatItFrees) {
  add_options("IBM", 45);
  // Lays down a second block in advance, to show that its bytes behind the link survive when the
  // day is written.
  files.write(kFile, block(1) + std::string(509, '\0') + "OK!");
  EXPECT_EQ(import(option_quotes("IBM", "1/5/99", 45)), Result::Ok);
  EXPECT_THAT(chain_of(on(1, 5)), ElementsAre(2, 3, 4));
  // At 25 bytes a record, 45 series fill blocks with 20, 20 and 5. A full block that goes on has
  // no end mark, only the link at byte 505, here to block 3. The last block has its mark at 5 * 25
  // = 125.
  EXPECT_EQ(block(2).substr(500, 11), "\0\0\0\0\0\3\0\0\0OK"s);
  EXPECT_EQ(block(4)[125], '\x1A');

  // Written with all 45 series, then compacted.
  EXPECT_EQ(import(option_quotes("IBM", "1/6/99", 20)), Result::Ok);
  EXPECT_THAT(chain_of(on(1, 6)), ElementsAre(5));
  EXPECT_EQ(block(5)[500], '\x1A');
  // A freed block is zeroed except for the number of the next free one, here 7. The next import
  // takes 6 and 7 before it adds block 8.
  EXPECT_EQ(block(6), "\7" + std::string(511, '\0'));

  EXPECT_EQ(import(option_quotes("IBM", "1/7/99", 45)), Result::Ok);
  EXPECT_THAT(chain_of(on(1, 7)), ElementsAre(6, 7, 8));
  EXPECT_THAT(options_of("IBM", on(1, 5)), SizeIs(45));
}

TEST_F(OptionStoreTest, FindsTheDayFileByRootOrIndex) {
  add_options("IBM", 2);
  add_options("SPZ", 1);
  files.remove("OPTIONS/DO_SPZ.DAT");
  // SPZ has the list of series and SPX the day file, so a quote with the root SPZ has to end up in
  // DO_SPX.DAT.
  ASSERT_EQ(create_option_day_file("SPX", {.underlying = "SPZ", .first_date = kFirstDay}),
            Result::Ok);
  // The last four lines are dropped without a log entry: an unlisted series, an unknown root, a
  // symbol one letter too long and a day before the first date.
  EXPECT_EQ(import("#SPZAA 1/5/99 1 2\nIBMAB 1/5/99 3 4\n#IBMAA 1/5/99 5 6\n#IBMZZ 1/5/99 1 2\n"
                   "#NONAA 1/5/99 2 1\nIBMABC 1/5/99 1 2\n#IBMAA 12/31/98 1 2\n"),
            Result::Ok);
  EXPECT_THAT(options_of("SPX", on(1, 5)),
              ElementsAre(OptionQuoteRecord{"SPZAA", "XY100", {1, 2}}));
  EXPECT_THAT(options_of("IBM", on(1, 5)),
              ElementsAre(OptionQuoteRecord{"IBMAA", "XY100", {5, 6}},
                          OptionQuoteRecord{"IBMAB", "XY101", {3, 4}}));
  EXPECT_THAT(options_of("IBM", on(12, 31, 1998)), IsEmpty());
  EXPECT_THAT(log(), IsEmpty());
}

TEST_F(OptionStoreTest, AnInactiveSeriesIsStoredInOrderAndOutlivesALaterImport) {
  add_options("IBM", 2, 1);
  EXPECT_EQ(import("INTRADAY  01/05/99\n#IBMAB 1/5/99 3 4\n#IBMAA 1/5/99 1 2\n"), Result::Ok);
  EXPECT_EQ(series_dates("XY00100"), "01/05/99 ");
  EXPECT_EQ(import("#IBMAC 1/5/99 5 6\n"), Result::Ok);
  EXPECT_THAT(options_of("IBM", on(1, 5)),
              ElementsAre(OptionQuoteRecord{"IBMAA", "XY100", {1, 2}},
                          OptionQuoteRecord{"IBMAB", "XY101", {3, 4}},
                          OptionQuoteRecord{"IBMAC", "XY102", {5, 6}}));
  // The second import is an end-of-day one. It quotes only IBMAC, yet it fills in the second date
  // of IBMAA, which the day still holds.
  EXPECT_EQ(series_dates("XY00100"), "01/05/99 01/05/99");
  EXPECT_EQ(import("#IBMAC 1/4/99 5 6\n"), Result::Ok);
  // An older day moves the last quote date back but leaves the second date alone.
  EXPECT_EQ(series_dates("XY00102"), "01/04/99 01/05/99");
}

TEST_F(OptionStoreTest, AListWithoutActiveSeriesStillTakesItsQuotes) {
  add_options("IBM", 0, 2);
  EXPECT_EQ(import("#IBMAB 1/5/99 3 4\n#IBMAA 1/5/99 1 2\n"), Result::Ok);
  EXPECT_THAT(options_of("IBM", on(1, 5)),
              ElementsAre(OptionQuoteRecord{"IBMAA", "XY100", {1, 2}},
                          OptionQuoteRecord{"IBMAB", "XY101", {3, 4}}));
}

TEST_F(OptionStoreTest, ARootWithoutAListFindsAnInactiveSeriesInItsUnderlyings) {
  add_options("SPZ", 1, 1);
  files.remove("OPTIONS/DO_SPZ.DAT");
  // SPX gets a day file but no list of its own, so the series can only be found through the
  // underlying named in the header.
  ASSERT_EQ(create_option_day_file("SPX", {.underlying = "SPZ", .first_date = kFirstDay}),
            Result::Ok);
  EXPECT_EQ(import("#SPZAA 1/5/99 1 2\n"), Result::Ok);
  EXPECT_THAT(options_of("SPX", on(1, 5)),
              ElementsAre(OptionQuoteRecord{"SPZAA", "XY100", {1, 2}}));
}

// A day starts with the first 244 active series, and a series quoted beyond them takes the place
// of one that has no price.
TEST_F(OptionStoreTest, ADayKeepsEveryQuoteOfUpTo244Series) {
  add_options("IBM", 294);
  std::vector<std::string> quoted;
  // Series 50 to 243 are among the first 244 and 244 to 289 lie beyond them, 194 + 46 = 240 in
  // all. The 46 need places, and series 0 to 49, which get no price, leave 50.
  for (int number = 50; number < 290; ++number) quoted.push_back(series_symbol("IBM", number));

  // In the second case the 46 are stored first, and the 194 must join them without pushing them
  // out.
  const std::tuple<const char*, DayNumber, std::vector<std::string>> kCases[] = {
      {"in one import", on(1, 5), {option_quotes("IBM", "1/5/99", 240, 1, 50)}},
      {"those beyond 244 in an earlier import",
       on(1, 6),
       {option_quotes("IBM", "1/6/99", 46, 1, 244), option_quotes("IBM", "1/6/99", 194, 1, 50)}}};
  for (const auto& [imports, day, quotes] : kCases) {
    SCOPED_TRACE(imports);
    for (const std::string& some : quotes) EXPECT_EQ(import(some), Result::Ok);
    std::vector<std::string> kept;
    for (const OptionQuoteRecord& series : options_of("IBM", day)) kept.push_back(series.symbol);
    EXPECT_THAT(kept, testing::ElementsAreArray(quoted));
  }
  EXPECT_THAT(log(), IsEmpty());
}

TEST_F(OptionStoreTest, AQuoteBeyondADayOf244PricedSeriesIsDiscarded) {
  add_options("IBM", 246);
  install_numbered_help();
  // One message at the end of the import covers both discarded quotes.
  script(sees_message(kQuotesDiscardedMessage), Key::Enter);
  // IBMZZ is not listed, and is dropped without a word.
  EXPECT_EQ(import(option_quotes("IBM", "1/5/99", 246) + "#IBMZZ 1/5/99 1 2\n"), Result::Ok);
  EXPECT_THAT(options_of("IBM", on(1, 5)), SizeIs(244));
  EXPECT_THAT(log(), ElementsAre("IBMJK 01/05/99 day full - discarded",
                                 "IBMJL 01/05/99 day full - discarded"));
}

TEST_F(OptionStoreTest, TheWindowMovesOnAndLeavesNothingBehind) {
  add_history({.ticker = "IBM"});
  add_options("IBM", 2, 0, OptionFileKind::History, on(1, 5, 1998));
  // 16 February 1998 is a holiday; 244 weekdays later is 22 January 1999, and 243 before 1 March
  // 1999 is 25 March 1998.
  EXPECT_EQ(import("#IBMAA 1/5/98 1 2\n#IBMAA 2/16/98 3 4\n#IBMAA 3/24/98 5 6\n"
                   "#IBMAA 3/25/98 7 8\n#IBMAB 3/1/99 9 10\n"),
            Result::Ok);
  const OptionRootHeader header = day_file("IBM").header;
  EXPECT_EQ(header.first_date, on(3, 25, 1998));
  EXPECT_EQ(header.last_date, on(3, 1));
  EXPECT_EQ(header.block_count, 5);
  // The ring has 244 entries, and only 25 March 1998 and 1 March 1999 still use one.
  EXPECT_EQ(std::ranges::count(header.day_ring, 0), 242);
  // This day has the same ring entry as the holiday 244 weekdays before it, so a day stored for
  // the holiday would turn up here.
  EXPECT_THAT(options_of("IBM", on(1, 22)), IsEmpty());
  EXPECT_THAT(options_of("IBM", on(3, 25, 1998)), SizeIs(1));
  EXPECT_THAT(options_of("IBM", on(3, 1)),
              ElementsAre(OptionQuoteRecord{"IBMAB", "XY101", {9, 10}}));
  // 4 January 1999 is day 6944, and 25 March 1998 is 285 days earlier.
  EXPECT_EQ(listed("STOCKS\\TICLIST", kTickerLayout, "IBM", TickerField::FirstOptionDay), "6659");
}

TEST_F(OptionStoreTest, ACurrentDayFileHoldsTheDayLoadedLast) {
  add_options("IBM", 2, 0, OptionFileKind::CurrentDay);
  EXPECT_EQ(import("#IBMAA 1/5/99 1 2\n#IBMAA 1/6/99 3 4\n"), Result::Ok);
  // A later day replaces the one in the file, but more quotes for the same day are added to it.
  EXPECT_EQ(import("#IBMAB 1/6/99 5 6\n"), Result::Ok);
  const OptionRootHeader header = day_file("IBM").header;
  EXPECT_EQ(header.first_date, on(1, 6));
  EXPECT_EQ(std::ranges::count(header.day_ring, 0), 243);
  EXPECT_THAT(options_of("IBM", on(1, 6)), SizeIs(2));
  // No history was added, so there is no ticker list to note the dates in. The quotes are stored
  // all the same, and the list is not created.
  EXPECT_EQ(log().front(), "IBM 01/05/99 Not found in Master List");
  EXPECT_FALSE(files.has("STOCKS/TICLIST.DAT"));
}

TEST_F(OptionStoreTest, DamagedLinksHarmNoOtherDay) {
  add_options("IBM", 45);
  // The 5th is in blocks 2 to 4 and the 6th in 5 to 7; the 7th leaves 9 and 10 free.
  ASSERT_EQ(import(option_quotes("IBM", "1/5/99", 45, 5) + option_quotes("IBM", "1/6/99", 45) +
                   option_quotes("IBM", "1/7/99", 1)),
            Result::Ok);
  const std::string sound = files.read(kFile);
  const OptionSeriesTable fifth = options_of("IBM", on(1, 5));
  // The ring lies at the start of the header, with two bytes for each entry.
  const std::size_t ring_entry = 2 * option_ring_slot(on(1, 8));

  // Each case overwrites one word: a chain link at byte 505, the link of a free block at byte 0,
  // the head of the free list at byte 507 of the header, or a ring entry.
  const std::tuple<const char*, int, std::size_t, int> kDamages[] = {
      {"a chain loops", 6, 505, 6},
      {"a chain leads into another day", 5, 505, 2},
      {"a chain leads into the free list", 6, 505, 9},
      {"a chain leads to the header", 5, 505, 1},
      {"the free list loops", 9, 0, 9},
      {"the free list leads into a day", 9, 0, 3},
      {"the free list leaves the file", 1, 507, 999},
      {"the ring names the header", 1, ring_entry, 1},
      {"the ring names a block to come", 1, ring_entry, 11}};
  for (const auto& [damage, number, offset, word] : kDamages) {
    SCOPED_TRACE(damage);
    files.write(kFile, sound);
    patch_word(number, offset, word);
    // The volume equals the day of the month, so a record that strayed in from another day, or was
    // left from the first import, is not counted below.
    EXPECT_EQ(import(option_quotes("IBM", "1/6/99", 45, 6) + option_quotes("IBM", "1/8/99", 45, 8) +
                     option_quotes("IBM", "1/11/99", 45, 11)),
              Result::Ok);
    EXPECT_EQ(options_of("IBM", on(1, 5)), fifth);
    for (const unsigned day : {6, 8, 11}) {
      const auto is_own = [&](const auto& series) { return series.figures.volume == day; };
      EXPECT_EQ(std::ranges::count_if(options_of("IBM", on(1, day)), is_own), 45) << day;
    }
  }
}

TEST_F(OptionStoreTest, AnOverlongDayEndsAt244Records) {
  add_options("IBM", 1);
  OptionDayFile days = day_file("IBM");
  // Writes 400 records directly, more than an import would put into a day.
  ASSERT_EQ(write_day_blocks(days, kFirstDay,
                             pack_option_day(OptionSeriesTable(400, {"IBMZZ", "XY1", {1, 2}}))),
            Result::Ok);
  EXPECT_EQ(import("#IBMAA 1/4/99 3 4\n"), Result::Ok);
  EXPECT_THAT(options_of("IBM", kFirstDay), SizeIs(244));
}

TEST_F(OptionStoreTest, LogsADayFileThatHasGone) {
  const QuoteFileHeader header{.date = kToday};
  // The entries bear the date of the quote file and not the day that was to be written.
  EXPECT_EQ(write_option_day("DO_X.DAT", kFirstDay, {}, header), Result::Failed);
  EXPECT_EQ(compact_option_day("DO_X.DAT", kFirstDay, header), Result::Failed);
  EXPECT_THAT(log(),
              ElementsAre("03/31/99 Could not open DO_X.DAT", "03/31/99 Could not find DO_X.DAT"));
}

}  // namespace
}  // namespace orv::test
