/*
 * Checks check_date_field_key, which judges one key before it is stored and may adjust the rest of
 * the date to suit it. Every case runs on its own copy of the text, so the cases in a list do not
 * build on each other. The typed key itself is not in the text afterwards; only characters around
 * it change.
 */
#include "lib/form/date_field.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using enum KeyVerdict;

struct Keystroke {
  char key;
  int position;
  std::string_view before;
  KeyVerdict verdict;
  // A case without this member also demands that the text stays unchanged, even where the verdict
  // is Corrected.
  std::string_view after = before;
};

class DateField : public MachineTest {
 protected:
  static void expect(std::initializer_list<Keystroke> cases) {
    for (const auto& [key, position, before, verdict, after] : cases) {
      SCOPED_TRACE(testing::Message{} << key << " at " << position << " over " << before);
      std::string text{before};
      EXPECT_EQ(check_date_field_key(key, position, text), verdict);
      EXPECT_EQ(text, after);
    }
  }
};

TEST_F(DateField, TakesOnlyDigitsBetweenTheSeparators) {
  expect({{'x', 0, "", Refused},
          {' ', 6, "01/05/", Refused},
          {'x', 2, "01", Accepted},
          {'x', 5, "01/05/95", Accepted},
          {'0', 6, "01/05/95", Accepted}});
}

TEST_F(DateField, KeepsTheDayWithinItsMonth) {
  // A 3 typed before day 05 would make 35, so the second digit drops to 1 in January and to 0 in
  // April, while February refuses the 3.
  expect({{'3', 3, "02/05/95", Refused},
          {'4', 3, "01/05/95", Refused},
          {'3', 3, "01/05/95", Corrected, "01/01/95"},
          {'3', 3, "04/05/95", Corrected, "04/00/95"},
          {'3', 3, "01/20/95", Accepted},
          {'3', 3, "01/", Corrected},
          {'0', 4, "01/0", Refused},
          {'2', 4, "01/30/95", Refused},
          {'1', 4, "01/30/95", Accepted},
          {'1', 4, "11/30/95", Refused},
          {'9', 4, "02/20/95", Refused},
          {'9', 4, "02/20/96", Accepted},
          {'9', 4, "02/2", Accepted}});
}

TEST_F(DateField, ChangingTheMonthCorrectsTheRest) {
  // A 0 typed over month 10 would make 00, so the second digit becomes 1; the text reads 11 only
  // because the 0 is not stored yet.
  expect({{'2', 0, "", Refused},
          {'1', 0, "12/31/95", Accepted},
          {'1', 0, "05/31/95", Corrected, "00/31/95"},
          {'0', 0, "10/31/95", Corrected, "11/31/95"},
          {'0', 0, "12/31/95", Corrected, "12/21/95"},
          {'0', 1, "0", Refused},
          {'3', 1, "1", Refused},
          {'2', 1, "01/31/95", Corrected, "01/21/95"},
          {'2', 1, "01/39/95", Corrected, "01/28/95"},
          {'6', 1, "01/31/95", Corrected, "01/30/95"}});
}

TEST_F(DateField, TheYearTypedDecidesOnTheLeapDay) {
  expect({{'6', 7, "02/29/92", Accepted},
          {'6', 7, "02/29/9", Accepted},
          {'5', 7, "02/29/96", Corrected, "02/28/96"},
          {'0', 7, "01/01/0", Refused},
          {'9', 4, "02/20/00", Refused}});

  // With a last market date in 2001, year 00 is taken, and as a leap year.
  parameters().last_market_date = date_to_day_number(1, 6, 2001);
  expect({{'0', 7, "02/29/0", Accepted}, {'9', 4, "02/20/00", Accepted}});
}

TEST_F(DateField, FollowsTheConfiguredOrder) {
  parameters().date_format = {{'Y', 'D', 'M'}, '.'};
  expect({{'9', 0, "", Accepted}, {'4', 7, "95.31.0", Corrected, "95.30.0"}});
}

TEST_F(DateField, ADeletedDigitLeavesTheOtherPartsAlone) {
  // The blank second digit of the day becomes 0, so the 3 about to replace the 5 makes it 30.
  expect({{'0', 0, "1 /05/95", Accepted}, {'3', 3, "04/5 /95", Corrected, "04/50/95"}});
}

}  // namespace
}  // namespace orv::test
