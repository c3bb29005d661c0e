/*
 * Builds the form fields for the reference, the period and the dates, and turns what was typed
 * into them back into the parts of a request. The period and date fields start with the texts of a
 * timeframe, and the take functions store a value from the text or leave the old one, depending on
 * the key. Once the values are in, first_faulty_field judges the request as a whole and names the
 * field to return to.
 */
#include "correlation/request_fields.h"

#include "correlation/file_names.h"
#include "correlation/messages.h"
#include "correlation/periods.h"
#include "correlation/symbols.h"
#include "lib/help/help.h"
#include "lib/program/parameters.h"
#include "store/market_hours.h"
#include "store/price_file.h"

namespace orv::correlation {
namespace {

constexpr int kDateWidth = 9;
constexpr std::string_view kDaily = "D";
constexpr std::string_view kWeekly = "W";

FormField date_field(Position at, FieldLinks links, std::string_view prompt, DayNumber day) {
  return {.at = at,
          .links = links,
          .width = kDateWidth,
          .type = FieldType::Date,
          .help_number = help::kDates,
          .prompt = prompt,
          .result = day_to_date_text(day)};
}

}  // namespace

// The kind decides whether this field takes a symbol or the name of an output file, and the width
// and the help follow from that.
FormField reference_field(Position at, FieldLinks links, Kind kind) {
  const Reference wanted = facts_of(kind).reference;
  return {.at = at,
          .links = links,
          .width = wanted == Reference::OutputFile ? kFileNameWidth : kSymbolWidth,
          .type = FieldType::CapitalWords,
          .help_number = reference_help(wanted),
          .prompt = "Enter symbol or ESCape to exit."};
}

// A timeframe whose period isn't Daily shows "W", even when it is Unset or an unknown number.
FormField period_field(Position at, FieldLinks links, Timeframe timeframe) {
  return {.at = at,
          .links = links,
          .width = kChoiceWidth,
          .type = FieldType::Choice,
          .help_number = help::kPeriod,
          .allowed = "DW",
          .prompt = "Enter (W)eekly or (D)aily for period or ESCape to exit.",
          .result = std::string{timeframe.period == Period::Daily ? kDaily : kWeekly}};
}

FormField start_field(Position at, FieldLinks links, Timeframe timeframe) {
  return date_field(at, links, "Enter starting date or ESCape to exit.", timeframe.start);
}

FormField end_field(Position at, FieldLinks links, Timeframe timeframe) {
  return date_field(at, links, "Enter ending date or ESCape to exit.", timeframe.end);
}

Timeframe default_timeframe() {
  // A latest day that is still intraday has no final closes, so the range then ends on the day
  // before it in trading. The start is counted back from that end.
  const LatestTradingDays days = latest_trading_days(parameters().last_market_date);
  const DayNumber end = days.intraday ? days.previous : days.latest;
  return {date_minus_one_year(end), end, Period::Weekly};
}

// The name in the header becomes the description. A refusal gives an empty symbol, which
// first_faulty_field later reports as the reference field.
NamedSymbol look_up_reference(Kind kind, const std::string& symbol) {
  const auto header = check_reference(facts_of(kind).reference, symbol);
  return header ? NamedSymbol{symbol, header->name} : NamedSymbol{};
}

Verdict take_period(const FormField& field, Key key, Period& period) {
  // With neither letter in the field, an extended key may still leave it, and `period` keeps its
  // old value; other keys are held back.
  if (field.result != kDaily && field.result != kWeekly) return valid_if(is_extended(key));
  period = field.result == kDaily ? Period::Daily : Period::Weekly;
  return Verdict::Valid;
}

Verdict take_date(const FormField& field, Key key, DayNumber& day) {
  // This comes before the test for an empty text, so an extended key can leave an empty date, and
  // `day` stays as it was.
  if (is_extended(key)) return Verdict::Valid;
  if (field.result.empty()) return Verdict::Refused;
  day = date_text_to_day(field.result);
  return Verdict::Valid;
}

int first_faulty_field(const Request& request, RequestFields fields) {
  const auto [start, end, period] = request.timeframe;
  // The order of the dates is tested first, so periods_of isn't asked about a reversed range. An
  // unset timeframe, with -1 for both dates, fails here as well. Too few periods also lead to the
  // starting date.
  if (end <= start || periods_of(request.timeframe, kFewestPeriods).count() < kFewestPeriods) {
    return fields.start;
  }
  if (end > parameters().last_market_date) return fields.end;
  if (period != Period::Daily && period != Period::Weekly) return fields.period;
  return request.reference.symbol.empty() ? fields.reference : kNoField;
}

// Looks no further than whether the price file exists; its contents aren't read here.
Result require_market_series() {
  if (file_exists(*price_file_path(PriceFileType::Stock, kMarketTicker))) return Result::Ok;
  show_help_message(message::kNoMarketSeries);
  return kSeriesAbsent;
}

}  // namespace orv::correlation
