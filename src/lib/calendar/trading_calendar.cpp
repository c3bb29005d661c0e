#include "lib/calendar/trading_calendar.h"

#include <algorithm>

#include "lib/program/library_state.h"
#include "lib/text/byte_codec.h"
#include "platform/file.h"

namespace orv {
namespace {

using platform::Error;
using platform::File;
using platform::OpenMode;

constexpr std::string_view kCacheFile = "holiday.idx";
constexpr int kFirstCachedYear = 1970;

// One year of the cache file: the year, then the name of each slot and then the day of each. A
// record counts only when it names the year of its place.
constexpr std::size_t kHolidayRecordSize = 222;
using HolidayRecord = std::array<std::uint8_t, kHolidayRecordSize>;
constexpr std::size_t kNameWidth = 20;
constexpr std::size_t kDayWidth = 2;
constexpr std::size_t kNamesWidth = HolidayTable::kSlots * kNameWidth;
constexpr std::size_t kDaysWidth = HolidayTable::kSlots * kDayWidth;
constexpr ByteField kYear{0, 2};
constexpr ByteField kNames{2, kNamesWidth};
constexpr ByteField kDays{202, kDaysWidth};
static_assert(in_record_order({kYear, kNames, kDays}, kHolidayRecordSize));
static_assert(kYear.offset == 0);  // The rest of the record follows it.

constexpr ByteField name_field(std::size_t slot) {
  return {kNames.offset + kNameWidth * slot, kNameWidth};
}

constexpr ByteField day_field(std::size_t slot) {
  return {kDays.offset + kDayWidth * slot, kDayWidth};
}

constexpr std::int64_t place_of_year(int year) {
  return record_offset(year - kFirstCachedYear + 1, sizeof(HolidayRecord));
}

bool read_cached_year(int year) {
  HolidayRecord record{};
  // Reading only: a cache that cannot be written is still believed.
  const File cache = File::open(kCacheFile, OpenMode::Read);
  if (cache.read_at(place_of_year(year), record).bytes < record.size()) return false;
  if (get_i16(record, kYear) != year) return false;

  HolidayTable& table = holiday_table();
  for (std::size_t slot = 0; slot < HolidayTable::kSlots; ++slot) {
    table.names[slot] = get_text_at(record, name_field(slot));
    table.days[slot] = get_i16(record, chosen(day_field(slot)));
  }
  return true;
}

bool write_cached_year(int year) {
  const HolidayTable& table = holiday_table();
  HolidayRecord record{};
  put_i16(record, kYear, year);
  for (std::size_t slot = 0; slot < HolidayTable::kSlots; ++slot) {
    put_text_padded(record, name_field(slot), table.names[slot]);
    put_i16(record, chosen(day_field(slot)), table.days[slot]);
  }
  // The year goes last: a write that the disk cuts short leaves the place's old year, so that the
  // next program works the year out again instead of believing a record without its holidays.
  const ConstBytes year_bytes = ConstBytes{record}.subspan(kYear.offset, kYear.width);
  const ConstBytes rest = ConstBytes{record}.subspan(kYear.end());
  const std::int64_t place = place_of_year(year);
  File cache = File::open(kCacheFile, OpenMode::UpdateOrCreate);
  return cache.write_at(place + kYear.end(), rest) == Error::None &&
         cache.write_at(place + kYear.offset, year_bytes) == Error::None &&
         cache.close() == Error::None;
}

// 31 December counts with the following year, which is harmless: it is never a holiday.
constexpr int holiday_year(DayNumber day) {
  constexpr int kDaysSince1968 = 4383;
  constexpr int kDaysInFourYears = 1461;
  return 1968 + 4 * (day + kDaysSince1968) / kDaysInFourYears;
}

}  // namespace

HolidayTable& holiday_table() {
  return library_state().holidays;
}

Weekday weekday_or_holiday(DayNumber day) {
  HolidayTable& table = holiday_table();
  if (const int year = holiday_year(day); year >= kFirstCachedYear && year != table.loaded_year) {
    load_holiday_table(year);
    table.loaded_year = year;
  }
  if (day != 0 && std::ranges::find(table.days, day) != table.days.end()) return Weekday::Holiday;
  return static_cast<Weekday>(floor_mod(day, kDaysPerWeek));
}

bool is_trading_day(DayNumber day) {
  return weekday_or_holiday(day) <= Weekday::Friday;
}

DayNumber trading_day_on_or_before(DayNumber day) {
  while (!is_trading_day(day)) --day;
  return day;
}

DayNumber trading_day_on_or_after(DayNumber day) {
  while (!is_trading_day(day)) ++day;
  return day;
}

DayNumber last_trading_day() {
  return trading_day_on_or_before(today());
}

bool load_holiday_table(int year) {
  if (year >= kFirstCachedYear && read_cached_year(year)) return true;
  compute_holiday_table(year);
  return store_holiday_table(year);
}

// A year that cannot be written is worked out again by the next program that needs it; the table
// stays, so that its holidays are still told apart here.
bool store_holiday_table(int year) {
  if (year < kFirstCachedYear) {
    clear_holiday_table();
    return false;
  }
  return write_cached_year(year);
}

void compute_holiday_table(int year) {
  const int code = year_weekday_code(year);
  const int leap = year % 4 == 0 ? 1 : 0;
  const auto shift = [&](int days) { return (code + days) % kDaysPerWeek; };
  const auto date = [&](int month, int day) { return date_to_day_number(day, month, year); };
  // A holiday on a Saturday is kept on the Friday, one on a Sunday on the Monday.
  const auto observed = [](DayNumber day) -> DayNumber {
    const auto weekday = static_cast<Weekday>(floor_mod(day, kDaysPerWeek));
    return day + (weekday == Weekday::Sunday) - (weekday == Weekday::Saturday);
  };
  const DayNumber new_year = observed(date(1, 1));

  holiday_table().days = {
      new_year < date(1, 1) ? DayNumber{0} : new_year,  // Never kept in the old year.
      date(2, 15 + shift(leap + 5)),                    // The third Monday.
      good_friday_day(year),
      date(5, 25 + shift(4)),  // The last Monday.
      observed(date(7, 4)),
      date(9, 1 + shift(3)),    // The first Monday.
      date(11, 22 + shift(1)),  // The fourth Thursday.
      observed(date(12, 25)),
  };
}

void clear_holiday_table() {
  holiday_table().days = {};
  holiday_table().names = {};
}

int year_weekday_code(int year) {
  const int century = year / 100;
  const int in_century = year % 100;
  return century % 4 * 100 % 28 - in_century / 4 - in_century + 133;
}

// The anonymous Gregorian computus, with its customary letters.
DayNumber good_friday_day(int year) {
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int g = (b - (b + 8) / 25 + 1) / 3;
  const int h = (19 * a + b - b / 4 - g + 15) % 30;
  const int l = (32 + 2 * (b % 4) + 2 * (c / 4) - h - c % 4) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int p = h + l - 7 * m + 114;
  return date_to_day_number(p % 31 - 1, p / 31, year);
}

}  // namespace orv
