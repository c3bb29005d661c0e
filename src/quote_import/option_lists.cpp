/*
 * Reads series lists into memory, and writes quote dates back into them and into the ticker list.
 * with_list opens a file, runs one lambda on it and closes it; update_series_dates works on a list
 * that is already open, so a whole table is dated in one opening.
 */
#include "quote_import/option_lists.h"

#include "lib/calendar/date_text.h"
#include "store/market_lists.h"

namespace orv::quote_import {
namespace {

constexpr int kSlot = 0;

// Opens the list, if there is one, for `use`, and closes it. Gives the first failure.
template <typename Use>
Result with_list(const std::optional<std::string>& path, const RecordLayout& layout, Use use) {
  if (!path) return Result::Missing;
  KeyedFile list = KeyedFile::open(kSlot, *path, layout);
  if (!list.is_open()) return list.open_result();
  // The list is closed after a failed use too. The use's failure is the one kept, unless closing
  // reports a full disk.
  const Result used = use(list);
  return graver(used, list.close());
}

bool is_before(std::string_view date, DayNumber day) {
  // An empty date comes before every day. Dates are compared as day numbers, since as text
  // "12/31/98" would follow "01/04/99".
  return trim(date).empty() || date_layout_to_day(DateLayout::Slashed, date) < day;
}

}  // namespace

SeriesList load_option_series_list(std::string_view underlying) {
  SeriesList series;
  const auto read_all = [&](KeyedFile& list) {
    OptionSeriesRecord record;
    KeyedResult step = list.first(record, kSeriesKeyIndex);
    for (; step.found(); step = list.next(record)) {
      series.all.push_back({std::string{record.text(OptionSeriesField::Symbol)},
                            std::string{record.text(OptionSeriesField::SeriesKey)}});
      // Active series beyond the limit are still found in `all`.
      if (record.letter(OptionSeriesField::Status) == kActiveStatus &&
          series.active.size() < kMostOptionSeries) {
        series.active.push_back(series.all.back());
      }
    }
    // Reaching the end of the list is no failure, but when nothing was read the bare status is
    // returned, so that an empty list shows as Missing.
    return series.all.empty() ? step.status : step.failure();
  };
  series.result = with_list(find_option_series_list(underlying), kOptionSeriesLayout, read_all);
  return series;
}

Result update_series_dates(KeyedFile& list, std::string_view series_key, DayNumber day,
                           QuoteFileHeader header) {
  OptionSeriesRecord record;
  const KeyedResult read = list.get(series_key, record, kSeriesKeyIndex);
  if (!read.found()) return read.failure();

  const std::string date = day_to_date_layout(DateLayout::Slashed, day);
  // In an intraday file dated day 100, quotes of day 99 are final and those of day 100 are not.
  const bool is_final = header.end_of_day == EndOfDay::Yes || day < header.date;
  record.set_text(OptionSeriesField::LastQuoteDate, date);
  if (is_final && is_before(record.text(OptionSeriesField::SecondDate), day)) {
    record.set_text(OptionSeriesField::SecondDate, date);
  }
  return list.update(read.record, record).failure();
}

Result update_series_list_dates(std::string_view underlying, const OptionSeriesTable& table,
                                DayNumber day, QuoteFileHeader header) {
  return with_list(find_option_series_list(underlying), kOptionSeriesLayout, [&](KeyedFile& list) {
    for (const OptionQuoteRecord& series : table) {
      const Result updated = update_series_dates(list, series.series_key, day, header);
      if (failed(updated)) return updated;
    }
    return Result::Ok;
  });
}

Result update_ticlist_date(std::string_view symbol, DayNumber day) {
  return with_list(find_ticker_list(), kTickerLayout, [&](KeyedFile& list) {
    KeyedRecord record{kTickerLayout};
    const KeyedResult read = list.get(symbol, record);
    // Returning the status, and not failure() as for a series, lets purge_old_option_days see
    // Missing and log it.
    if (!read.found()) return read.status;
    // The field's bytes after the terminator stay as they are.
    put_text_at(record.bytes(TickerField::FirstOptionDay), 0, std::to_string(day) + '\0');
    return list.update(read.record, record).failure();
  });
}

}  // namespace orv::quote_import
