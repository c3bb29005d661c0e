#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"
#include "quote_import/quote.h"

// The quote file: perhaps a header line, then one quote a line, in one of two forms:
//
//   ticker  date  open  high  low  close  volume  open-interest
//   ticker  date        high  low  close  volume  open-interest
//
// The number of fields tells them apart, and fields missing from the second are 0.
namespace orv::quote_import {

inline constexpr std::string_view kQuoteFileName = "VEKDATA.DAT";

// Far more than any quote needs. A longer line is discarded whole.
inline constexpr std::size_t kLongestQuoteLine = 1024;

struct QuoteLine {
  Quote quote{};        // Only its ticker, if that, when the line has a fault.
  std::string fault{};  // For the log: "bad date (data line 12)".
};

class QuoteFile {
 public:
  explicit QuoteFile(platform::TextReader stream);

  // Comes first. Nothing for a file without a line.
  std::optional<QuoteFileHeader> read_header();
  // Nothing at the end of the file, or after a failed read, which error() tells apart.
  std::optional<QuoteLine> read_quote();
  platform::Error error() const { return stream_.error(); }

 private:
  bool read_line();
  std::string fault(std::string_view what) const;

  platform::TextReader stream_;
  std::string line_;
  bool line_too_long_ = false;
  std::int64_t data_lines_ = 0;
};

// The whole number that a text begins with; 0 for none. One that is negative or doesn't fit gives
// the largest value, which no stored field takes.
std::uint64_t parse_unsigned_long(std::string_view text);

// From 1000 lines down to 62, as free memory allows. With less, the fatal screen ends the program.
std::size_t choose_batch_size();

// Negative, 0 or positive. Options come last; they, and the tickers with the index mark, go by day
// and then by ticker, and all others by ticker and then by day.
int compare_batch_lines(const Quote& a, const Quote& b);
// Quotes for one ticker and day keep their order, so that the later one stands.
void sort_batch(std::vector<Quote>& batch);

}  // namespace orv::quote_import
