/*
 * Collects option quotes in a table for one day file and day, and writes that day out when a quote
 * for another arrives. store_option_quote finds the file, validates the quote, has turn_to switch
 * days, and then updates or inserts the series. start() comes first, as it sets the header used
 * for dating and logging; finish() writes the last day, compacts the days written and clears the
 * state.
 */
#include "quote_import/option_store.h"

#include <algorithm>
#include <utility>

#include "lib/files/file_access.h"
#include "lib/program/parameters.h"
#include "quote_import/import_log.h"
#include "quote_import/validation.h"
#include "store/option_root_map.h"

namespace orv::quote_import {
namespace {

constexpr std::size_t kSeriesLetters = 2;
constexpr std::size_t kMostWrittenDays = 1000;

struct RootFile {
  std::string root;
  std::string path;
};

std::optional<RootFile> day_file_of(const std::string& root) {
  const auto path = option_file_path(parameters().paths.option, root);
  if (!path || !file_exists(*path)) return std::nullopt;
  return RootFile{root, *path};
}

std::optional<RootFile> find_day_file(std::string_view symbol) {
  // "ABCXY" has the root "ABC". With fewer than two characters the root is empty, where a plain
  // subtraction would wrap around.
  std::string root{symbol.substr(0, symbol.size() - std::min(kSeriesLetters, symbol.size()))};
  if (auto file = day_file_of(root)) return file;
  return map_index_option_root(RootMapping::RootToIndex, root) ? day_file_of(root) : std::nullopt;
}

}  // namespace

bool can_be_option_symbol(std::string_view symbol) {
  return symbol.size() <= option_record::kSymbol.width && is_plain_file_name(symbol);
}

// finish() passes header_ itself; taking it by value keeps it through the reset.
void OptionStore::start(QuoteFileHeader header) {
  *this = {};
  header_ = header;
}

Receipt OptionStore::store_option_quote(const Quote& marked) {
  Quote quote = marked;
  const std::string& symbol = quote.ticker.erase(0, 1);
  if (!can_be_option_symbol(symbol)) return discard(symbol, quote.day, kBadTicker);
  const std::optional<RootFile> file = find_day_file(symbol);
  // This comes before validation, so bad quotes of a root without a file are not reported.
  if (!file) return {};
  const Receipt checked = validate_quote(LogModule::DbUpdate, QuoteKind::Option, quote);
  if (checked.discarded) return checked;
  const std::optional<OptionFigures> figures = to_option_figures(quote);
  if (!figures) return discard(symbol, quote.day, kOutOfRange);

  const Result turned = turn_to({file->path, quote.day});
  if (turned == Result::DiskFull) return {turned};
  // Updating is tried first, since an insertion has to read the series list again.
  if (!takes_quotes_ || update_option_in_table(table_, symbol, *figures)) return {turned};
  const InsertedSeries inserted = insert_option_series(table_, file->root, symbol, *figures);
  const Result result = graver(turned, logged(inserted.result, file->path));
  if (!inserted.day_full) return {result};
  const Receipt dropped = discard(symbol, quote.day, kDayFull);
  return {.result = graver(result, dropped.result), .discarded = true};
}

Result OptionStore::finish() {
  Result result = write_current_day();
  for (const auto& [path, day] : written_days_) {
    if (result == Result::DiskFull) break;
    result = graver(result, logged(compact_option_day(path, day, header_), path));
  }
  start(header_);
  return result;
}

// A day that a full disk refuses stays in memory, for finish() to try again.
Result OptionStore::turn_to(const FileDay& wanted) {
  if (wanted == current_) return Result::Ok;
  const Result written = write_current_day();
  // After another failure the old day's table is given up and the new day loaded.
  if (written == Result::DiskFull) return written;

  current_ = wanted;
  LoadedOptionDay loaded = load_option_day(wanted.path, wanted.day);
  // A failed load leaves the table empty, so nothing is written for that day and its further
  // quotes are skipped.
  takes_quotes_ = loaded.result == Result::Ok;
  table_ = std::move(loaded.table);
  if (loaded.result == Result::Missing) return written;
  return graver(written, logged(loaded.result, wanted.path));
}

Result OptionStore::write_current_day() {
  // A table with series implies that turn_to has set current_, which is dereferenced below.
  if (table_.empty()) return Result::Ok;
  const Result written = write_option_day(current_->path, current_->day, table_, header_);
  if (!failed(written)) remember_option_file(*current_);
  return logged(written, current_->path);
}

void OptionStore::remember_option_file(const FileDay& written) {
  // Quotes may return to a day already written, which is still compacted only once. Days past the
  // limit are written but not compacted.
  if (written_days_.size() < kMostWrittenDays && std::ranges::count(written_days_, written) == 0) {
    written_days_.push_back(written);
  }
}

}  // namespace orv::quote_import
