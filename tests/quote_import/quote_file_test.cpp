/*
 * Checks the steps that turn a quote file into sorted batches: the first line, the many forms of
 * dates and numbers, the sort order and the batch size that free memory allows. Most functions are
 * called directly, without an import. The fixture still matters, since its clock dates a file
 * whose first line has no date.
 */
#include "quote_import/quote_file.h"

#include "lib/memory/heap.h"
#include "quote_import/import_fixture.h"
#include "quote_import/quote_date.h"

namespace orv::test {
namespace {

using QuoteFileTest = ImportTest;

TEST_F(QuoteFileTest, ReadsEveryDateForm) {
  // Counted on from 6944 for 4 January 1999, 16 September 2069 is day 32767, the last that a
  // signed 16-bit number holds. The year 00 is taken as 2000, but 01 as 1901.
  const std::pair<const char*, DayNumber> kCases[] = {
      {"1/5/99", on(1, 5)},           {"01-05-99", on(1, 5)},       {"1.5.99", on(1, 5)},
      {"99/01/05", on(1, 5)},         {"990105", on(1, 5)},         {"123198", on(12, 31, 1998)},
      {"19990105", on(1, 5)},         {"01051999", on(1, 5)},       {"01/05/1999", on(1, 5)},
      {"1/5/99T16:00", on(1, 5)},     {"20050105", on(1, 5, 2005)}, {"2005-1-5", on(1, 5, 2005)},
      {"1/5/1925", on(1, 5, 1925)},   {"1/5/00", on(1, 5, 2000)},   {"1/5/01", on(1, 5, 1901)},
      {"2069.09.16", on(9, 16, 2069)}};
  for (const auto& [field, day] : kCases) {
    EXPECT_TRUE(normalize_quote_date(field).accepted()) << field;
    EXPECT_EQ(normalize_quote_date(field).day, day) << field;
  }
}

TEST_F(QuoteFileTest, RefusesWhatIsNoDate) {
  // 21780611 would be day 72481, which cut to 16 bits is 6945, the 5th of January 1999.
  for (const char* field : {"", "02/30/99", "13/13/99", "1/5/9", "1/5/199", "99010", "9901050",
                            "JAN/5/99", "/5/99", "2069-09-17", "21780611", "1/5/0099"}) {
    EXPECT_EQ(normalize_quote_date(field).verdict, DateVerdict::NoSuchDate) << field;
  }
  EXPECT_EQ(normalize_quote_date("1/5").verdict, DateVerdict::OneSeparator);
  EXPECT_EQ(normalize_quote_date("0/0/0").verdict, DateVerdict::AllZero);
}

TEST_F(QuoteFileTest, TheFirstLineDecidesTheForm) {
  const std::tuple<const char*, EndOfDay, DayNumber, const char*> kCases[] = {
      {"INTRADAY  01/05/99", EndOfDay::No, on(1, 5), "SECOND"},
      {"INTRADAY  01/05/1999", EndOfDay::No, on(1, 5), "SECOND"},
      {"INTERDAY", EndOfDay::Yes, kToday, "SECOND"},
      {"FIRST 1/5/99", EndOfDay::Yes, kToday, "FIRST"}};
  for (const auto& [line, end_of_day, date, first_ticker] : kCases) {
    SCOPED_TRACE(line);
    files.write("Q", std::string{line} + "\r\nSECOND 1/5/99\r\n");
    QuoteFile file{platform::TextReader{"Q"}};
    const QuoteFileHeader header = file.read_header().value();
    EXPECT_EQ(header.end_of_day, end_of_day);
    EXPECT_EQ(header.date, date);
    // A first line that is no header is itself a quote and must not be lost.
    EXPECT_EQ(file.read_quote()->quote.ticker, first_ticker);
  }
}

TEST_F(QuoteFileTest, TakesTheNumbersByTheCountOfFields) {
  // Six numbers begin with the open, five or fewer with the high. The blank inside the quotation
  // marks is dropped, n/a counts as 0 and the line with \x1A is passed over. The last number
  // starts in column 77 and must be read whole.
  files.write("Q",
              "A,1/5/99,9.25,10,9,9.5,12000,7,extra\n\"B C\";1/5/99\t10 9 9.5 12000 7\n\x1A\n" +
                  ("D 1/5/99 n/a 9" + std::string(62, ' ')) + "123.500000000000001");
  QuoteFile file{platform::TextReader{"Q"}};
  const auto next = [&] {
    const Quote quote = file.read_quote().value().quote;
    return std::tuple{quote.ticker, quote.open,   quote.high,         quote.low,
                      quote.close,  quote.volume, quote.open_interest};
  };
  EXPECT_THAT(next(), testing::FieldsAre("A", 9.25, 10, 9, 9.5, 12000, 7));
  EXPECT_THAT(next(), testing::FieldsAre("BC", 0, 10, 9, 9.5, 12000, 7));
  EXPECT_THAT(next(), testing::FieldsAre("D", 0, 0, 9, 123.5, 0, 0));
  EXPECT_FALSE(file.read_quote());
}

TEST(ParseUnsignedLong, NeverPassesOffWhatDoesNotFitAsAnotherCount) {
  EXPECT_EQ(parse_unsigned_long("+4294967296.9"), 4294967296U);
  for (const char* text : {"many", "", "-0"}) EXPECT_EQ(parse_unsigned_long(text), 0U) << text;
  // Text that is too large or negative becomes the largest value, which a later range check can
  // refuse.
  for (const char* text : {"99999999999999999999999", "-1"}) {
    EXPECT_EQ(parse_unsigned_long(text), UINT64_MAX) << text;
  }
}

TEST(SortBatch, GroupsStocksByTickerAndTheOthersByDay) {
  // Compared as text, 12/31/99 would come after 01/03/00.
  const DayNumber early = on(12, 31, 1999);
  const DayNumber late = on(1, 3, 2000);
  const std::vector<Quote> sorted{{"$DJI", early},   {"$SPX", early},  {"$ADV", late},
                                  {"AA", early},     {"AA", late},     {"ZZ", early},
                                  {"#ZZZAA", early}, {"#AAAAA", late}, {"#AAAAB", late}};
  std::vector<Quote> batch{sorted.rbegin(), sorted.rend()};
  sort_batch(batch);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    EXPECT_EQ(std::tie(batch[i].ticker, batch[i].day), std::tie(sorted[i].ticker, sorted[i].day));
  }
}

TEST_F(QuoteFileTest, TheBatchSizeFollowsFreeMemory) {
  std::optional<std::size_t>& paragraphs = platform::memory().pretended_free_paragraphs;
  // 1000 quotes need 6000 paragraphs, and one less halves the batch. Each halving halves the need
  // as well, down to 6000 / 16 = 375 for 62 quotes.
  for (const auto& [free, size] : {std::pair{6000U, 1000U}, {5999, 500}, {750, 125}, {375, 62}}) {
    paragraphs = free;
    EXPECT_EQ(choose_batch_size(), size);
  }
  paragraphs = 374;
  script(sees("INSUFFICIENT MEMORY"), Key::Enter);
  run_to_end([] { choose_batch_size(); });
  // The pretended figure belongs to the platform and not to the fixture, so it is taken back here.
  paragraphs.reset();
}

}  // namespace
}  // namespace orv::test
