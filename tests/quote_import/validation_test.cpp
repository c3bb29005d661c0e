/*
 * Checks the rules that a quote must meet before it is stored: the order of its prices, its move
 * since the prior day and the place of its open. Each test calls a validation function directly
 * and compares its result with the entries in the log. The module passed in matters as much as the
 * quote, since it decides whether a quote is discarded and what is written.
 */
#include "quote_import/validation.h"

#include "quote_import/import_fixture.h"

namespace orv::test {
namespace {

using ValidationTest = ImportTest;
using enum QuoteKind;

constexpr LogModule kUpdate = LogModule::DbUpdate;

// The default volume is not zero, so that a case about prices does not also bring the zero volume
// entry.
Quote quote_of(double high, double low, double close, unsigned volume = 1200,
               unsigned open_interest = 0) {
  return {"X", on(1, 5), 0, high, low, close, volume, open_interest};
}

// The entry states the whole expectation: empty for a quote that passes in silence, ending in
// "discarded" for one that is dropped, and anything else for a warning about a quote that is kept.
// Prices in the thousands lose their decimals without rounding, as 1234567.5 shows.
TEST_F(ValidationTest, EachKindHasItsRule) {
  const struct {
    QuoteKind kind;
    Quote quote;
    std::string entry;
  } kCases[] = {
      {Stock, quote_of(10, 10, 10), ""},
      {Stock, quote_of(11, 9, 10, 0), "zero volume"},
      {Stock, quote_of(10.5, 11, 10.75), "10.50 11.00 10.75 1200 - discarded"},
      {Index, quote_of(11, 9, 10, 0), ""},
      {Plain, quote_of(1234567.5, 0, 1234.5), "1234567 0.00 1234 1200 - discarded"},
      {MutualFund, quote_of(11, 9, 11.01), "11.00 9.00 11.01 1200 - discarded"},
      {Option, quote_of(1.25, 1.5, -1), ""},
      {Option, quote_of(1.5, 1.25, 0, 5, 7), "1.50 1.25 0.00 5 7 option data - discarded"},
      {Future, quote_of(0, 0, 0, 0, 4000), ""},
      {Future, quote_of(0, 0, 0, 0, 0), "0.00 0.00 0.00 0 0 - discarded"},
      {Future, quote_of(5, 0, 0, 1, 2), "5.00 0.00 0.00 1 2 - discarded"},
      {QuoteKind{6}, quote_of(-1, 0, 1), ""}};
  for (const auto& [kind, quote, entry] : kCases) {
    // Emptied so that log gives the entries of this case alone.
    files.write("COMM.ER", "");
    EXPECT_EQ(validate_quote(kUpdate, kind, quote).discarded, entry.ends_with("discarded"))
        << entry;
    EXPECT_EQ(log(),
              entry.empty() ? std::vector<std::string>{} : std::vector{"X 01/05/99 " + entry});
  }
}

TEST_F(ValidationTest, AReportingModuleDiscardsNothing) {
  // The same high below the low costs a stock its place under kUpdate.
  EXPECT_FALSE(
      validate_quote(LogModule::ReportOnlyA, Stock, quote_of(9, 11, 10, 0), {3, 60}).discarded);
  EXPECT_THAT(log(), ElementsAre("System:  X 01/05/99 9.00 11.00 10.00 0"));
  EXPECT_EQ(text_at({3, 60}), "error");
}

TEST_F(ValidationTest, WarnsOfAMoveOfMoreThanAQuarter) {
  const DailyPrices prior{.high = 100, .low = 100, .close = 100};
  const auto entries = [&](QuoteKind kind, const Quote& quote, const DailyPrices& before) {
    files.write("COMM.ER", "");
    EXPECT_EQ(check_price_variance(kUpdate, kind, quote, before), Result::Ok);
    return log();
  };
  const char* const variance = "X 01/05/99  >25% variance from prior values";
  // Exactly a quarter either way, 75 or 125 against 100, is still accepted.
  EXPECT_THAT(entries(Stock, quote_of(125, 75, 125), prior), IsEmpty());
  EXPECT_THAT(entries(Stock, quote_of(125, 75, 125.01), prior),
              ElementsAre(variance, "X 01/05/99  possible stock split"));
  // Half the price, but an index is not suspected of a split; nor is a stock whose close stays
  // put, as below.
  EXPECT_THAT(entries(Index, quote_of(50, 50, 50), prior), ElementsAre(variance));
  EXPECT_THAT(entries(Stock, quote_of(100, 74.9, 100), prior), ElementsAre(variance));
  EXPECT_THAT(entries(Stock, quote_of(126, 100, 100), prior), ElementsAre(variance));
  // A prior day without a low is not compared.
  EXPECT_THAT(entries(Stock, quote_of(50, 50, 50), {.high = 100, .close = 100}), IsEmpty());
}

TEST_F(ValidationTest, AnOpenOutOfRangeIsReportedOnlyForOtherModules) {
  DailyPrices prices{.open = 12, .high = 11, .low = 10};
  EXPECT_EQ(check_open_in_range(LogModule::Reports, Clamp::No, "X", on(1, 5), prices),
            Result::Failed);
  // Unlike the call before, this one has a screen position, and it alone is logged.
  EXPECT_EQ(check_open_in_range(LogModule::Reports, Clamp::No, "Y", on(1, 5), prices, {1, 1}),
            Result::Failed);
  EXPECT_EQ(prices.open, 12);
  EXPECT_EQ(check_open_in_range(kUpdate, Clamp::Yes, "Z", on(1, 5), prices, {1, 1}), Result::Ok);
  EXPECT_EQ(prices.open, 11);
  EXPECT_THAT(log(), ElementsAre("Reports:  Y 01/05/99 open outside of high and low range"));
}

}  // namespace
}  // namespace orv::test
