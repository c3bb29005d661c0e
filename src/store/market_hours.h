#pragma once

#include <string>
#include <string_view>

#include "lib/calendar/day_number.h"
#include "lib/result.h"
#include "lib/text/byte_codec.h"

// "ORVCOMM.IDX", the suite's communications settings, and the trading day that follows from the
// market hours in it.
namespace orv {

inline constexpr std::string_view kCommSettingsFile = "ORVCOMM.IDX";

// As "HH:MM" on the 24-hour clock. The defaults stand in when the file cannot be used.
struct MarketHours {
  std::string opening = "09:30";
  std::string closing = "16:00";
};

struct LatestTradingDays {
  DayNumber latest = 0;
  DayNumber previous = 0;
  bool intraday = false;  // The latest day is today, and the market is open.

  bool operator==(const LatestTradingDays&) const = default;
};

// For today, the latest day is the last on which the market has opened. Any other day is its own
// latest day, trading day or not.
LatestTradingDays latest_trading_days(DayNumber requested);

// Five letters; "NNNNN" when the file cannot be used.
std::string read_comm_flags();

// Only the suite's communications program gives these a meaning.
struct CommSettings {
  static constexpr int kHighestLevel = 5;

  int digit = 0;
  int level = kHighestLevel;  // From 0.
  int number = 0;             // Of up to four digits.

  bool operator==(const CommSettings&) const = default;
};

enum class CommSettingsMode { Read = 0, WriteLevel = 1 };

// A level out of range becomes the highest before it is written. Nothing is shown when the file is
// missing (Missing), or is read-only or too short (FailedQuietly).
Result read_write_comm_settings(CommSettingsMode mode, CommSettings& settings);

// The block of a new file, whose other settings are the defaults.
Block pack_comm_settings(const MarketHours& hours);

}  // namespace orv
