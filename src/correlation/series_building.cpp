#include "correlation/series_building.h"

#include <optional>
#include <variant>

#include "correlation/file_names.h"
#include "correlation/master_lists.h"
#include "correlation/messages.h"
#include "correlation/pair_form.h"
#include "lib/files/message_log.h"
#include "lib/help/help.h"
#include "lib/program/parameters.h"
#include "lib/screen/video.h"
#include "platform/text_file.h"
#include "store/price_file.h"

namespace orv::correlation {
namespace {

constexpr Result kIgnored = Result::Failed;

constexpr std::string_view kMissingClose = "Missing close price";
constexpr std::string_view kInsufficientData = "Insufficient data for analysis - Ignored";
constexpr std::string_view kTooManyPeriods = "Analysis period exceeds maximum allowable";
constexpr std::string_view kMarketHasGaps =
    "Warning: Analysis may be misleading because of missing SPX data";
constexpr std::string_view kSeriesHasGaps =
    "Warning: Analysis may be misleading because of missing data";

// Keeps the failure of a file from passing for a series that was ignored.
constexpr Result as_error(Result result) {
  return result == kIgnored ? Result::IoError : result;
}

constexpr Result unless_ignored(Result result) {
  return result == kIgnored ? Result::Ok : result;
}

Result log(std::optional<std::string_view> ticker, DayNumber day, std::string_view text) {
  return as_error(log_system_message(LogModule::Kinsight, ticker, day, text));
}

Result log_warning(std::optional<std::string_view> ticker, std::string_view text) {
  return log(ticker, parameters().last_market_date, text);
}

Result check_period_limit(const Periods& periods) {
  if (!periods.cut_short) return Result::Ok;
  return first_failure(log_warning(kNoSubject, kTooManyPeriods), Result::Failed);
}

// Gives each missing close the one before it.
Result fill_market_gaps(SeriesBuild& build, bool& has_gaps) {
  for (std::size_t period = 0; period < build.market.size(); ++period) {
    if (build.market[period] != 0) continue;
    const Result logged = log(kMarketTicker, build.periods.with_base[period], kMissingClose);
    if (failed(logged) || period == 0) return first_failure(logged, Result::Failed);
    build.market[period] = build.market[period - 1];
    has_gaps = true;
  }
  return Result::Ok;
}

// The base day has no record, so its close is missing, which stops the build.
Result stop_without_market_base(DayNumber base) {
  return first_failure(log(kMarketTicker, base, kMissingClose), Result::Failed);
}

Result prepare_market(SeriesBuild& build) {
  if (is_relative_to_market(build.request.kind)) {
    return failed(load_market_series(build)) ? Result::Failed : Result::Ok;
  }
  build.market.assign(build.periods.with_base.size(), 1);
  return check_period_limit(build.periods);
}

char type_letter(const PriceFileHeader& header) {
  constexpr char kSector = 'X';  // Its own letter is a stock's.
  if (header.is(GroupType::Sector)) return kSector;
  return std::visit([](auto kind) { return static_cast<char>(kind); }, header.kind);
}

Result ignore_series(const SeriesBuild& build, std::string_view ticker, DayNumber day) {
  const Result logged = log(ticker, day, kInsufficientData);
  build.list.show_name(kInsufficientData);
  if (uses_pair_form(build.request.kind)) {
    write_text_at(kPairResultLabel, colours().data, kInsufficientData);
  }
  return first_failure(logged, kIgnored);
}

// Logs the missing closes of the series just added, and drops it when they are the majority.
Result review_gaps(SeriesBuild& build, std::string_view ticker, std::span<const double> closes) {
  const Periods& periods = build.periods;
  std::size_t missing = 0;
  for (std::size_t period = 1; period < closes.size(); ++period) {
    if (closes[period] > 0) continue;
    ++missing;
    const Result logged = log(ticker, periods.with_base[period], kMissingClose);
    if (failed(logged)) return logged;
  }
  if (missing == 0) return Result::Ok;
  if (2 * missing <= periods.count()) return log_warning(ticker, kSeriesHasGaps);
  build.series.back().dropped = true;
  return ignore_series(build, ticker, periods.following);
}

Result read_series(SeriesBuild& build, std::string_view ticker, PriceFileHandle& history) {
  const PriceFileHeader& header = history.header;
  const DayNumber base = build.periods.base();
  if (header.dates.first > base || header.dates.last < build.request.timeframe.end) {
    return ignore_series(build, ticker, base);
  }
  if (!header.is_active()) return kIgnored;

  const auto [read, closes] = read_closes(history, build.periods.with_base);
  if (failed(read)) return as_error(read);
  build.list.show_name(header.name);
  if (closes.front() == 0) return ignore_series(build, ticker, base);
  build.series.push_back({padded_ticker(ticker), header.name, type_letter(header),
                          percent_changes(closes, build.market)});
  return review_gaps(build, ticker, closes);
}

// For a series without which there is no analysis.
Result add_required_series(SeriesBuild& build, std::string_view ticker) {
  const Result result = add_ticker_series(build, ticker);
  if (result == kIgnored) show_help_message(message::kSeriesUnavailable);
  return result;
}

Result add_chosen_series(SeriesBuild& build) {
  const Request& request = build.request;
  if (request.is_single_pair()) return add_required_series(build, request.ticker.symbol);

  platform::TextReader list{kTickerListFile};
  Result result = check_open_result(list.file(), kTickerListFile, IfMissing::Report);
  while (!failed(result)) {
    const auto line = list.read_line(platform::kLongestTextLine);
    if (!line) return check_read(list.error());
    result = unless_ignored(add_ticker_series(build, line->text));
  }
  return result;
}

}  // namespace

Result build_analysis_series(SeriesBuild& build) {
  const KindFacts& facts = facts_of(build.request.kind);
  const bool separate = facts.reference_series == ReferenceSeries::Separate;
  show_series_headings(build.list);
  const Result result = separate ? add_reference_series(build) : prepare_market(build);
  if (failed(result)) return result;

  switch (facts.compared) {
    case Compared::Chosen: return add_chosen_series(build);
    case Compared::Members: return add_member_series(build, build.request.reference.symbol);
    default:
      if (separate) build.list.skip_row();
      return add_master_list_series(build, facts.compared);
  }
}

Result add_reference_series(SeriesBuild& build) {
  const Result result = prepare_market(build);
  return failed(result) ? result : add_required_series(build, build.request.reference.symbol);
}

void show_series_headings(const RunningList& list) {
  list.show_heading("ticker");
  list.show_heading("name", RunningList::kNameColumn);
}

Result load_market_series(SeriesBuild& build) {
  PriceFileHandle history = open_stock_price_file(kMarketTicker, IfMissing::Silent);
  const DayNumber base = build.periods.base();
  if (history.open_result == Result::Missing) return stop_without_market_base(base);
  if (!history.is_open()) return history.open_result;
  if (history.header.dates.first > base) {
    return first_failure(stop_without_market_base(base), close_price_file(history));
  }
  CloseReadings readings = read_closes(history, build.periods.with_base);
  build.market = std::move(readings.closes);

  bool has_gaps = false;
  Result result = first_failure(fill_market_gaps(build, has_gaps), readings.result);
  if (!failed(result)) result = check_period_limit(build.periods);
  result = first_failure(close_price_file(history), result);
  return failed(result) || !has_gaps ? result : log_warning(kNoSubject, kMarketHasGaps);
}

Result add_ticker_series(SeriesBuild& build, std::string_view ticker) {
  if (!build.symbols_seen.emplace(ticker).second) return Result::Ok;
  build.list.add(ticker);
  const DayNumber base = build.periods.base();
  PriceFileHandle history = open_price_file(ticker, IfMissing::Silent);
  // A symbol without a price history has no more data than one that begins too late.
  if (history.open_result == Result::Missing) return ignore_series(build, ticker, base);
  if (!history.is_open()) return as_error(history.open_result);
  const Result result = read_series(build, ticker, history);
  return first_failure(as_error(close_price_file(history)), result);
}

Result add_master_list_series(SeriesBuild& build, Compared wanted) {
  const Result result = walk_master_list(wanted, [&](std::string_view symbol) {
    return unless_ignored(add_ticker_series(build, symbol));
  });
  if (result != Result::Missing) return result;
  // Said once: where the form has said it already, the user went on all the same.
  if (!form_checks_master_list(build.request.kind)) show_missing_list(wanted);
  return Result::Failed;
}

Result add_member_series(SeriesBuild& build, std::string_view group) {
  PriceFileHandle history = open_group_price_file(group, IfMissing::Silent);
  if (history.open_result == Result::Missing) return Result::Ok;
  Result result = history.is_open() ? close_price_file(history) : history.open_result;
  if (!history.header.is_active()) return result;
  for (const std::string& member : history.header.members) {
    if (!failed(result)) result = unless_ignored(add_ticker_series(build, member));
  }
  return result;
}

}  // namespace orv::correlation
