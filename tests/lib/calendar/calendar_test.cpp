/*
 * Checks the conversions between day numbers and date texts, the holiday rules, and the file
 * HOLIDAY.IDX that caches a table of holidays for each year. Day 0 is Monday, 31 December 1979,
 * and earlier days are negative. The tests change shared parameters, the clock and the disk
 * through their fixture. Those on the cache first ask about a day so that the file is written,
 * then alter it and call restart(), after which the answer has to come from the file again.
 */
#include "lib/calendar/date_text.h"
#include "lib/calendar/trading_calendar.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using Calendar = MachineTest;

// Takes the year first, as dates are written in the tests, and turns the order round for the
// function it calls.
constexpr DayNumber day(int year, int month, int day_of_month) {
  return date_to_day_number(day_of_month, month, year);
}

TEST(DayNumbers, AgreeWithTheStandardCalendarOverTheirWholeRange) {
  using namespace std::chrono;
  const sys_days day_zero = 1979y / December / 31;
  // The counter is an int because a 16-bit one would wrap after 32767 and the loop would not end.
  // The range runs from 13 April 1890 to 16 September 2069.
  for (int number = -32768; number <= 32767; ++number) {
    const year_month_day expected = day_zero + days{number};
    const Date date{int{expected.year()}, static_cast<int>(unsigned{expected.month()}),
                    static_cast<int>(unsigned{expected.day()})};
    ASSERT_EQ(day_number_to_date(number), date);
    ASSERT_EQ(day(date.year, date.month, date.day), number);
  }
}

TEST(DayNumbers, WeekendsShareTheFollowingMondaysSlot) {
  // A week has five slots. Friday, day 4, has slot 4; Saturday to Monday, days 5 to 7, share slot
  // 5. Before day 0 the division must round down: Friday, day -3, gives 5 * -1 + 4 = -1.
  const std::pair<DayNumber, int> cases[] = {{-7, -5}, {-3, -1}, {-2, 0}, {-1, 0}, {0, 0},
                                             {4, 4},   {5, 5},   {6, 5},  {7, 5}};
  for (const auto& [number, slot] : cases) EXPECT_EQ(trading_slot_index(number), slot) << number;
}

TEST_F(Calendar, DateTextsFollowTheConfiguredOrder) {
  EXPECT_EQ(day_to_date_text(0), "12/31/79");
  EXPECT_EQ(date_text_to_day("1/5/95"), day(1995, 1, 5));
  // Parts out of range carry over: month 13 of 1995 is January 1996, and its day 32 is 1 February.
  EXPECT_EQ(date_text_to_day("13/32/95"), day(1996, 2, 1));

  parameters().date_format = {{'D', 'M', 'Y'}, '.'};
  EXPECT_EQ(day_to_date_text(0), "31.12.79");
  EXPECT_EQ(date_text_to_day("1.5.95"), day(1995, 5, 1));
  EXPECT_EQ(date_mask_text(), "DD.MM.YY");
  // The fixture's clock stands at 5 January 1995.
  EXPECT_EQ(today_date_text(), "05.01.95");
}

TEST_F(Calendar, TwoDigitYearsReachOneYearPastTheLastMarketDate) {
  // The latest year a text can mean is the last market year plus one. With 1998 that is 1999, so
  // "00" falls back to 1900; with 1999 it is 2000, so "00" means 2000.
  const struct {
    DayNumber last_market_date;
    std::string_view text;
    int year;
  } cases[] = {{0, "01/05/05", 1905},
               {day(1998, 12, 31), "01/05/00", 1900},
               {day(1999, 1, 4), "01/05/00", 2000},
               {day(2025, 12, 31), "01/05/26", 2026},
               {day(2025, 12, 31), "01/05/27", 1927}};
  for (const auto& [last_market_date, text, year] : cases) {
    parameters().last_market_date = last_market_date;
    EXPECT_EQ(date_text_to_day(text), day(year, 1, 5)) << text;
    EXPECT_EQ(date_layout_to_day(DateLayout::Slashed, text), day(year, 1, 5)) << text;
  }
}

