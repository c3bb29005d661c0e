/*
 * Reads and writes the one-line setting files and the report selection, and makes the paths of the
 * report files. Readers put a default in the text first and let the file's first line replace it,
 * so a caller has a usable value even when the result is a failure. The tables of names and places
 * are indexed by number, so their order matters as much as their contents.
 */
#include "closed_report/settings.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "closed_report/report_programs.h"
#include "lib/enum_table.h"
#include "lib/files/file_access.h"
#include "lib/text/strings.h"

namespace orv::closed_report {
namespace {

constexpr std::size_t kLongestSymbol = 9;

// The default stands when no line can be read; the length is the most characters a read gives
// back.
struct SettingFile {
  std::string_view name;
  std::string_view default_text;
  std::size_t length;
};

constexpr auto kSettingFiles = by_key<Setting::Count, SettingFile>({
    {Setting::MarketSector, {"MKTSEC.IDX", "ZALL", kLongestSymbol}},
    {Setting::MarketIndex, {"MARKET.IDX", "SPX", kLongestSymbol}},
    {Setting::PagePerAccount, {"KDPAGEBK.IDX", "N", 1}},
});
constexpr SettingFile kBundleFlagsFile{"GENRPTS.IDX", "N", platform::kLongestTextLine};

constexpr std::string_view kSelectionFile = "REPORT.CTR";
constexpr char kSelected = 'Y';
constexpr char kNotSelected = 'N';

// For each flag, its place in a line of the older form.
constexpr std::size_t kOlderFlags = 20;
constexpr int kNew = -1;
// The position here is the flag in the present form, the value its place in the older line. Flags
// 9 and 10 both come from older place 9, flag 11 from place 8, and flag 16 from place 12. Those
// marked kNew had no counterpart and start as not selected.
constexpr std::array<int, kReportFlags> kOlderPlaces{0,  1,  2,  3,  4,  5,    6,    7,    kNew,
                                                     9,  9,  8,  10, 11, kNew, kNew, 12,   13,
                                                     14, 15, 16, 17, 18, 19,   kNew, kNew, kNew};

// Places in the present 27-flag form, so an older line must be widened before it is tested against
// these.
constexpr int kTickerReports[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11};
constexpr int kGroupReports[] = {16, 17, 18, 19, 20, 21, 22, 23, 24};

// The name of each kind of report file, at its place.
constexpr std::string_view kReportFileNames[] = {
    "ORVRPT0", "ORVRPT1", "ORVRPTH", "ORVRPTI",    "ORVRPT2",     "ORVRPT3",  "ORVRPT4",
    "ORVRPT5", "ORVRPT6", "ORVRPT7", "ORVRPTA",    "ORVRPTB",     "ORVRPTC",  "ORVRPTD",
    "ORVRPTE", "ORVRPTF", "ORVRPTG", "ORVRPT.DBF", "CORVRPT.DBF", "ORVRC.IDX"};
// Keeps the index name last, at place 19, when a kind is added or removed.
static_assert(std::size(kReportFileNames) == kReportIndexKind + 1);

// A file without a line leaves the text as it is.
Result read_first_line(std::string_view path, std::string& text) {
  platform::TextReader reader{path};
  if (const Result opened = check_fopen(reader.file(), path, IfMissing::Silent); failed(opened)) {
    return opened;
  }
  if (const auto line = reader.read_line(platform::kLongestTextLine)) text = line->text;
  // Checked after the read, because an empty result alone doesn't tell the end of the file from an
  // error.
  return check_read(reader.error());
}

Result read_write(const SettingFile& file, SettingAccess access, std::string& text) {
  const std::string path = in_report_directory(file.name);
  // Written as given: blanks and excess length are dealt with when the setting is read.
  if (access == SettingAccess::Write) return write_text_lines(path, std::array{text});

  std::string line{file.default_text};
  const Result result = read_first_line(path, line);
  // Blanks go before the cut, so they don't use up the length. For the one-letter setting, " NO"
  // becomes "N". This also runs after a failed read, which gives the default.
  text = filter_string(line, Filter::RemoveBlanks).substr(0, file.length);
  return result;
}

std::string widen_older_selection(std::string_view line) {
  std::string flags;
  // The line must have twenty characters, since the places run up to 19 and are not checked here.
  for (const int place : kOlderPlaces) flags += place == kNew ? kNotSelected : line[place];
  return flags;
}

}  // namespace

Result read_write_setting_file(Setting setting, SettingAccess access, std::string& text) {
  // The setting serves as an index, so Count must not be passed.
  return read_write(kSettingFiles[static_cast<std::size_t>(setting)], access, text);
}

Result read_write_bundle_flags(SettingAccess access, std::string& text) {
  return read_write(kBundleFlagsFile, access, text);
}

Result read_report_selection(std::string& flags) {
  // Filled with 27 'N' flags, which stay in place when the file gives no line.
  std::string line(kReportFlags, kNotSelected);
  const Result result = read_first_line(in_report_directory(kSelectionFile), line);
  // The length alone tells the two forms apart. A line of any other length is cut to 27 flags, and
  // a shorter one stays short.
  flags = line.size() == kOlderFlags ? widen_older_selection(line) : line.substr(0, kReportFlags);
  return result;
}

Result write_report_selection(std::string_view flags) {
  return write_text_lines(in_report_directory(kSelectionFile), std::array{std::string{flags}});
}

bool any_report_selected(ReportGroup group, std::string_view flags) {
  using Places = std::span<const int>;
  const Places places = group == ReportGroup::Tickers ? Places{kTickerReports} : kGroupReports;
  // The flags may be shorter than the highest place, so they are read through char_at and not by
  // index.
  return std::ranges::any_of(places, [&](int place) { return char_at(flags, place) == kSelected; });
}

std::string report_table_path(ReportPeriod period, int kind) {
  std::string name{static_cast<char>(period)};
  // A weekly kind 2 gives "WORVRPTH", and kind 19 gives "WORVRC.IDX".
  if (kind >= 0 && kind <= kReportIndexKind) name += kReportFileNames[kind];
  return in_report_directory(name);
}

Result write_report_index(ReportPeriod period, const ReportIndexLines& lines) {
  // With this first line the file has 56 lines.
  std::vector<std::string> contents{period == ReportPeriod::Weekly ? "WRC" : "DRC"};
  for (const std::string& line : lines) contents.push_back(line);
  return write_text_lines(report_table_path(period, kReportIndexKind), contents);
}

}  // namespace orv::closed_report
