/*
 * Feeds typed prices to the parser and checks the value, the error and the message left on screen
 * row 24. Prices may be whole numbers, decimals or a whole part with a fraction, with blanks
 * around them. A refused text gives the value 0 and its reason on the row; an accepted one leaves
 * the row empty. The caller chooses whether a number after the whole part that lacks its slash is
 * dropped or refused.
 */
#include "portfolio/price_text.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace portfolio;
using PriceText = MachineTest;

TEST_F(PriceText, ReadsWholeNumbersFractionsAndDecimals) {
  // Empty and blank texts count as 0 without an error, and a comma between digits is skipped.
  // 10000.5 passes although 10000 1/2 is refused below, so the limit on the whole part concerns
  // fractions.
  const std::pair<std::string_view, double> cases[] = {{"", 0},
                                                       {"   ", 0},
                                                       {"12", 12},
                                                       {"  12 1/2  ", 12.5},
                                                       {"1/2", 0.5},
                                                       {"12 31/32", 12.96875},
                                                       {"9999 3/4", 9999.75},
                                                       {"12.375", 12.375},
                                                       {".5", 0.5},
                                                       {"1,234.5", 1234.5},
                                                       {"10000.5", 10000.5},
                                                       {"12 5", 12}};
  for (const auto& [text, value] : cases) {
    const ParsedPrice price = parse_price_text(text);
    EXPECT_EQ(price.error, PriceError::None) << text;
    EXPECT_DOUBLE_EQ(price.value, value) << text;
  }
  EXPECT_EQ(row_text(24), "");
}

TEST_F(PriceText, RefusesMalformedPricesWithTheReason) {
  const struct {
    PriceError error;
    std::string reason;
    std::vector<std::string_view> texts;
  } cases[] = {
      {PriceError::InvalidCharacter,
       "Invalid character present.",
       {"-5", "12.5.1", "1.5/8", "1 .5"}},
      {PriceError::WholePartTooLarge, "Integer portion of transaction too large.", {"10000 1/2"}},
      {PriceError::InvalidFraction,
       "Fraction portion of transaction is an invalid entry.",
       {"12 4/8", "12 3/6", "12 0/8", "3/2", "1/1", "1/64", "10000 2/4", "12 /", "12/", "1/"}}};
  for (const auto& [error, reason, texts] : cases) {
    for (const std::string_view text : texts) {
      const ParsedPrice price = parse_price_text(text);
      EXPECT_EQ(price.error, error) << text;
      EXPECT_EQ(price.value, 0) << text;
      EXPECT_EQ(trim(row_text(24)), reason) << text;
    }
  }
  EXPECT_EQ(colours_at({24, 0}), kTestColours.highlight);
}

TEST_F(PriceText, ANumeratorWithoutItsSlashIsRefusedOnlyWhereAsked) {
  const std::pair<std::string_view, double> loose[] = {
      {"12 5", 12}, {"12 55", 12}, {" 12 11 ", 12}, {"1,234 5", 1234}};
  for (const auto& [text, whole] : loose) {
    const ParsedPrice price = parse_price_text(text);
    EXPECT_EQ(price.error, PriceError::None) << text;
    EXPECT_EQ(price.value, whole) << text;
  }
  // This has to come before the second loop, whose refusals write to the row.
  EXPECT_EQ(row_text(24), "");

  // The same texts are now refused, and the whole part is not handed back either: the value is 0,
  // so a caller that ignores the error does not get 12.
  for (const auto& [text, whole] : loose) {
    const ParsedPrice price = parse_price_text(text, LooseNumerator::Refused);
    EXPECT_EQ(price.error, PriceError::IncompleteFraction) << text;
    EXPECT_EQ(price.value, 0) << text;
    EXPECT_EQ(trim(row_text(24)), "Fraction portion of transaction incomplete.") << text;
  }
}

TEST_F(PriceText, BlanksAloneAfterTheWholePartAreNoNumerator) {
  // Even under the stricter rule, trailing blanks must not be taken for the start of a fraction,
  // and a complete fraction is still accepted.
  const std::pair<std::string_view, double> cases[] = {
      {"12 ", 12}, {"12  ", 12}, {"  12 1/2  ", 12.5}, {"   ", 0}, {"12.5", 12.5}};
  for (const auto& [text, value] : cases) {
    const ParsedPrice price = parse_price_text(text, LooseNumerator::Refused);
    EXPECT_EQ(price.error, PriceError::None) << text;
    EXPECT_DOUBLE_EQ(price.value, value) << text;
  }
  EXPECT_EQ(row_text(24), "");
}

}  // namespace
}  // namespace orv::test
