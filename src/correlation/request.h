#pragma once

#include <string>
#include <string_view>

#include "correlation/kinds.h"
#include "lib/calendar/date_text.h"
#include "lib/result.h"

// What the user asks of one analysis.
namespace orv::correlation {

// The saved request holds these numbers, and may hold any other.
enum class Period { Unset = -1, Daily = 0, Weekly = 1 };

struct Timeframe {
  DayNumber start = -1;
  DayNumber end = -1;
  Period period = Period::Unset;

  bool operator==(const Timeframe&) const = default;
};

struct NamedSymbol {
  std::string symbol{};
  std::string description{};
};

// As the pair form's ticker, stands for the ticker list. Whatever is typed is in capitals.
inline constexpr std::string_view kMultiple = "Multiple";

struct Request {
  Kind kind = Kind::None;
  Timeframe timeframe{};
  NamedSymbol reference{};  // For AllPairs, the name of the output file.
  NamedSymbol ticker{};     // Of the pair form.
  bool regenerate = false;  // Even when the last table would serve.

  bool is_single_pair() const { return uses_pair_form(kind) && ticker.symbol != kMultiple; }
};

// What a step gives when a series that the request needs is missing: the market series, or one
// that the request names from the table. The run then ends as after ESC in the form, and the saved
// request is not invalidated. It is a module_code, so that nothing else, ESC least of all, passes
// for it.
inline constexpr Result kSeriesAbsent = module_code(1);

// "Weekly" or "Daily".
std::string period_name(Period period);
// " Weekly Data Base Analysis ", for example.
inline constexpr std::string_view kDataBaseAnalysis = "Data Base Analysis";
std::string data_base_heading(Period period);
// "01/06/95 - 12/29/95".
std::string date_range_text(Timeframe timeframe, DateFormat format = date_format());

}  // namespace orv::correlation
