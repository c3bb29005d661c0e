/*
 * Builds a data directory in steps that callers can combine. write_parameters comes first: it
 * makes the directories and settings files and loads the settings, whose paths add_to_lists then
 * uses to find the ticker and group lists. Price histories are written one file to a series, while
 * list entries go through store_records as keyed records. The first failure ends each operation
 * and is returned to the caller.
 */
#include "sample/data_directory.h"

#include "lib/files/file_error.h"
#include "store/keyed_file.h"
#include "store/market_hours.h"
#include "store/market_lists.h"

namespace orv::sample {
namespace {

// The values are colour numbers of the 16-colour text palette; only those used below are listed.
enum Colour : std::uint8_t {
  kBlack = 0,
  kBlue = 1,
  kCyan = 3,
  kLightGrey = 7,
  kLightCyan = 11,
  kYellow = 14,
  kWhite = 15,
};

// A pop-up's frame is a band of blanks, so its background differs from the screen's and the body's;
// and the body's text is also written on that band.
constexpr ScreenColours kClassicColours{.normal = {kLightGrey, kBlue},
                                        .screen_title = kYellow,
                                        .data = {kWhite, kBlue},
                                        .highlight = {kBlack, kCyan},
                                        .box_frame = {kLightCyan, kBlue},
                                        .box_title = kYellow,
                                        .popup_body = {kBlack, kLightGrey},
                                        .popup_status = {kBlue, kLightGrey},
                                        .popup_frame = {kBlack, kCyan}};

// Stops at the first path that can't be made, after showing the error for it. Directories made
// before it stay.
Result make_directories(const DataPaths& paths) {
  for (const std::string& path :
       {paths.market, paths.stock, paths.option, paths.group, paths.account, paths.report}) {
    if (platform::make_directory(path) != platform::Error::None) {
      show_open_error(FileErrorKind::Open, path);
      return Result::Failed;
    }
  }
  return Result::Ok;
}

// The kind is passed separately because header.kind may hold a group type instead; add_to_lists
// has already taken the right one out. Storage and display formats are separate fields, since a
// series may be shown in another format than it is stored in.
KeyedRecord ticker_entry(const PriceFileHeader& header, SecurityKind kind) {
  KeyedRecord entry{kTickerLayout};
  entry.set_text(TickerField::Ticker, header.ticker);
  entry.set_text(TickerField::Name, header.name);
  entry.set_letter(TickerField::Kind, static_cast<char>(kind));
  entry.set_letter(TickerField::StorageType, static_cast<char>(header.format));
  entry.set_letter(TickerField::DisplayType, static_cast<char>(header.display_type));
  entry.set_letter(TickerField::Status, header.status);
  return entry;
}

// Members are packed straight into the bytes of their field, unlike the text and letter fields.
KeyedRecord group_entry(const PriceFileHeader& header, GroupType type) {
  KeyedRecord entry{kGroupLayout};
  entry.set_text(GroupField::Symbol, header.ticker);
  entry.set_text(GroupField::Name, header.name);
  entry.set_letter(GroupField::Type, static_cast<char>(type));
  entry.set_letter(GroupField::Status, header.status);
  pack_group_members(entry.bytes(GroupField::Members), header.members);
  return entry;
}

}  // namespace

ParameterBlock standard_parameters(DayNumber last_market_date) {
  ParameterBlock settings;
  settings.last_market_date = last_market_date;
  // Each path ends in a backslash because file names are appended to it directly, as add_to_lists
  // does.
  settings.paths = {.market = "MARKET\\",
                    .stock = "STOCKS\\",
                    .option = "OPTIONS\\",
                    .group = "GROUPS\\",
                    .account = "ACCOUNTS\\",
                    .report = "REPORTS\\"};
  settings.date_format = kMonthDayYear;
  settings.default_storage_type = PriceFormat::TwoDecimals;
  settings.default_display_type = PriceFormat::TwoDecimals;
  settings.colours = kClassicColours;
  return settings;
}

Result write_parameters(const ParameterBlock& settings) {
  Result result = make_directories(settings.paths);
  // Each step runs only if those before it succeeded. Loading comes last, when both settings files
  // have been written.
  if (!failed(result)) result = create_file(kParametersFile, pack_parameters(settings));
  if (!failed(result)) result = create_file(kCommSettingsFile, pack_comm_settings({}));
  return failed(result) ? result : load_parameters(ParameterMode::Read);
}

// Given a Friday and the closes 100 and 101.5, this dates the first on that Friday and the second
// on the Monday, if both are trading days. A close of 0 still uses up its day.
std::vector<DatedPrices> daily_closes(DayNumber from, const std::vector<double>& closes) {
  std::vector<DatedPrices> days;
  for (const double close : closes) {
    const DayNumber day = trading_day_on_or_after(from);
    days.push_back({day, {.open = close, .high = close, .low = close, .close = close}});
    // Without the step past the day just used, the next close would get the same date.
    from = static_cast<DayNumber>(day + 1);
  }
  return days;
}

// The header is taken by value so that its dates can be filled in here without changing the
// caller's. With no days, the dates it came with are kept.
Result write_history(PriceFileHeader header, std::span<const DatedPrices> days) {
  if (!days.empty()) {
    header.dates = {
        .first = days.front().day, .last = days.back().day, .last_final = days.back().day};
  }
  return create_price_file(header, days);
}

Result store_records(std::string_view path, std::span<const KeyedRecord> records) {
  constexpr int kSlot = 0;
  constexpr int kKeyField = 1;
  // The layout comes from the first record, so an empty span must end here, before any file is
  // opened.
  if (records.empty()) return Result::Ok;
  KeyedFile file = KeyedFile::open(kSlot, path, records.front().layout());
  if (!file.is_open()) return file.open_result();

  // Flushes are held for the whole batch, so this must come before the first store.
  file.hold_flushes();
  for (const KeyedRecord& record : records) {
    // Field 1 gives the key, so the key field must come first in every layout stored here.
    if (const KeyedResult stored = file.store(record.text(kKeyField), record); failed(stored)) {
      return stored.failure();
    }
  }
  return file.close();
}

Result add_to_lists(std::span<const PriceFileHeader> series) {
  std::vector<KeyedRecord> tickers;
  std::vector<KeyedRecord> groups;
  for (const PriceFileHeader& header : series) {
    // A series holds either a security kind or a group type, and that alone decides which list it
    // enters.
    if (const auto* kind = std::get_if<SecurityKind>(&header.kind)) {
      tickers.push_back(ticker_entry(header, *kind));
    } else {
      groups.push_back(group_entry(header, std::get<GroupType>(header.kind)));
    }
  }
  const DataPaths& paths = parameters().paths;
  const Result result = store_records(paths.stock + std::string{kTickerListName}, tickers);
  return failed(result) ? result : store_records(paths.group + std::string{kGroupListName}, groups);
}

// The history goes first, so a series whose file could not be written gets no list entry.
Result add_series(const PriceFileHeader& header, std::span<const DatedPrices> days) {
  const Result written = write_history(header, days);
  return failed(written) ? written : add_to_lists({&header, 1});
}

}  // namespace orv::sample
