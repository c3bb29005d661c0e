/*
 * Checks how the trading days and the intraday flag follow from the set clock and the market's
 * hours, and how the hours, flags and settings are read from the 512 bytes of ORVCOMM.IDX. A file
 * one byte short is refused as a whole, and the hours and flags then fall back on their defaults.
 */
#include "store/market_hours.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using MarketClock = MachineTest;

constexpr DayNumber april(int day) {
  return date_to_day_number(day, 4, 1995);
}

// Good Friday is the 14th.
TEST_F(MarketClock, TodayCountsOnceTheMarketHasOpened) {
  // The expected values are the latest trading day, the one before it and whether the market is
  // open. 9:30:00 is already open and 16:00:00 no longer is, though the day still counts.
  const struct {
    int today;
    TimeOfDay now;
    LatestTradingDays expected;
  } cases[] = {
      {5, {9, 29, 59}, {april(4), april(3), false}}, {5, {9, 30, 0}, {april(5), april(4), true}},
      {5, {15, 59, 59}, {april(5), april(4), true}}, {5, {16, 0, 0}, {april(5), april(4), false}},
      {8, {12}, {april(7), april(6), false}},        {17, {8}, {april(13), april(12), false}},
  };
  for (const auto& [day, now, expected] : cases) {
    set_clock({1995, 4, day}, now);
    EXPECT_EQ(latest_trading_days(april(day)), expected) << day << " at " << now.hours;
  }
  // The clock still shows the 17th, so the 9th isn't today and is taken as given, although it is a
  // Sunday.
  EXPECT_EQ(latest_trading_days(april(9)), (LatestTradingDays{april(9), april(7), false}));
}

TEST_F(MarketClock, TheHoursAndFlagsComeFromAWholeFile) {
  const std::string block =
      std::string(512, '\0').replace(34, 10, "10:0017:00").replace(372, 6, "YNYNYX");
  files.write("ORVCOMM.IDX", block);
  EXPECT_EQ(read_comm_flags(), "YNYNY");
  set_clock({1995, 4, 5}, {16, 30});
  EXPECT_TRUE(latest_trading_days(april(5)).intraday);
  // 9:45 is before the file's 10:00 but after the default 9:30, so once the file is cut short
  // below, the same time counts as open.
  set_clock({1995, 4, 5}, {9, 45});
  EXPECT_EQ(latest_trading_days(april(5)).latest, april(4));

  files.write("ORVCOMM.IDX", block.substr(0, 511));
  EXPECT_EQ(read_comm_flags(), "NNNNN");
  EXPECT_EQ(latest_trading_days(april(5)).latest, april(5));
}

TEST_F(MarketClock, SettingsAreReadAndTheLevelWritten) {
  CommSettings settings;
  EXPECT_EQ(read_write_comm_settings(CommSettingsMode::Read, settings), Result::Missing);

  // Only the 2 is the digit and 9600 the number; the 7 and the 1 beside them must not be read.
  // Byte 246 is zero here, which reads as level 5.
  std::string block = std::string(512, '\0').replace(5, 2, "27").replace(21, 5, "96001");
  files.write("ORVCOMM.IDX", block);
  EXPECT_EQ(read_write_comm_settings(CommSettingsMode::Read, settings), Result::Ok);
  EXPECT_EQ(settings, (CommSettings{.digit = 2, .level = 5, .number = 9600}));

  for (const auto& [level, digit] : {std::pair{6, "5"}, {-1, "5"}, {0, "0"}}) {
    CommSettings changed{.level = level};
    EXPECT_EQ(read_write_comm_settings(CommSettingsMode::WriteLevel, changed), Result::Ok);
    EXPECT_EQ(files.read("ORVCOMM.IDX"), block.replace(246, 1, digit));
  }
  EXPECT_EQ(read_write_comm_settings(CommSettingsMode::Read, settings), Result::Ok);
  EXPECT_EQ(settings.level, 0);

  files.write("ORVCOMM.IDX", block.substr(0, 511));
  EXPECT_EQ(read_write_comm_settings(CommSettingsMode::Read, settings), Result::FailedQuietly);
}

}  // namespace
}  // namespace orv::test
