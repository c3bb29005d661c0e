/*
 * Reads the settings block of the communications file, and derives from its market hours the
 * latest trading day and the one before it. The hours and the flags come through
 * settings_or_defaults, which puts a freshly packed default block in place of a file that cannot
 * be used. read_write_comm_settings opens the file in the same way but hands a failure to its
 * caller.
 */
#include "store/market_hours.h"

#include "lib/calendar/date_codes.h"
#include "lib/calendar/trading_calendar.h"
#include "lib/files/file_access.h"
#include "lib/text/value_text.h"

namespace orv {
namespace {

constexpr int kSettingsBlock = 1;
constexpr ByteField kDigit{5, 1};
constexpr ByteField kNumber{21, 4};
constexpr ByteField kOpening{34, 5};
constexpr ByteField kClosing{39, 5};
constexpr ByteField kLevel{246, 1};
constexpr ByteField kFlags{372, 5};

constexpr std::string_view kDefaultFlags = "NNNNN";

Result open_settings(platform::File& file, Block& block) {
  // Asked before opening, so that a file that is there but cannot be updated is told apart from a
  // missing one.
  if (!platform::can_update(kCommSettingsFile)) {
    return file_exists(kCommSettingsFile) ? Result::FailedQuietly : Result::Missing;
  }
  file = platform::File::open(kCommSettingsFile, platform::OpenMode::Update);
  const Result opened = check_open_result(file, kCommSettingsFile, IfMissing::Silent);
  if (failed(opened)) return opened;
  return read_whole_block(file, kSettingsBlock, block) ? Result::Ok : Result::FailedQuietly;
}

Block settings_or_defaults() {
  platform::File file;
  Block block;
  return failed(open_settings(file, block)) ? pack_comm_settings({}) : block;
}

CommSettings unpack_settings(const Block& block) {
  const std::string level = get_text_at(block, kLevel);
  // An empty level counts as the highest, not as a number.
  return {.digit = leading_integer(get_text_at(block, kDigit)),
          .level = level.empty() ? CommSettings::kHighestLevel : leading_integer(level),
          .number = leading_integer(get_text_at(block, kNumber))};
}

Result write_level(platform::File& file, Block& block, int& level) {
  // The caller's own value is corrected too: 7 or -1 comes back as 5. The result is always one
  // digit, which fits the field.
  if (level < 0 || level > CommSettings::kHighestLevel) level = CommSettings::kHighestLevel;
  put_text_padded(block, kLevel, std::to_string(level));
  return write_block(file, kSettingsBlock, block);
}

// Times are compared as texts, "HH:MM:SS".
bool is_before(const std::string& time, const std::string& hours_and_minutes) {
  // With fixed widths the order of the texts is the order of the times. For "09:30", "09:29:59" is
  // before and "09:30:00" is not.
  return time < hours_and_minutes + ":00";
}

DayNumber trading_day_before(DayNumber day) {
  // From a Monday this gives the Friday before, or an earlier day if that Friday had no trading.
  return trading_day_on_or_before(static_cast<DayNumber>(day - 1));
}

}  // namespace

LatestTradingDays latest_trading_days(DayNumber requested) {
  const Block settings = settings_or_defaults();
  LatestTradingDays days{.latest = requested};
  if (requested == today()) {
    const std::string now = format_current_time(kClockTimeCode).text;
    // At 09:00 on an ordinary Tuesday with the default hours, the latest day is Monday and the
    // previous one Friday.
    if (is_before(now, get_text_at(settings, kOpening)) || !is_trading_day(requested)) {
      days.latest = trading_day_before(requested);
    } else {
      // The closing minute itself is outside: at "16:00:00" the default market is no longer open.
      days.intraday = is_before(now, get_text_at(settings, kClosing));
    }
  }
  days.previous = trading_day_before(days.latest);
  return days;
}

std::string read_comm_flags() {
  return get_text_at(settings_or_defaults(), kFlags);
}

Result read_write_comm_settings(CommSettingsMode mode, CommSettings& settings) {
  platform::File file;
  Block block;
  Result result = open_settings(file, block);
  if (failed(result)) return result;

  if (mode == CommSettingsMode::Read) {
    settings = unpack_settings(block);
  } else {
    result = write_level(file, block, settings.level);
  }
  // The file is closed even when the write failed, and the earlier failure is the one returned.
  return first_failure(result, close_file_checked(file));
}

Block pack_comm_settings(const MarketHours& hours) {
  Block block{};
  put_text_padded(block, kOpening, hours.opening);
  put_text_padded(block, kClosing, hours.closing);
  put_text_padded(block, kFlags, kDefaultFlags);
  return block;
}

}  // namespace orv
