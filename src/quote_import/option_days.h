#pragma once

#include <string_view>

#include "quote_import/option_lists.h"

// A day of an option root, between its table in memory and its day file.
namespace orv::quote_import {

// False when the table has no series of that symbol.
bool update_option_in_table(OptionSeriesTable& table, std::string_view symbol,
                            const OptionFigures& figures);

struct InsertedSeries {
  // Ok with the table unchanged when there is no such series or list.
  Result result = Result::Ok;
  bool day_full = false;  // The series is listed, but every entry of a full table has prices.
};

// Adds the series, active or not, from the root's own series list or else its underlying's. In a
// full table it takes the place of the last series without prices.
InsertedSeries insert_option_series(OptionSeriesTable& table, std::string_view root,
                                    std::string_view symbol, const OptionFigures& figures);

// What the file holds for the day: nothing when its ring slot is now another day's.
OptionSeriesTable read_option_day(const OptionDayFile& days, DayNumber day);

// The list's active series with the figures stored for the day. A series that has prices on that
// day is there too when it is no longer active or listed, so that writing the table back keeps it.
OptionSeriesTable read_option_day_into_table(const OptionDayFile& days, DayNumber day,
                                             const SeriesList& list);

// Moves the window of a History file on to hold the day, or makes it the one day of a CurrentDay
// file, and records the new first date in the ticker list.
Result purge_old_option_days(OptionDayFile& days, DayNumber day);

struct LoadedOptionDay {
  // Missing, with nothing shown, without a file or a series list, and for a day that the window
  // has left behind. Ok when the day takes quotes: so also when the list has no active series, and
  // the table starts empty.
  Result result = Result::Ok;
  OptionSeriesTable table{};
};

// Reads the day, and makes room for it in the window.
LoadedOptionDay load_option_day(std::string_view path, DayNumber day);

// These two log a file that doesn't open, and give Failed.
// Replaces the day by the table, and dates its series in the underlying's list.
Result write_option_day(std::string_view path, DayNumber day, const OptionSeriesTable& table,
                        QuoteFileHeader header);
// Drops the day's series that lack a price, if the file still holds the day.
Result compact_option_day(std::string_view path, DayNumber day, QuoteFileHeader header);

}  // namespace orv::quote_import
