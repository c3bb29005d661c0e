#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quote_import/option_record.h"
#include "store/keyed_file.h"

// What the option store reads from the series lists, and the dates that it keeps in them and in the
// ticker list. No list is ever created: one that doesn't exist gives Missing.
namespace orv::quote_import {

// Series without figures, in the order of their keys.
struct SeriesList {
  Result result = Result::Ok;  // Missing also for a list without records.
  OptionSeriesTable active{};  // As many as a day holds.
  std::vector<OptionQuoteRecord> all{};
};

SeriesList load_option_series_list(std::string_view underlying);

// Makes the day the series' last quote date, and its second date too when that is earlier and the
// day's quotes are final. Ok for a key that the list doesn't have.
Result update_series_dates(KeyedFile& list, std::string_view series_key, DayNumber day,
                           QuoteFileHeader header);
// The same for each series of the table.
Result update_series_list_dates(std::string_view underlying, const OptionSeriesTable& table,
                                DayNumber day, QuoteFileHeader header);

// Records the first day of the symbol's option day file. Missing for a symbol that is not listed.
Result update_ticlist_date(std::string_view symbol, DayNumber day);

}  // namespace orv::quote_import
