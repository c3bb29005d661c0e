/*
 * Runs small quote texts through import and checks what the price histories, their dates and the
 * log hold afterwards. A test adds a history first, since the quotes go into it, and then reads
 * back with prices_of, dates_of and log; the ticker spellings are tried on
 * open_ticker_with_suffix_rules directly. A quote line gives high, low, close and volume, with an
 * open in front when six numbers follow the date. The expected prices run open, high, low, close,
 * volume in hundreds and open interest.
 */
#include "quote_import/import_fixture.h"
#include "quote_import/ticker_suffixes.h"

namespace orv::test {
namespace {

using StockStoreTest = ImportTest;

TEST_F(StockStoreTest, SettlesTheOpenAndRoundsTheVolume) {
  add_history({.ticker = "IBM"});
  // The 15th of February is a holiday, and so no prior day even with a close.
  EXPECT_EQ(import("IBM 1/4/99 21 19 20 1249\n"
                   "IBM 2/12/99 21 20.25 20.5 1250\n"
                   "IBM 2/15/99 21 19 19.5 100\n"
                   "IBM 2/16/99 21 19 20 5000000000\n"
                   "IBM 2/17/99 25 21 19 20 100 0\n"),
            Result::Ok);
  // 1249 shares make 12 hundreds and the 1250 of the next quote make 13, so a half rounds up.
  EXPECT_EQ(prices_of("IBM", on(1, 4)), (DailyPrices{20, 21, 19, 20, 12}));
  // Without an open in the quote the prior close of 20 serves, raised to the low of 20.25.
  EXPECT_EQ(prices_of("IBM", on(2, 12)), (DailyPrices{20.25, 21, 20.25, 20.5, 13}));
  // The open is the 20.5 of the 12th, not the 19.5 of the holiday. The volume exceeds 32 bits
  // until it is divided by 100.
  EXPECT_EQ(prices_of("IBM", on(2, 16)), (DailyPrices{20.5, 21, 19, 20, 50'000'000}));
  // The quote's own open of 25 is brought down to the high; the prior close would have given 20.
  EXPECT_EQ(prices_of("IBM", on(2, 17)).open, 21);
  EXPECT_THAT(log(), IsEmpty());
}

TEST_F(StockStoreTest, FindsThePriorDayAcrossDecades) {
  add_history({.ticker = "OLD"}, {10}, on(1, 2, 1900));
  // The later day comes first in the text, yet its open must be the close of the earlier one.
  EXPECT_EQ(import("OLD 1/5/1999 11 9 9.5 100\nOLD 1/5/1998 12 9 10.5 100\n"), Result::Ok);
  EXPECT_EQ(prices_of("OLD", on(1, 5, 1998)).open, 10);
  EXPECT_EQ(prices_of("OLD", on(1, 5)).open, 10.5);
}

TEST_F(StockStoreTest, ChecksButDoesNotStoreADayBeforeTheFirst) {
  add_history({.ticker = "IBM"}, {10});
  const std::string before = files.read("STOCKS/IBM.DTA");
  EXPECT_EQ(import("IBM 12/31/98 11 9 10 0\n"), Result::Ok);
  EXPECT_EQ(files.read("STOCKS/IBM.DTA"), before);
  EXPECT_THAT(log(), ElementsAre("IBM 12/31/98 zero volume"));
}

TEST_F(StockStoreTest, AnIntradayQuoteIsNotFinal) {
  add_history({.ticker = "IBM"}, {10});
  // The quote with the date of the INTRADAY line is provisional, while the one for 1/5 is final
  // although it follows that line.
  EXPECT_EQ(import("INTRADAY  01/06/99\nIBM 1/6/99 11 9 10 100\nIBM 1/5/99 11 9 10 100\n"),
            Result::Ok);
  EXPECT_EQ(dates_of("IBM").last, on(1, 6));
  EXPECT_EQ(dates_of("IBM").last_final, on(1, 5));
  EXPECT_EQ(import("IBM 1/6/99 11 9 10 100\n"), Result::Ok);
  EXPECT_EQ(dates_of("IBM").last_final, on(1, 6));
}

TEST_F(StockStoreTest, AFutureMayBringItsCountsLater) {
  add_history({.ticker = "OIL", .kind = SecurityKind::Future, .format = PriceFormat::Fraction},
              {12});
  // The second line has no prices and brings its 5000 to the day that the first has stored. The
  // third finds no such day, so 1/6 is not added.
  EXPECT_EQ(import("OIL 1/5/99 12.25 13 12 12.375 700 1\n"
                   "OIL 1/5/99 0 0 0 0 5000\n"
                   "OIL 1/6/99 0 0 0 0 6000\n"),
            Result::Ok);
  EXPECT_EQ(prices_of("OIL", on(1, 5)), (DailyPrices{12.25, 13, 12, 12.375, 7, 5000}));
  EXPECT_EQ(dates_of("OIL").last, on(1, 5));
  EXPECT_THAT(log(), ElementsAre("OIL 01/05/99  >25% variance from prior values",
                                 "OIL 01/06/99  >25% variance from prior values"));
}

TEST_F(StockStoreTest, AWeekendQuoteCountsAsMondaysAndNoDateIsTooLate) {
  add_history({.ticker = "IBM"}, {10});
  // 1/9/99 is a Saturday, so its quote is stored under Monday the 11th.
  EXPECT_EQ(import("IBM 1/9/99 11 9 10.5 100\nIBM 6/1/99 11 9 11 100\n"), Result::Ok);
  EXPECT_EQ(prices_of("IBM", on(1, 11)).close, 10.5);
  EXPECT_EQ(prices_of("IBM", on(6, 1)), (DailyPrices{10.5, 11, 9, 11, 1}));
  EXPECT_THAT(log(), IsEmpty());
}

TEST_F(StockStoreTest, TriesTheOtherSpellingsOfATicker) {
  for (const char* ticker : {"ABC", "ABC-R", "ABC-D", "ABC-PD", "ABC-PE", "ABC-WG", "ABCD-A",
                             "ABCD-PB", "ABCD-C", "ABCD-PN"}) {
    add_history({.ticker = ticker});
  }
  for (const char* ticker : {"WAR", "ABC-WF", "ABC-H", "ABC-WH", "ABCD-E", "WXYZ-C"}) {
    add_history({.ticker = ticker, .kind = SecurityKind::Warrant});
  }
  // A plain ending must lead to a security that is no warrant, a W ending to one that is: ABCG
  // finds nothing because ABC-WG is no warrant. ABCH finds nothing either, for ABC-H is of the
  // wrong kind and the search does not go on to ABC-WH.
  const std::pair<const char*, const char*> kCases[] = {{"ABC-P", "ABC"},
                                                        {"ABC-PR", "ABC-R"},
                                                        {"WAR-W", "WAR"},
                                                        {"ABC-W", ""},
                                                        {"WAR-P", ""},
                                                        {"ABC-X", ""},
                                                        {"ABC-", ""},
                                                        {"ABCD", "ABC-D"},
                                                        {"ABCE", "ABC-PE"},
                                                        {"ABCF", "ABC-WF"},
                                                        {"ABCG", ""},
                                                        {"ABCH", ""},
                                                        {"ABCDE", "ABCD-E"},
                                                        {"ABCDP", "ABCD-A"},
                                                        {"ABCDO", "ABCD-PB"},
                                                        {"ABCDM", "ABCD-C"},
                                                        {"ABCDN", ""},
                                                        {"WXYZM", ""},
                                                        {"", ""}};
  for (const auto& [name, found] : kCases) {
    const PriceFileHandle history = open_ticker_with_suffix_rules(name);
    EXPECT_EQ(history.header.ticker, found) << name;
    EXPECT_EQ(history.open_result, *found != '\0' ? Result::Ok : Result::Missing) << name;
  }
}

TEST_F(StockStoreTest, AHistoryThatCannotBeOpenedIsAFailure) {
  files.write("STOCKS/BAD.DTA", "too short");
  script(sees("FILE OPEN ERROR"), Key::Enter);
  // Two quotes of one ticker, but a single entry in the log.
  EXPECT_EQ(import("BAD 1/5/99 11 9 10 100\nBAD 1/6/99 11 9 10 100\n"), Result::Failed);
  EXPECT_THAT(log(), ElementsAre("BAD"));
}

}  // namespace
}  // namespace orv::test
