#pragma once

#include <map>
#include <string_view>

#include "lib/program/startup.h"

namespace orv::test {

// Commands for operations that no program starts, or none for every record.
inline constexpr std::string_view kQuoteImport = "IMPORT";
inline constexpr std::string_view kReadSettings = "SETTINGS";
inline constexpr std::string_view kEveryMessage = "MESSAGES";
inline constexpr std::string_view kValuation = "VALUE";

// The suite's programs under their file names, and those commands.
using Programs = std::map<std::string_view, int (*)(Arguments)>;
const Programs& programs();

}  // namespace orv::test
