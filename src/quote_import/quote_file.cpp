/*
 * Reads a quote file line by line into quotes, and sizes and sorts the batches they are gathered
 * in. Header and quotes come through one line buffer, which each successful read overwrites. The
 * header has to be read first, because that either uses up the first line or rewinds so that the
 * line is read again as a quote. A bad line comes back with a fault, so the caller can log it and
 * read on.
 */
#include "quote_import/quote_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "lib/calendar/date_text.h"
#include "lib/memory/heap.h"
#include "lib/text/tokenizer.h"
#include "lib/text/value_text.h"
#include "quote_import/quote_date.h"

namespace orv::quote_import {
namespace {

constexpr std::string_view kIntradayMark = "INTRA";
constexpr std::string_view kEndOfDayMark = "INTER";
constexpr std::size_t kHeaderDateOffset = 10;
constexpr char kEndOfFileMark = '\x1A';

constexpr std::size_t kFieldsWithOpen = 8;
using Fields = std::array<std::string, kFieldsWithOpen>;
enum Field : std::size_t { kTicker, kDate, kFirstNumber };

// Tries the general date reading first and the slashed layout after it. The offset is cut to the
// line's length, because `substr` throws when it starts beyond the end.
DayNumber header_date(std::string_view line) {
  const std::string_view text = line.substr(std::min(kHeaderDateOffset, line.size()));
  const QuoteDate date = normalize_quote_date(text);
  return date.accepted() ? date.day : date_layout_to_day(DateLayout::Slashed, text);
}

// Gives the number of fields filled.
std::size_t split(std::string_view line, Fields& fields) {
  std::size_t count = 0;
  std::size_t position = 0;
  while (count < fields.size() && next_token(line, position, fields[count])) ++count;
  return count;
}

// With eight fields the first number is the open; with any other count it is the high, and the
// open keeps its default. Fields that a short line lacks are still empty strings in the array, so
// the iterator stays inside it.
void read_numbers(const Fields& fields, std::size_t count, Quote& quote) {
  auto field = fields.begin() + kFirstNumber;
  if (count == kFieldsWithOpen) quote.open = leading_decimal(*field++);
  quote.high = leading_decimal(*field++);
  quote.low = leading_decimal(*field++);
  quote.close = leading_decimal(*field++);
  quote.volume = parse_unsigned_long(*field++);
  quote.open_interest = parse_unsigned_long(*field);
}

}  // namespace

QuoteFile::QuoteFile(platform::TextReader stream) : stream_{std::move(stream)} {}

std::optional<QuoteFileHeader> QuoteFile::read_header() {
  if (!read_line()) return std::nullopt;
  if (line_.starts_with(kIntradayMark)) return QuoteFileHeader{EndOfDay::No, header_date(line_)};
  if (!line_.starts_with(kEndOfDayMark)) stream_.seek(0);
  return QuoteFileHeader{EndOfDay::Yes, today()};
}

std::optional<QuoteLine> QuoteFile::read_quote() {
  // Lines that start with the end-of-file mark are skipped before the count goes up, so the line
  // numbers in faults leave them out, as they do a header line.
  do {
    if (!read_line()) return std::nullopt;
  } while (line_.starts_with(kEndOfFileMark));
  ++data_lines_;

  Fields fields;
  const std::size_t count = split(line_, fields);
  const QuoteDate date = normalize_quote_date(fields[kDate]);
  QuoteLine line{.quote = {.ticker = std::move(fields[kTicker]), .day = date.day}};
  if (line_too_long_) {
    line.fault = fault("line too long");
  } else if (line.quote.ticker.empty() || !date.accepted()) {
    line.fault = fault("bad date");
  } else {
    read_numbers(fields, count, line.quote);
  }
  return line;
}

bool QuoteFile::read_line() {
  auto piece = stream_.read_line(kLongestQuoteLine);
  if (!piece) return false;
  // Text and flag are taken from the first piece, before the loop replaces it. The loop then uses
  // up the rest of a long line, which would otherwise be read as further quotes.
  line_ = piece->text;
  line_too_long_ = piece->continued;
  while (piece && piece->continued) piece = stream_.read_line(kLongestQuoteLine);
  return true;
}

std::string QuoteFile::fault(std::string_view what) const {
  return std::string{what} + " (data line " + std::to_string(data_lines_) + ")";
}

std::uint64_t parse_unsigned_long(std::string_view text) {
  const bool has_minus = text.starts_with('-');
  if (has_minus || text.starts_with('+')) text.remove_prefix(1);
  std::uint64_t count = 0;
  const std::errc error = std::from_chars(text.data(), text.data() + text.size(), count).ec;
  // On overflow `from_chars` leaves `count` at 0, so the error code has to decide. "-5" gives the
  // largest value, "-0" gives 0 and "12abc" gives 12.
  const bool out_of_range = error == std::errc::result_out_of_range || (has_minus && count > 0);
  return out_of_range ? std::numeric_limits<std::uint64_t>::max() : count;
}

std::size_t choose_batch_size() {
  constexpr std::size_t kLargestBatch = 1000;
  constexpr std::size_t kSmallestBatch = 62;
  constexpr std::size_t kParagraphsForLargest = 6000;

  give_back_free_heap();
  const std::size_t free_paragraphs = largest_free_paragraphs();
  // Tries 1000 lines for 6000 paragraphs, then 500 for 3000, 250 for 1500, 125 for 750 and 62 for
  // 375. The next half, 31, is below the smallest batch and ends the loop.
  for (std::size_t size = kLargestBatch, needed = kParagraphsForLargest; size >= kSmallestBatch;
       size /= 2, needed /= 2) {
    if (free_paragraphs >= needed) return size;
  }
  fatal_out_of_memory();
}

int compare_batch_lines(const Quote& a, const Quote& b) {
  const bool is_option = a.ticker.starts_with(kOptionMark);
  if (is_option != b.ticker.starts_with(kOptionMark)) return is_option ? 1 : -1;

  const int by_day = a.day - b.day;
  const int by_ticker = compare_text(a.ticker, b.ticker);
  const bool day_first =
      is_option || (a.ticker.starts_with(kIndexMark) && b.ticker.starts_with(kIndexMark));
  if (day_first) return by_day != 0 ? by_day : by_ticker;
  return by_ticker != 0 ? by_ticker : by_day;
}

void sort_batch(std::vector<Quote>& batch) {
  std::ranges::stable_sort(
      batch, [](const Quote& a, const Quote& b) { return compare_batch_lines(a, b) < 0; });
}

}  // namespace orv::quote_import
