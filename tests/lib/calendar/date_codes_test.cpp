/*
 * Checks the numbered layouts in which dates, quarters and times are written, and the fault that
 * is given when a code or a value does not exist. Most tests pass their date or time directly; one
 * sets the fixture's clock to test the functions that read it. Results carry both a text and a
 * fault, and the tests look at whichever the case is about.
 */
#include "lib/calendar/date_codes.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using DateCodesOfTheClock = MachineTest;
using CodeAndText = std::pair<int, std::string_view>;

constexpr Date kThursday{1995, 1, 5};

TEST(DateCodes, ChooseTheLayout) {
  // Codes 1 to 12 are the plain layouts. Adding 12 puts the full weekday in front and adding 24
  // the short one: 24 is 12 + 12 and 27 is 24 + 3, the slashed date. Month layouts follow from 50
  // and quarters from 98.
  const CodeAndText cases[] = {{1, "950105"},
                               {2, "19950105"},
                               {3, "01/05/95"},
                               {4, "01-05-95"},
                               {5, "January 5, 95"},
                               {6, "January 5, 1995"},
                               {7, "Jan 5, 1995"},
                               {8, "Jan 5, 95"},
                               {9, "5 Jan 95"},
                               {10, "5 Jan 1995"},
                               {11, "5 January 95"},
                               {12, "5 January 1995"},
                               {13, "Thursday 950105"},
                               {24, "Thursday 5 January 1995"},
                               {27, "Thu 01/05/95"},
                               {36, "Thu 5 January 1995"},
                               {50, "95 01"},
                               {58, "Jan 95"},
                               {61, "1995/01"},
                               {66, "95/January"},
                               {75, "January-1995"},
                               {80, "01"},
                               {84, "1995"},
                               {98, "1Q95"},
                               {101, "Q1 1995"},
                               {108, "1Q-95"},
                               {117, "1995/Q1"},
                               {118, "95 1Q"},
                               {125, "1995Q1"},
                               {126, "1Q"},
                               {128, "1"}};
  for (const auto& [code, text] : cases) {
    EXPECT_EQ(format_date(kThursday, code).text, text) << code;
  }
  // A year below 100 counts from 1900, so 95 gives 1995 where the layout shows the century.
  EXPECT_EQ(format_date({95, 1, 5}, 6).text, "January 5, 1995");
  EXPECT_EQ(format_date({5, 12, 25}, 3).text, "12/25/05");
  EXPECT_EQ(format_date({2000, 2, 29}, 27).text, "Tue 02/29/00");
}

TEST(DateCodes, RefuseWhatDoesNotExist) {
  // These lie just outside the ranges in use: 1 to 36, 50 to 84 and 98 to 128.
  for (const int code : {-1, 0, 37, 49, 85, 97, 129}) {
    EXPECT_EQ(format_date(kThursday, code).fault, DateCodeFault::Code) << code;
  }
  // Year 0 is 1900, which had no 29 February. Day 257 would pass as day 1 if it were cut down to a
  // byte.
  for (const Date date : {Date{1995, 2, 29},
                          {0, 2, 29},
                          {1995, 4, 31},
                          {1995, 13, 1},
                          {1995, 1, 257},
                          {999, 1, 1},
                          {-5, 1, 1}}) {
    EXPECT_EQ(format_date(date, 3).fault, DateCodeFault::Date);
    // Real weekdays run from 1 to 7, so 0 cannot be mistaken for one.
    EXPECT_EQ(weekday_of_date(date), 0);
    EXPECT_EQ(date_day_count(date), 0);
  }
  EXPECT_EQ(format_date({1995, 13, 1}, 50).fault, DateCodeFault::Month);
  EXPECT_EQ(format_date({1995, 0, 1}, 128).fault, DateCodeFault::Month);
  // Month layouts do not look at the day, so 31 February passes here.
  EXPECT_EQ(format_date({1995, 2, 31}, 50).fault, DateCodeFault::None);
}

