/*
 * Runs an import: it opens the quote file, reads it in batches, sorts each batch and hands its
 * quotes one by one to the breadth, stock or option store. Sorting brings the quotes of one ticker
 * together, which spares the stock store from reopening histories. Results of the single steps are
 * gathered as receipts, so a failure is remembered while the run goes on; only a full disk or the
 * user stops it. The stores are finished even then.
 */
#include "quote_import/quote_import.h"

#include <utility>
#include <vector>

#include "lib/files/file_access.h"
#include "lib/help/help.h"
#include "lib/memory/heap.h"
#include "lib/text/strings.h"
#include "quote_import/breadth_store.h"
#include "quote_import/import_log.h"
#include "quote_import/option_store.h"
#include "quote_import/quote_file.h"
#include "quote_import/stock_store.h"

namespace orv::quote_import {
namespace {

class ImportRun {
 public:
  ImportRun(RunOptions wanted, ProgressRow progress, QuoteFileHeader header)
      : wanted_{wanted}, progress_{progress}, header_{header} {}

  void start_stores() {
    // A breadth store that fails to start is switched off for this run: its quotes are then
    // ignored, and `finish_stores` leaves it alone.
    if (wanted_.breadth && failed(breadth_.start(header_))) wanted_.breadth = false;
    stocks_.start(header_);
    options_.start(header_);
  }

  void import_batches(QuoteFile& file, std::size_t batch_size) {
    while (!stopped_ && read_batch(file, batch_size)) {
      accepted_ = true;
      progress_.show_sorting();
      sort_batch(batch_);
      progress_.clear_sorting();
      hand_on_batch();
    }
    // Reached at the end of the file, after a failed read and after a stop alike; the file's error
    // tells whether reading failed.
    note({check_read(file.error())});
  }

  void finish_stores() {
    if (wanted_.breadth) note(breadth_.finish());
    // Without a single accepted quote the option and stock stores were handed nothing, so there is
    // nothing to close.
    if (!accepted_) return;
    progress_.show_closing();
    note({options_.finish()});
    note({stocks_.finish()});
  }

  bool discarded_any() const { return discarded_; }
  Result result() const { return stopped_ ? Result::Failed : first_failure_; }

 private:
  // False when no quote is left.
  bool read_batch(QuoteFile& file, std::size_t size) {
    batch_.clear();
    // Only good lines count towards the size. A batch cut short by the end of the file is still
    // handed on, and the next call finds no line and ends the import.
    while (batch_.size() < size) {
      std::optional<QuoteLine> line = file.read_quote();
      if (!line) break;
      auto& [quote, fault] = *line;
      if (fault.empty()) {
        batch_.push_back(std::move(quote));
      } else {
        // The faulty line may have no usable date, so the entry carries the header's.
        note(discard(quote.ticker.empty() ? "unknown ticker" : quote.ticker, header_.date, fault));
      }
    }
    return !batch_.empty();
  }

  void hand_on_batch() {
    for (const Quote& quote : batch_) {
      progress_.show_quote(quote);
      const Receipt receipt = hand_on(quote);
      note(receipt);
      // The rest of the batch is dropped on a stop. After a full disk the user isn't asked as
      // well.
      stopped_ = receipt.result == Result::DiskFull || confirm_escape();
      if (stopped_) return;
    }
  }

  Receipt hand_on(const Quote& quote) {
    if (is_breadth_ticker(quote.ticker)) {
      return wanted_.breadth ? breadth_.collect_breadth_value(quote) : Receipt{};
    }
    if (quote.ticker.starts_with(kOptionMark)) {
      return wanted_.options ? options_.store_option_quote(quote) : Receipt{};
    }
    // A ticker without the option mark can reach the option store only through here, so with
    // stocks off it is ignored even when options are on.
    return wanted_.stocks ? store_as_stock_or_option(quote) : Receipt{};
  }

  Receipt store_as_stock_or_option(const Quote& quote) {
    const Receipt as_stock = stocks_.store_stock_quote(quote);
    // Only a ticker without a price file is tried again as an option, under the marked name. The
    // stock store's result is kept, because turning to the ticker may have failed to close the
    // history before it.
    if (!as_stock.not_found || !wanted_.options || !can_be_option_symbol(quote.ticker)) {
      return as_stock;
    }
    Quote marked = quote;
    marked.ticker = kOptionMark + quote.ticker;
    const Receipt as_option = options_.store_option_quote(marked);
    return {graver(as_stock.result, as_option.result), as_option.discarded};
  }

  // Missing would tell the caller that nothing had gone wrong.
  void note(Receipt receipt) {
    const Result result = receipt.result == Result::Missing ? Result::Failed : receipt.result;
    first_failure_ = first_failure(first_failure_, result);
    discarded_ |= receipt.discarded;
  }

  RunOptions wanted_;
  ProgressRow progress_;
  QuoteFileHeader header_;
  BreadthStore breadth_;
  StockStore stocks_;
  OptionStore options_;
  std::vector<Quote> batch_;
  bool accepted_ = false;
  bool discarded_ = false;
  bool stopped_ = false;
  Result first_failure_ = Result::Ok;
};

Receipt import_file(QuoteFile file, RunOptions options, ProgressRow progress) {
  // Comes before any store is started, so that too little memory ends the program with nothing
  // open for writing.
  const std::size_t batch_size = choose_batch_size();
  const std::optional<QuoteFileHeader> header = file.read_header();
  if (!header) return {check_read(file.error())};

  ImportRun run{options, progress, *header};
  run.start_stores();
  run.import_batches(file, batch_size);
  run.finish_stores();
  return {run.result(), run.discarded_any()};
}

}  // namespace

RunOptions RunOptions::from_letters(std::string_view letters) {
  const auto is_on = [&](int place) { return char_at(letters, place) == 'Y'; };
  return {.breadth = is_on(0), .stocks = is_on(1), .options = is_on(2)};
}

Result run_quote_import(RunOptions options, ProgressRow progress, std::string_view directory,
                        std::optional<platform::TextReader> stream) {
  progress.show_start();
  const std::string path = std::string{directory}.append(kQuoteFileName);
  if (!stream) stream.emplace(path);
  if (const Result opened = check_fopen(stream->file(), path, IfMissing::Silent); failed(opened)) {
    // No quote file is an empty import, but one that is there and won't open would pass for one.
    if (opened == Result::Missing) return Result::Ok;
    return logged(to_result(stream->file().open_error()), path);
  }

  // The batch and the stores live only inside this call, so their memory is free again by the time
  // the heap is given back.
  const Receipt outcome = import_file(QuoteFile{std::move(*stream)}, options, progress);
  if (outcome.discarded) show_help_message(kQuotesDiscardedMessage);
  give_back_free_heap();
  return outcome.result;
}

}  // namespace orv::quote_import
