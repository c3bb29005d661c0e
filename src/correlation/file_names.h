#pragma once

#include <string>
#include <string_view>

// The program's files, and the names that the user may give to files of their own.
namespace orv::correlation {

inline constexpr std::string_view kSavedRequestFile = "ANALYSIS.IDX";  // In the group data path.
inline constexpr std::string_view kTickerListFile = "ANALLIST.TXT";    // In the current directory.

// The series by whose closes the others are divided.
inline constexpr std::string_view kMarketTicker = "SPX";

std::string group_file_path(std::string_view name);

// At most eight characters before any '.', and nothing that leads out of the group data path.
bool is_usable_file_name(std::string_view name);
// Usable, and not the name of a file that the suite keeps in the group data path.
bool is_usable_output_name(std::string_view name);

}  // namespace orv::correlation
