#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lib/result.h"

// The small text files of the report data path. One that cannot be opened reads as its default,
// with nothing shown: Missing when it doesn't exist, and otherwise FailedQuietly, as is one that
// cannot be created. A failed read or write has been shown.
namespace orv::closed_report {

enum class Setting {
  MarketSector = 0,    // A symbol.
  MarketIndex = 1,     // The symbol that relative strength is measured against.
  PagePerAccount = 2,  // One letter: any but 'N' starts each printed account on a new page.
  Count,
};

enum class SettingAccess { Read, Write };

// A setting is the file's first line without its blanks, cut to the setting's length.
Result read_write_setting_file(Setting setting, SettingAccess access, std::string& text);

// Called only by the suite's other programs, from here to the end.

// The same as read_write_setting_file for "GENRPTS.IDX", the flags of bundled report output.
Result read_write_bundle_flags(SettingAccess access, std::string& text);

// "REPORT.CTR": one flag for each report, 'Y' when it is selected.
inline constexpr std::size_t kReportFlags = 27;

// No report is selected when the file cannot be opened. A line of the older form, with twenty
// flags, is widened.
Result read_report_selection(std::string& flags);
Result write_report_selection(std::string_view flags);

enum class ReportGroup { Tickers, GroupsAndSectors };

bool any_report_selected(ReportGroup group, std::string_view flags);

enum class ReportPeriod : char { Daily = 'D', Weekly = 'W' };

// A period's report files go by kind: its tables are the kinds from 0, and its report index is the
// kind after them.
inline constexpr int kReportTableKinds = 19;
inline constexpr int kReportIndexKind = kReportTableKinds;

// Any other kind has no name, so its path ends with the period's letter.
std::string report_table_path(ReportPeriod period, int kind);

using ReportIndexLines = std::array<std::string, 55>;

// Replaces the period's report index by a line of "DRC" or "WRC" and the lines.
Result write_report_index(ReportPeriod period, const ReportIndexLines& lines);

}  // namespace orv::closed_report