TEST(DateCodes, OffsetsCarryIntoYearAndCentury) {
  EXPECT_EQ(format_date_months_offset({1999, 11, 1}, 2, 63).text, "01/2000");
  // Thirteen months back from January 2000 is one year and one month, which crosses the century as
  // well.
  EXPECT_EQ(format_date_months_offset({2000, 1, 1}, -13, 63).text, "12/1998");
  EXPECT_EQ(format_quarter({99, 12, 1}, 1, 101).text, "Q1 2000");
  // June is in the second quarter, and two quarters before it is the fourth of 1994.
  EXPECT_EQ(format_quarter({1995, 6, 1}, -2, 101).text, "Q4 1994");
  EXPECT_EQ(format_quarter(kThursday, 0, 63).fault, DateCodeFault::Code);
}

TEST(DateCodes, DaysAreCountedWithoutAGapThroughACentury) {
  // 34698 is the number of days in the years 1900 to 1994. The sum is 34735, and counting back
  // 34702 days gives 33 for 1 January 1900, the base of the loop below.
  EXPECT_EQ(date_day_count(kThursday), 5 + 2 + 34698 + 30);
  const DayNumber first = date_to_day_number(1, 1, 1900);
  for (int day = first; day <= date_to_day_number(31, 12, 1999); ++day) {
    const Date date = day_number_to_date(static_cast<DayNumber>(day));
    ASSERT_EQ(date_day_count(date), 33 + day - first);
    // Monday is 1, as day 0 is a Monday. Most of these days are negative, so the remainder has to
    // be floored: day -1 gives 6 + 1, a Sunday.
    ASSERT_EQ(weekday_of_date(date), floor_mod(day, 7) + 1);
  }
}

TEST(TimeCodes, ChooseTheLayoutAndTheClock) {
  const CodeAndText cases[] = {{1, "1405"},           {4, "020509"},       {5, "14050907"},
                               {8, "02:05"},          {9, "14:05:09"},     {12, "02:05:09:07"},
                               {13, "14:05:09.07"},   {17, "02050907 PM"}, {19, "02:05:09 PM"},
                               {21, "02:05:09.07 PM"}};
  for (const auto& [code, text] : cases) {
    EXPECT_EQ(format_time({14, 5, 9, 7}, code).text, text) << code;
  }
  // The hour after midnight stays 00 and is not turned into 12.
  EXPECT_EQ(format_time({0, 30}, 18).text, "00:30 AM");
  EXPECT_EQ(format_time({12, 0}, 15).text, "1200 PM");
}

TEST(TimeCodes, NameTheFirstFault) {
  // Several parts are wrong at once here, which fixes the order of the checks: code, hours, then
  // minutes.
  EXPECT_EQ(format_time({24, 60}, 0).fault, TimeCodeFault::Code);
  EXPECT_EQ(format_time({}, 22).fault, TimeCodeFault::Code);
  EXPECT_EQ(format_time({24, 60}, 1).fault, TimeCodeFault::Hours);
  EXPECT_EQ(format_time({0, 60}, 1).fault, TimeCodeFault::Minutes);
  EXPECT_EQ(format_time({0, 0, -1}, 1).fault, TimeCodeFault::Seconds);
  EXPECT_EQ(format_time({0, 0, 0, 100}, 1).fault, TimeCodeFault::Hundredths);
}

TEST_F(DateCodesOfTheClock, KeepTheCentury) {
  set_clock({2021, 3, 4}, {16, 30, 2});
  EXPECT_EQ(format_current_date(kSlashedDateCode).text, "03/04/21");
  EXPECT_EQ(format_current_date(2).text, "20210304");
  EXPECT_EQ(format_current_time(kClockTimeCode).text, "16:30:02");
}

TEST(IntToText, RefusesATextTooLong) {
  // The minus sign counts towards the length, so -123 needs four places.
  EXPECT_EQ(int_to_text(-123, 4), "-123");
  EXPECT_EQ(int_to_text(-123, 3), std::nullopt);
}

}  // namespace
}  // namespace orv::test