TEST_F(Calendar, FixedLayoutsAreWrittenAndReadBack) {
  using enum DateLayout;
  // Without a market date this late, "05" would be read as 1905.
  parameters().last_market_date = day(2005, 6, 1);
  const std::pair<DateLayout, std::string_view> cases[] = {
      {Slashed, "01/25/05"},  {YYMMDD, "050125"},     {MMDDYY, "012505"},
      {CCYYMMDD, "20050125"}, {MMDDCCYY, "01252005"}, {SlashedWithCentury, "01/25/2005"},
      {DDMMYY, "250105"}};
  for (const auto& [layout, text] : cases) {
    EXPECT_EQ(day_to_date_layout(layout, day(2005, 1, 25)), text);
    EXPECT_EQ(date_layout_to_day(layout, text), day(2005, 1, 25)) << text;
  }
  EXPECT_EQ(date_layout_to_day(FreeForm, "1.5.95"), day(1995, 1, 5));
}

TEST_F(Calendar, TypedDatesAreNormalisedOrLeftAlone) {
  // The loop copies each text because the function rewrites its argument in place.
  for (std::string text : {"950105", "1-5-95", "95.1.05", "01/05/1995", "19950105", "01051995"}) {
    EXPECT_EQ(normalize_date_text(text), Result::Ok) << text;
    EXPECT_EQ(text, "01/05/95");
  }
  parameters().last_market_date = day(2021, 6, 1);
  // Month 31 and 30 February are refused here, whereas date_text_to_day carries such parts over.
  for (std::string text : {"31/12/95", "0/0/0", "2/30/95", "", "1/5/1995", "1-5-2001"}) {
    EXPECT_EQ(normalize_date_text(text), Result::Failed) << text;
  }

  parameters().date_format = {{'D', 'M', 'Y'}, '/'};
  std::string day_first = "01/05/95";
  // The text is read month first in spite of the setting, which governs the writing: 5 January
  // comes out as 05/01/95.
  EXPECT_EQ(normalize_date_text(day_first), Result::Ok);
  EXPECT_EQ(day_first, "05/01/95");
}

TEST_F(Calendar, HolidaysOfFixedWeekdayAgreeWithTheStandardCalendar) {
  using namespace std::chrono;
  const auto number = [](auto date) {
    return (sys_days{date} - sys_days{1979y / December / 31}).count();
  };
  // Day numbers end in September 2069, so that year's Thanksgiving would not fit.
  for (year y = 1970y; y < 2069y; ++y) {
    compute_holiday_table(int{y});
    const HolidayTable::Days& days = holiday_table().days;
    EXPECT_EQ(days[1], number(y / February / Monday[3]));
    EXPECT_EQ(days[3], number(y / May / Monday[last]));
    EXPECT_EQ(days[5], number(y / September / Monday[1]));
    EXPECT_EQ(days[6], number(y / November / Thursday[4]));
  }
}

TEST_F(Calendar, TellsTradingDaysFromHolidays) {
  using enum Weekday;
  // A holiday on a Sunday moves to Monday, as on 2 January 1995, and one on a Saturday to Friday,
  // as on 3 July 1998. The two April and March dates are Good Fridays. 1969 has no table, so its 4
  // July is a plain Friday.
  const std::pair<DayNumber, Weekday> cases[] = {
      {0, Monday},
      {day(1999, 12, 31), Friday},  // New Year's Day 2000 is a Saturday, and is not made up for.
      {day(1995, 1, 2), Holiday},
      {day(1998, 7, 3), Holiday},
      {day(1999, 7, 5), Holiday},
      {day(2021, 12, 24), Holiday},
      {day(1981, 4, 17), Holiday},
      {day(2024, 3, 29), Holiday},
      {day(1969, 7, 4), Friday}};
  for (const auto& [number, weekday] : cases) {
    EXPECT_EQ(weekday_or_holiday(number), weekday) << day_to_date_text(number);
  }
  // This is a Saturday after a Christmas Friday, so the search has to step back over both to
  // Thursday.
  set_clock({2026, 12, 26});
  EXPECT_EQ(last_trading_day(), day(2026, 12, 24));
}

TEST_F(Calendar, TheCacheFileIsWrittenOnceAndThenBelieved) {
  // Records take 222 bytes and start with 1970, so 1995 is number 25 counted from zero. A record
  // holds its year, low byte first (0x07CB is 1995), then the names, and from byte 202 the day
  // numbers of two bytes each.
  constexpr std::size_t kRecord1995 = 25 * 222;
  ASSERT_TRUE(is_trading_day(day(1995, 1, 5)));
  EXPECT_EQ(files.read("HOLIDAY.IDX").substr(kRecord1995, 16), "\xCB\x07New Year's Day");

  files.patch("HOLIDAY.IDX", kRecord1995 + 202 + 2 * 8, "\x6C\x15");  // Day 5484, 5 January.
  restart();
  // 5 January 1995 was a trading day above, so this answer can come only from the altered file.
  EXPECT_EQ(weekday_or_holiday(day(1995, 1, 5)), Weekday::Holiday);
}

