/*
 * Checks the price rules without a screen: writing a price in a format, judging one typed
 * character, and fitting a price to its storage type. Each test walks a table of inputs and
 * expected results, so a new case needs only a new row. The field's tests rely on the same rules
 * through the keyboard.
 */
#include "account_manager/price_rules.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using namespace account_manager;

TEST(PriceRules, WritesAPriceInEachFormat) {
  // The nearest binary value to 1.005 lies just below it, so plain rounding would give 1.00. 12.99
  // rounds up to a whole 13 with no fraction left. The limit applies to the whole part alone,
  // which is why 70000.5 keeps its .50, and 1e300 must not overflow on its way to an integer.
  const std::tuple<double, char, std::string_view> cases[] = {{12.5, 'D', "12.50"},
                                                              {12.5, '4', "12.5000"},
                                                              {12.5, '6', "12.500000"},
                                                              {12.5, 'F', "12 1/2"},
                                                              {12.5, 'I', "12"},
                                                              {12.5, 'X', ""},
                                                              {0.375, 'F', "3/8"},
                                                              {12.99, 'F', "13"},
                                                              {12.999, 'D', "13.00"},
                                                              {1.005, 'D', "1.01"},
                                                              {0, 'D', "0.00"},
                                                              {0, 'I', "0"},
                                                              {0, 'F', ""},
                                                              {-1.25, 'F', "-1 1/4"},
                                                              {70000.5, 'D', "65535.50"},
                                                              {1e300, 'I', "4294967295"}};
  for (const auto& [price, format, text] : cases) {
    EXPECT_EQ(price_text_of_type(price, PriceFormat{format}), text) << price << ' ' << format;
  }
}

TEST(PriceRules, LetsThroughOnlyWhatCanBecomeAPrice) {
  // A text with its cursor, and all that may be typed there.
  const std::pair<std::string, std::string_view> cases[] = {
      {"|", "0123456789."},      {"1|", "0123456789 /."},
      {"12|", "0123456789 ."},   {"31|", "0123456789 /."},
      {"12345|", "0123456789."}, {"123456|", "0123456789"},
      {"12 |", "123579"},        {"12 1|", "13579/"},
      {"12 2|", "13579/"},       {"12 3|", "1/"},
      {"12 1/|", "12348"},       {"12 3/|", "1348"},
      {"12 7/|", "138"},         {"12 9/|", "0123456789"},
      {"12 1/1|", "6"},          {"12 3/3|", "2"},
      {"12.345|", "0123456789"}, {"12.3456|", ""},
      {"12|.5", "0123456789"},   {"123|.5", ""}};
  for (const auto& [marked, expected] : cases) {
    // The bar marks the cursor and is taken out before judging: "12|.5" becomes "12.5" with the
    // cursor at 2. Accepted characters are gathered in the order they are tried, so the expected
    // texts must follow that order as well.
    const std::size_t cursor = marked.find('|');
    const std::string text = std::string{marked}.erase(cursor, 1);
    std::string accepted;
    for (const char typed : std::string_view{"0123456789 /.-,x"}) {
      if (judge_price_keystroke(text, cursor, typed) != Keystroke::Refused) accepted += typed;
    }
    EXPECT_EQ(accepted, expected) << marked;
  }
  // 3/8 is complete, while the 1 may still grow into 3/16, so only the 8 ends the fraction.
  EXPECT_EQ(judge_price_keystroke("1 3/", 4, '8'), Keystroke::EndsFraction);
  EXPECT_EQ(judge_price_keystroke("1 3/", 4, '1'), Keystroke::Accepted);
}

TEST(PriceRules, FitsAPriceToTheStorageType) {
  using enum StorageTypeError;
  // The sum comes to 0.1875 only up to rounding error and must still count as an exact fraction;
  // likewise 12.1 is no change although binary cannot hold it exactly. Here the limit drops the
  // decimals too: 70000.5 becomes 65535, unlike in the written text.
  const std::tuple<double, char, double, std::optional<StorageTypeError>> cases[] = {
      {12.75, 'I', 12, Truncated},
      {70000, 'I', 70000, {}},
      {70000, 'F', 65535, Limited},
      {70000.5, '4', 65535, Limited},
      {12.3, 'F', 12.3125, RoundedToFraction},
      {0.1 + 0.08 + 0.007 + 0.0005, 'F', 0.1875, {}},
      {12.345, 'D', 12.35, RoundedToCents},
      {12.1, 'D', 12.1, {}},
      {12.3456, '4', 12.3456, {}}};
  for (const auto& [typed, format, price, change] : cases) {
    const StorablePrice storable = fit_to_storage_type(typed, PriceFormat{format});
    EXPECT_DOUBLE_EQ(storable.price, price) << typed << ' ' << format;
    EXPECT_EQ(storable.change, change) << typed << ' ' << format;
  }
}

}  // namespace
}  // namespace orv::test
