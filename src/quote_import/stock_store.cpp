/*
 * Stores daily quotes in price histories, one open history at a time. A quote for a new ticker
 * closes the old history and opens the next; then the quote is validated, converted to a record,
 * compared with the prior trading day and written. The order matters: conversion relies on
 * validated prices, and the open is settled from the prior day before the write. `finish` has to
 * follow the last quote, since closing is what hands over the header's date.
 */
#include "quote_import/stock_store.h"

#include <cmath>
#include <limits>

#include "lib/calendar/trading_calendar.h"
#include "quote_import/import_log.h"
#include "quote_import/ticker_suffixes.h"
#include "quote_import/validation.h"

namespace orv::quote_import {
namespace {

constexpr LogModule kLog = LogModule::DbUpdate;
constexpr std::uint64_t kVolumeUnit = 100;
constexpr std::uint64_t kLargestCount = std::numeric_limits<std::int32_t>::max();
constexpr std::uint64_t kLargestVolume = kLargestCount * kVolumeUnit;

// An index's file goes by the ticker without its mark. The result points into the argument, which
// must outlive it.
std::string_view file_name(std::string_view ticker) {
  return ticker.substr(ticker.starts_with(kIndexMark) ? 1 : 0);
}

QuoteKind kind_of(const Quote& quote, const PriceFileHeader& header) {
  if (quote.ticker.starts_with(kIndexMark)) return QuoteKind::Index;
  if (header.is(SecurityKind::MutualFund)) return QuoteKind::MutualFund;
  return header.is(SecurityKind::Future) ? QuoteKind::Future : QuoteKind::Stock;
}

// For a validated quote, whose high is its highest price. Nothing when a number that the record has
// a field for doesn't fit it.
std::optional<DailyPrices> to_record(const Quote& quote, PriceRecordLayout layout) {
  const std::uint64_t volume = layout.kind == SecurityKind::MutualFund ? 0 : quote.volume;
  const std::uint64_t open_interest = has_open_interest(layout.kind) ? quote.open_interest : 0;
  // The open only has to be finite, because it is later brought into the low to high range. A
  // volume or open interest that the kind of file doesn't keep was set to 0 above, so a senseless
  // one there doesn't cost the quote.
  if (!std::isfinite(quote.open) || !price_fits(quote.high, layout.format) ||
      !fits(volume, kLargestVolume) || !fits(open_interest, kLargestCount)) {
    return std::nullopt;
  }
  // Volume is rounded to the nearest hundred: 1,250 becomes 13, 1,249 becomes 12 and 49 becomes 0.
  // Even the largest volume allowed still fits 32 bits after rounding.
  return DailyPrices{.open = quote.open,
                     .high = quote.high,
                     .low = quote.low,
                     .close = quote.close,
                     .volume = static_cast<std::int32_t>((volume + kVolumeUnit / 2) / kVolumeUnit),
                     .open_interest = static_cast<std::int32_t>(open_interest)};
}

// The latest trading day before `day` that has a close; zeros when there is none. The calendar,
// which reads a file for each year, is asked only about days that have a close: so a long gap is
// crossed quickly.
PriceReading read_prior_day(PriceFileHandle& history, DayNumber day) {
  const int first_slot = trading_slot_index(history.header.dates.first);
  for (int slot = trading_slot_index(day) - 1; slot >= first_slot; --slot) {
    const DayNumber candidate = trading_index_to_day(slot);
    const PriceReading prior = read_price_record(history, candidate);
    // A failed read ends the search too, so that the caller learns of it instead of getting the
    // prices of some older day.
    if (failed(prior.result) || (prior.prices.close > 0 && is_trading_day(candidate))) return prior;
  }
  return {};
}

// Checks the quote against the prior day, and settles the record's open.
Result follow_prior_day(PriceFileHandle& history, const Quote& quote, DailyPrices& record) {
  const auto [read, prior] = read_prior_day(history, quote.day);
  const Result checked =
      failed(read) ? logged(read, history.header.ticker)
                   : check_price_variance(kLog, kind_of(quote, history.header), quote, prior);
  // The open is filled in before it is clamped, since the prior close may lie outside today's
  // range. With no open, a prior close of 12 and a range of 10 to 11, the open becomes 12 and then
  // 11.
  if (record.open <= 0) record.open = prior.close > 0 ? prior.close : (quote.high + quote.low) / 2;
  return graver(checked, check_open_in_range(kLog, Clamp::Yes, quote.ticker, quote.day, record));
}

// A future's volume and open interest may come after its prices, in a quote of their own.
Result add_counts_to_day(PriceFileHandle& history, DayNumber day, const DailyPrices& counts) {
  auto [read, stored] = read_price_record(history, day);
  // Counts are only added to a day that already has a close; without one, nothing is written. A
  // count of 0 leaves the stored value as it is.
  if (failed(read) || stored.close <= 0) return read;
  if (counts.volume != 0) stored.volume = counts.volume;
  if (counts.open_interest != 0) stored.open_interest = counts.open_interest;
  return write_price_record(history, day, stored);
}

Result write_day(PriceFileHandle& history, DayNumber day, const DailyPrices& record) {
  if (day < history.header.dates.first) return Result::Ok;
  // Validation lets a close of 0 through only for a future that brings counts without prices.
  // Writing that record whole would wipe out the day's stored prices.
  const Result written = record.close > 0 ? write_price_record(history, day, record)
                                          : add_counts_to_day(history, day, record);
  return logged(written, history.header.ticker);
}

Receipt store_in(PriceFileHandle& history, const Quote& quote) {
  const PriceFileHeader& header = history.header;
  const Receipt checked = validate_quote(kLog, kind_of(quote, header), quote);
  // In this module a receipt that isn't a discard is Ok, so going on loses no failure.
  if (checked.discarded) return checked;
  std::optional<DailyPrices> record = to_record(quote, header.record_layout());
  if (!record) return discard(quote.ticker, quote.day, kOutOfRange);
  const Result followed = follow_prior_day(history, quote, *record);
  return {graver(followed, write_day(history, quote.day, *record))};
}

}  // namespace

void StockStore::start(QuoteFileHeader header) {
  *this = {};
  header_ = header;
}

Receipt StockStore::store_stock_quote(const Quote& quote) {
  // The ticker is remembered even when its history didn't open, so further quotes for it don't try
  // again, and the failure is reported once.
  const Result turned = quote.ticker == ticker_ ? Result::Ok : turn_to(quote.ticker);
  Receipt receipt;
  if (history_.is_open()) {
    receipt = store_in(history_, quote);
  } else if (!price_file_path(PriceFileType::Stock, file_name(quote.ticker))) {
    // A name that can't make a path is discarded here and not given as not found, which would have
    // the caller try it as an option.
    receipt = discard(quote.ticker, quote.day, kBadTicker);
  } else {
    receipt.not_found = history_.open_result == Result::Missing;
  }
  receipt.result = graver(turned, receipt.result);
  return receipt;
}

Result StockStore::finish() {
  // Forgetting the ticker makes a later quote for it open the history again.
  ticker_.reset();
  if (!history_.is_open()) return Result::Ok;
  const Result closed = close_stock_price_file(history_, header_.date, header_.end_of_day);
  return logged(closed, history_.header.ticker);
}

Result StockStore::turn_to(const std::string& ticker) {
  // The old history must be closed before `history_` is replaced, and `ticker_` set afterwards,
  // because `finish` clears it.
  const Result closed = finish();
  ticker_ = ticker;
  history_ = open_ticker_with_suffix_rules(file_name(ticker));
  if (history_.open_result == Result::Missing) return closed;
  return graver(closed, logged(history_.open_result, file_name(ticker)));
}

}  // namespace orv::quote_import
