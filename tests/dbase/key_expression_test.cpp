/*
 * Compiles key expressions against four fields and checks the bytes they yield for one record, or
 * that the text is refused.
 */
#include "dbase/key_expression.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using namespace dbase;

// The last number is the field's place in a record, whose byte 0 is the deletion mark: TICKER at 1
// with 4 characters puts SOLD_DATE at 5.
const DbfFieldDescriptor kFields[] = {{"TICKER", FieldType::Character, 4, 0, 1},
                                      {"SOLD_DATE", FieldType::Character, 8, 0, 5},
                                      {"PCHG", FieldType::Numeric, 11, 5, 13},
                                      {"CORR", FieldType::Numeric, 5, 0, 24}};

TEST(KeyExpression, MakesKeys) {
  // A blank field counts as 0. A result that is too wide gives up decimals first: 100 -
  // 20100.12346 in 11 places becomes -20000.1235. Asterisks appear when even the whole part does
  // not fit, as with 1001 in 3 places.
  const struct {
    std::string_view expression, change, coefficient, key;
  } cases[] = {
      {"TICKER+STR(100-PCHG,11,5)", "   -1.23456", "     ", "AB    101.23456"},
      {"STR(100-PCHG,11,5)", "  150.00001", "     ", "  -50.00001"},
      {"STR(100-PCHG,11,5)", "20100.12346", "     ", "-20000.1235"},
      {"STR(100-PCHG,11,5)", "-123456.789", "     ", "123556.7890"},
      {"STR(1000+CORR,5,0)", "           ", "-1000", "    0"},
      {"STR(1000+CORR,5,0)", "           ", "     ", " 1000"},
      {"STR(1000+CORR,3)", "           ", "    1", "***"},
      {" str( -corr + 0.5 - pchg , 9 , 5 ) + ticker ", "    1.00001", "  -12", " 11.49999AB  "},
      {"STR(PCHG,6,2)+STR(CORR)", "    1.23789", "    7", "  1.24         7"},
      {"SUBSTR(SOLD_DATE,7,2)+SUBSTR(SOLD_DATE,1,2)+SUBSTR(SOLD_DATE,4)", "", "", "981231/98"},
  };
  for (const auto& [text, change, coefficient, expected] : cases) {
    const auto expression = KeyExpression::compile(text, kFields);
    ASSERT_TRUE(expression) << text;
    std::string key(expression->key_size(), '?');
    expression->evaluate(std::string{" AB  12/31/98"}.append(change).append(coefficient),
                         key.data());
    EXPECT_EQ(key, expected) << text;
  }
}

// STR(CORR,5,5) leaves no room before the decimals, and TICKER+STR(CORR,97) would make a key of 4
// + 97 = 101 characters.
TEST(KeyExpression, RefusesWhatIsNoKey) {
  for (const std::string_view text :
       {"", "NAME", "TICKER+", "TICKER TICKER", "TICKER-TICKER", "CORR", "UPPER(TICKER)",
        "STR(TICKER)", "STR(CORR", "STR(CORR,0)", "STR(CORR,5,5)", "STR(CORR,X)", "STR(1.2.3)",
        "STR(CORR,99999999999,9999999)", "TICKER+STR(CORR,97)", "SUBSTR(TICKER)",
        "SUBSTR(TICKER,5,1)", "SUBSTR(TICKER,1,0)", "SUBSTR(CORR,1,1)"}) {
    EXPECT_FALSE(KeyExpression::compile(text, kFields)) << text;
  }
}

}  // namespace
}  // namespace orv::test
