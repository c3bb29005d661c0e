/*
 * Gathers quotes of the market-wide tickers into one record a day and merges it into the breadth
 * file. Two tables say which part of a quote fills which field. After start, the figures collect
 * in the pending record, which goes to the file when a quote of another day arrives or when finish
 * is called. The receipts add up along the way, keeping the graver result and whether something
 * was discarded.
 */
#include "quote_import/breadth_store.h"

#include <limits>
#include <utility>

#include "quote_import/import_log.h"

namespace orv::quote_import {
namespace {

using Record = BreadthDayRecord;

constexpr std::string_view kNameInLog = "mts";

struct CountFigure {
  std::string_view ticker;
  double Quote::*source;
  std::int16_t Record::*field;
  bool in_total;
};

// Counts arrive as prices: three in the close, the new highs and lows in the high. Those marked
// true make up the record's total, and a merge takes or refuses them together.
constexpr CountFigure kCounts[] = {{"$ADV", &Quote::close, &Record::advances, true},
                                   {"$DECL", &Quote::close, &Record::declines, true},
                                   {"$UCHG", &Quote::close, &Record::unchanged, true},
                                   {"$NUHI", &Quote::high, &Record::new_highs, false},
                                   {"$NULO", &Quote::high, &Record::new_lows, false}};

struct VolumeFigure {
  std::string_view ticker;
  std::uint32_t Record::*field;
};

constexpr VolumeFigure kVolumes[] = {{"$UVOL", &Record::up_volume},
                                     {"$DVOL", &Record::down_volume},
                                     {"$SVOL", &Record::s_volume},
                                     {"$TVOL", &Record::t_volume}};

// Null when the ticker is none of the table's.
template <typename Figure, std::size_t kSize>
const Figure* find_figure(const Figure (&figures)[kSize], std::string_view ticker) {
  const Figure* found = std::ranges::find(figures, ticker, &Figure::ticker);
  return found != std::end(figures) ? found : nullptr;
}

// False, with the field unchanged, when the value doesn't fit it.
template <typename Field>
bool put_figure(Field& field, double value) {
  if (!fits(value, std::numeric_limits<Field>::max())) return false;
  field = static_cast<Field>(value);
  return true;
}

bool take_figure(Record& record, const Quote& quote) {
  if (const CountFigure* count = find_figure(kCounts, quote.ticker)) {
    return put_figure(record.*count->field, quote.*count->source);
  }
  const VolumeFigure* volume = find_figure(kVolumes, quote.ticker);
  return volume != nullptr && put_figure(record.*volume->field, quote.volume);
}

void add(Receipt& sum, Receipt more) {
  sum = {graver(sum.result, more.result), sum.discarded || more.discarded};
}

Receipt discard_counts_of_total(const Record& record, DayNumber day) {
  Receipt receipt;
  for (const CountFigure& count : kCounts) {
    if (count.in_total && record.*count.field > 0) {
      add(receipt, discard(count.ticker, day, "total of issues out of range"));
    }
  }
  return receipt;
}

}  // namespace

bool is_breadth_ticker(std::string_view ticker) {
  return find_figure(kCounts, ticker) != nullptr || find_figure(kVolumes, ticker) != nullptr;
}

void clear_breadth_record(BreadthDayRecord& record) {
  record = {};
}

bool merge_breadth_record(BreadthDayRecord& stored, const BreadthDayRecord& fresh) {
  // Zero stands for a figure that hasn't come, so stored 900 and fresh 0 stay 900.
  const auto merged = [&](auto Record::*field) {
    return fresh.*field > 0 ? fresh.*field : stored.*field;
  };
  // Tried before the loop, so that a total that doesn't fit leaves its three parts untouched. The
  // sum is made in int, which has room for three 16-bit counts.
  const bool total_fits =
      put_figure(stored.total, merged(&Record::advances) + merged(&Record::declines) +
                                   merged(&Record::unchanged));
  for (const CountFigure& count : kCounts) {
    if (total_fits || !count.in_total) stored.*count.field = merged(count.field);
  }
  stored.up_volume = merged(&Record::up_volume);
  stored.down_volume = merged(&Record::down_volume);
  // These two displace each other: fresh 300 and 500 are stored as 300 and 0, fresh 0 and 500 as 0
  // and 500. When both are 0, the stored pair stays.
  if (fresh.s_volume != 0 || fresh.t_volume != 0) {
    stored.s_volume = fresh.s_volume;
    stored.t_volume = fresh.s_volume != 0 ? 0 : fresh.t_volume;
  }
  return total_fits;
}

Result BreadthStore::start(QuoteFileHeader header) {
  *this = {};
  header_ = header;
  market_ = open_market_file(IfMissing::Silent);
  return market_.open_result;
}

Receipt BreadthStore::collect_breadth_value(const Quote& quote) {
  if (!market_.file.is_open()) return {Result::Missing};
  // With no day pending the comparison is false too, and store_pending_day returns at once. A
  // quote of a new day writes out the old one even if its own figure is then discarded.
  Receipt receipt = quote.day == pending_day_ ? Receipt{} : store_pending_day();
  if (take_figure(pending_, quote)) {
    pending_day_ = quote.day;
  } else {
    add(receipt, discard(quote.ticker, quote.day, kOutOfRange));
  }
  return receipt;
}

Receipt BreadthStore::finish() {
  if (!market_.file.is_open()) return {Result::Missing};
  // Must come before the close, since it can move the last date that the close puts into the
  // header.
  Receipt receipt = store_pending_day();
  add(receipt, {logged(close_market_file(market_, header_.end_of_day), kNameInLog)});
  return receipt;
}

Receipt BreadthStore::store_pending_day() {
  if (!pending_day_) return {};
  const DayNumber day = *std::exchange(pending_day_, std::nullopt);
  Receipt receipt;
  auto [result, record] = read_market_record(market_, day);
  if (!failed(result)) {
    if (!merge_breadth_record(record, pending_)) receipt = discard_counts_of_total(pending_, day);
    result = write_market_record(market_, day, record);
  }
  add(receipt, {logged(result, kNameInLog)});
  // Done after a failure too: the day is not tried again, and its figures can't mix with those of
  // the next.
  clear_breadth_record(pending_);
  return receipt;
}

}  // namespace orv::quote_import
