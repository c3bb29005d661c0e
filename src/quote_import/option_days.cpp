/*
 * Moves one day of an option root between a table in memory and a chain of blocks in its day file.
 * load_option_day lays the stored figures over the list's active series and then makes room for
 * the day; once the caller has changed the table, write_option_day puts it back whole and dates
 * its series in the list. compact_option_day strips what has no prices. Tables are kept sorted by
 * key as text, and make_room goes before each insertion to hold them to kMostOptionSeries.
 */
#include "quote_import/option_days.h"

#include <algorithm>
#include <utility>

#include "lib/files/file_access.h"
#include "lib/files/message_log.h"
#include "lib/program/parameters.h"
#include "store/market_lists.h"

namespace orv::quote_import {
namespace {

// Null when there is none.
template <typename Records>
auto* find_series(Records& records, std::string_view symbol) {
  const auto found = std::ranges::find(records, symbol, &OptionQuoteRecord::symbol);
  return found != records.end() ? &*found : nullptr;
}

void insert_in_key_order(OptionSeriesTable& table, OptionQuoteRecord series) {
  const auto place = std::ranges::find_if(
      table, [&](const OptionQuoteRecord& other) { return other.series_key > series.series_key; });
  table.insert(place, std::move(series));
}

// A full table gives up its last series without prices. False when it is full of prices.
bool make_room(OptionSeriesTable& table) {
  if (table.size() < kMostOptionSeries) return true;
  const auto unpriced = std::find_if(table.rbegin(), table.rend(), [](const auto& series) {
    return !series.figures.has_prices();
  });
  if (unpriced == table.rend()) return false;
  // A reverse iterator's base() is one place further on: for a hit at index 5 it stands at 6, and
  // std::prev leads back to 5.
  table.erase(std::prev(unpriced.base()));
  return true;
}

SeriesList series_list_of_root(std::string_view root) {
  if (find_option_series_list(root)) return load_option_series_list(root);
  const auto path = option_file_path(parameters().paths.option, root);
  if (!path) return {Result::Missing};
  const OptionDayFile days = open_option_day_file(*path, platform::OpenMode::Read);
  if (failed(days.open_result)) return {days.open_result};
  return load_option_series_list(days.header.underlying);
}

int slots_between(DayNumber earlier, DayNumber later) {
  return trading_slot_index(later) - trading_slot_index(earlier);
}

bool ring_has_come_round(const OptionRootHeader& header, DayNumber day) {
  // Two days exactly kOptionRingDays slots apart share a ring slot, which then belongs to the
  // later one.
  return slots_between(day, header.last_date) >= kOptionRingDays;
}

bool is_left_behind(const OptionRootHeader& header, DayNumber day) {
  return header.kind == OptionFileKind::History && day < header.first_date;
}

Result move_window(OptionDayFile& days, DayNumber day) {
  // The window ends with the new day and counts it. Were the ring 10 days long and the day in slot
  // 50, the window would start at slot 41 and the days up to slot 40 would be freed. The first
  // date changes before free_days_range, because that writes the header.
  const int first_slot = trading_slot_index(day) - (kOptionRingDays - 1);
  const DayNumber old_first =
      std::exchange(days.header.first_date, trading_index_to_day(first_slot));
  return free_days_range(days, old_first, trading_index_to_day(first_slot - 1));
}

// When it is the day that the file holds, its quotes stay until the new ones are written.
Result make_only_day(OptionDayFile& days, DayNumber day) {
  // Both dates are set before either call below, since each of them writes the header.
  const DayNumber old_day = std::exchange(days.header.first_date, day);
  days.header.last_date = day;
  return old_day == day ? write_option_header(days) : free_days_range(days, old_day, old_day);
}

Result log_unopened(std::string_view words, std::string_view path, QuoteFileHeader header) {
  const std::string message = std::string{words}.append(path);
  return first_failure(log_system_message(LogModule::DbUpdate, kNoSubject, header.date, message),
                       Result::Failed);
}

Result close_after(Result result, OptionDayFile& days) {
  return first_failure(result, close_file_checked(days.file));
}

}  // namespace

bool update_option_in_table(OptionSeriesTable& table, std::string_view symbol,
                            const OptionFigures& figures) {
  OptionQuoteRecord* const series = find_series(table, symbol);
  if (series != nullptr) series->figures = figures;
  return series != nullptr;
}

InsertedSeries insert_option_series(OptionSeriesTable& table, std::string_view root,
                                    std::string_view symbol, const OptionFigures& figures) {
  const SeriesList list = series_list_of_root(root);
  // A root without a list is no error; the caller sees Ok and an unchanged table.
  const Result result = list.result == Result::Missing ? Result::Ok : list.result;
  const OptionQuoteRecord* listed = find_series(list.all, symbol);
  if (listed == nullptr) return {result};
  if (!make_room(table)) return {.result = result, .day_full = true};
  insert_in_key_order(table, {listed->symbol, listed->series_key, figures});
  return {result};
}

OptionSeriesTable read_option_day(const OptionDayFile& days, DayNumber day) {
  // A ring slot doesn't tell which day it holds, so the dates are tested first; otherwise a day
  // past the last date could be given an older day's quotes.
  if (day > days.header.last_date || ring_has_come_round(days.header, day)) return {};
  return unpack_option_day(read_chain(days, day_slot_block(days.header, day)));
}

OptionSeriesTable read_option_day_into_table(const OptionDayFile& days, DayNumber day,
                                             const SeriesList& list) {
  OptionSeriesTable table = list.active;
  std::vector<OptionQuoteRecord> no_longer_active;
  for (OptionQuoteRecord& stored : read_option_day(days, day)) {
    if (!update_option_in_table(table, stored.symbol, stored.figures) &&
        stored.figures.has_prices()) {
      no_longer_active.push_back(std::move(stored));
    }
  }
  // These wait until all stored figures are in place. Inserted earlier, one could push an active
  // series out of a full table just because its prices had not been read yet.
  for (OptionQuoteRecord& stored : no_longer_active) {
    // A stored key has lost its zeros: "AB005" comes back as "AB5", which as text would sort
    // behind "AB010".
    if (const OptionQuoteRecord* listed = find_series(list.all, stored.symbol)) {
      stored.series_key = listed->series_key;  // With its leading zeros.
    }
    make_room(table);  // Never false: a stored day holds no more series than a table.
    insert_in_key_order(table, std::move(stored));
  }
  return table;
}

Result purge_old_option_days(OptionDayFile& days, DayNumber day) {
  const OptionRootHeader& header = days.header;
  const bool outgrown = header.kind == OptionFileKind::History &&
                        slots_between(header.first_date, day) >= kOptionRingDays;
  if (!outgrown && header.kind != OptionFileKind::CurrentDay) return Result::Ok;

  const Result purged = outgrown ? move_window(days, day) : make_only_day(days, day);
  if (failed(purged)) return purged;
  // `header` refers to the open file's header, so its first_date is already the new one.
  const Result recorded = update_ticlist_date(header.underlying, header.first_date);
  if (recorded != Result::Missing) return recorded;
  return log_system_message(LogModule::DbUpdate, header.underlying, day,
                            "Not found in Master List");
}

LoadedOptionDay load_option_day(std::string_view path, DayNumber day) {
  OptionDayFile days = open_option_day_file(path);
  if (failed(days.open_result)) return {days.open_result};
  if (is_left_behind(days.header, day)) return {Result::Missing};

  const SeriesList list = load_option_series_list(days.header.underlying);
  // Nothing has been changed up to here: a missing or unreadable list leaves the window where it
  // was.
  if (failed(list.result)) return {list.result};
  OptionSeriesTable table = read_option_day_into_table(days, day, list);
  const Result purged = close_after(purge_old_option_days(days, day), days);
  return failed(purged) ? LoadedOptionDay{purged} : LoadedOptionDay{Result::Ok, std::move(table)};
}

Result write_option_day(std::string_view path, DayNumber day, const OptionSeriesTable& table,
                        QuoteFileHeader header) {
  OptionDayFile days = open_option_day_file(path);
  if (failed(days.open_result)) return log_unopened("Could not open ", path, header);
  // The day is replaced whole, so a stored series that the table lacks is gone. The series list is
  // dated only after the chain is written and the file closed.
  const Result written = close_after(write_day_blocks(days, day, pack_option_day(table)), days);
  if (failed(written)) return written;
  return update_series_list_dates(days.header.underlying, table, day, header);
}

Result compact_option_day(std::string_view path, DayNumber day, QuoteFileHeader header) {
  OptionDayFile days = open_option_day_file(path);
  if (failed(days.open_result)) return log_unopened("Could not find ", path, header);
  OptionSeriesTable table = read_option_day(days, day);
  const std::size_t dropped =
      std::erase_if(table, [](const auto& series) { return !series.figures.has_prices(); });
  // Also the way out for a day that the ring has lost: it reads as an empty table, which must not
  // be written into another day's slot.
  if (dropped == 0) return Result::Ok;
  return close_after(write_day_blocks(days, day, pack_option_day(table)), days);
}

}  // namespace orv::quote_import
