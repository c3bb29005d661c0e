#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "correlation/forms.h"
#include "correlation/request.h"
#include "lib/form/form_walk.h"

// The fields that both request forms have: the reference, the period and the two dates.
namespace orv::correlation {

inline constexpr int kSymbolWidth = 9;
inline constexpr int kFileNameWidth = 13;
inline constexpr int kChoiceWidth = 2;

inline constexpr std::string_view kPeriodLabel = "Period (W/D)";
inline constexpr std::string_view kStartLabel = "Starting date";
inline constexpr std::string_view kEndLabel = "Ending date";

FormField reference_field(Position at, FieldLinks links, Kind kind);
// These three hold the timeframe's texts.
FormField period_field(Position at, FieldLinks links, Timeframe timeframe);
FormField start_field(Position at, FieldLinks links, Timeframe timeframe);
FormField end_field(Position at, FieldLinks links, Timeframe timeframe);

// Weekly, over the year up to the latest complete trading day.
Timeframe default_timeframe();

// Empty when the symbol is refused, which a message has then explained.
NamedSymbol look_up_reference(Kind kind, const std::string& symbol);

Verdict take_period(const FormField& field, Key key, Period& period);
// Only a character key takes the date.
Verdict take_date(const FormField& field, Key key, DayNumber& day);

// The indexes of these fields in one form.
struct RequestFields {
  int reference;
  int period;
  int start;
  int end;
};

// The field of the first thing that is wrong with the request, or kNoField.
int first_faulty_field(const Request& request, RequestFields fields);

// kSeriesAbsent, after a message, when the market series has no price history.
Result require_market_series();

}  // namespace orv::correlation
