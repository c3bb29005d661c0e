#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lib/calendar/date_text.h"
#include "lib/calendar/trading_calendar.h"
#include "lib/result.h"
#include "lib/screen/colours.h"
#include "lib/text/byte_codec.h"
#include "lib/text/value_text.h"

// "VEKPARMS.IDX", the suite's parameters file, which every program reads once at its start.
namespace orv {

inline constexpr std::string_view kParametersFile = "VEKPARMS.IDX";

// Each ends in a backslash, or is empty (the current directory) while no file has been read.
struct DataPaths {
  std::string market;
  std::string stock;
  std::string option;
  std::string group;
  std::string account;
  std::string report;
};

struct ParameterBlock {
  DayNumber last_market_date = 0;
  std::uint8_t video_mode_code = 0;  // Of the fatal out-of-memory screen.
  DataPaths paths;
  DateFormat date_format;  // As stored; date_format() gives the one in force.
  std::string printer_type;
  bool check_printer = false;
  // For a ticker without a price file.
  PriceFormat default_storage_type{};
  PriceFormat default_display_type{};
  ScreenColours colours;
  HolidayTable::Days holidays{};  // Until a year's holidays are loaded.

  // Settings of the suite's other programs, kept only to be written back.
  std::array<std::uint8_t, 2> kept_bytes{};
  std::string kept_text;
  std::string kept_letter;
};

// The settings of this run.
ParameterBlock& parameters();

inline const ScreenColours& colours() {
  return parameters().colours;
}

enum class ParameterMode {
  Read = 0,
  // Reads, then stores the last trading day as the last market date, together with the video mode
  // code and the kept settings as they stood in memory.
  AdvanceMarketDate = 1,
  WriteMarketDate = 2,  // Stores the last market date as it stands in memory.
};

// When the file cannot be opened, shows the file-error box, gives Failed and changes no setting.
Result load_parameters(ParameterMode mode);

// The block of a new parameters file.
Block pack_parameters(const ParameterBlock& settings);

}  // namespace orv