TEST_F(Calendar, ARecordOfAnotherYearIsWorkedOutAgain) {
  using namespace std::string_literals;
  constexpr std::size_t kRecord1980 = 10 * 222;
  constexpr DayNumber kNewYear1980 = day(1980, 1, 1);  // A Tuesday.
  ASSERT_TRUE(is_trading_day(day(1995, 1, 5)));        // The years before it are left as zeros.
  EXPECT_EQ(weekday_or_holiday(kNewYear1980), Weekday::Holiday);
  EXPECT_EQ(files.read("HOLIDAY.IDX").substr(kRecord1980, 2), "\xBC\x07");

  // A record that names 1981 and holds no New Year's Day.
  files.patch("HOLIDAY.IDX", kRecord1980, "\xBD\x07");
  // The suffix s keeps both zero bytes; a plain literal would end at the first one.
  files.patch("HOLIDAY.IDX", kRecord1980 + 202, "\0\0"s);
  restart();
  EXPECT_EQ(weekday_or_holiday(kNewYear1980), Weekday::Holiday);
  EXPECT_EQ(files.read("HOLIDAY.IDX").substr(kRecord1980, 2), "\xBC\x07");
}

TEST_F(Calendar, AYearThatCannotBeCachedKeepsItsHolidays) {
  constexpr DayNumber kIndependenceDay = day(1995, 7, 4);  // A Tuesday.
  const std::pair<std::string_view, std::function<void()>> cache_faults[] = {
      {"a full disk", [this] { fill_disk_at_write(1); }},
      {"a read-only directory", [this] { disk().write_protected = true; }},
      {"a directory in its place", [this] { files.make_directory("HOLIDAY.IDX"); }},
  };
  for (const auto& [fault_name, fault] : cache_faults) {
    SCOPED_TRACE(fault_name);
    files.remove("HOLIDAY.IDX");
    // Memory and disk must both be without the table before the fault is set, or the year would
    // not have to be worked out and stored.
    restart();
    fault();
    EXPECT_EQ(weekday_or_holiday(kIndependenceDay), Weekday::Holiday);
    EXPECT_EQ(holiday_table().names[4], "Independence Day");
    EXPECT_FALSE(store_holiday_table(1995));
    // A failed store must leave the table in memory usable.
    EXPECT_EQ(weekday_or_holiday(kIndependenceDay), Weekday::Holiday);
  }
}

// As a disk that fills in the middle of 1988's record, which straddles a page not yet allocated.
TEST_F(Calendar, ARecordThatTheDiskCutShortIsWorkedOutAgain) {
  // The record starts at byte 3996, so the page boundary at 4096 cuts it after 100 bytes.
  constexpr std::size_t kRecord1988 = 18 * 222;
  constexpr DayNumber kIndependenceDay = day(1988, 7, 4);  // A Monday.
  ASSERT_TRUE(is_trading_day(day(1990, 1, 5)));            // The file now runs past 1988's place.
  restart();
  // The first 100 bytes get through: the year and some names, but none of the day numbers, which
  // start at 202. The right year alone therefore does not prove a record whole.
  fill_disk_at_write(1, 100);
  EXPECT_EQ(weekday_or_holiday(kIndependenceDay), Weekday::Holiday);

  restart();
  EXPECT_EQ(weekday_or_holiday(kIndependenceDay), Weekday::Holiday);
  EXPECT_EQ(files.read("HOLIDAY.IDX").substr(kRecord1988, 16), "\xC4\x07New Year's Day");
}

TEST_F(Calendar, ACacheThatCannotBeWrittenIsStillRead) {
  constexpr std::size_t kRecord1995 = 25 * 222;
  ASSERT_TRUE(is_trading_day(day(1995, 1, 5)));
  files.patch("HOLIDAY.IDX", kRecord1995 + 202 + 2 * 8, "\x6C\x15");  // Day 5484, 5 January.
  restart();
  // Set after the patch, so that the file is there to be read but cannot be opened for writing.
  disk().write_protected = true;
  EXPECT_EQ(weekday_or_holiday(day(1995, 1, 5)), Weekday::Holiday);
}

TEST_F(Calendar, AYearBefore1970ClearsTheTable) {
  EXPECT_FALSE(load_holiday_table(1969));
  EXPECT_EQ(holiday_table().days, HolidayTable::Days{});
  EXPECT_EQ(holiday_table().names[0], "");
}

}  // namespace
}  // namespace orv::test
