/*
 * Lets the user set up an analysis of one reference against a ticker or a list of tickers.
 * edit_pair_request_form builds a PairForm over the caller's request, and walk_form drives it
 * through two callbacks, one for a field and one for the whole form. The field checks write
 * straight into the request, so an edit that ends in ESC can still have changed it. The list is
 * kept in the form and is handed to write_ticker_list_file only after the form and the market
 * series have passed.
 */
#include "correlation/pair_form.h"

#include <array>

#include "correlation/disk_estimate.h"
#include "correlation/messages.h"
#include "correlation/request_fields.h"
#include "correlation/symbols.h"
#include "correlation/ticker_list.h"
#include "lib/enum_table.h"
#include "lib/program/parameters.h"

namespace orv::correlation {
namespace {

enum Field { kReference, kTicker, kPeriod, kStart, kEnd, kFieldCount };

constexpr Rect kFrame{3, 10, 20, 69};
// Rows 7 and 10 stay free, since show_description writes one row below the reference and the
// ticker.
constexpr auto kRows = by_key<kFieldCount, int>({
    {kReference, 6},
    {kTicker, 9},
    {kPeriod, 12},
    {kStart, 14},
    {kEnd, 16},
});

constexpr Position label_of(Field field) {
  return {kRows[field], kPairResultLabel.column};
}

constexpr Position place_of(Field field) {
  return {kRows[field], kPairResult.column};
}

std::array<FormField, kFieldCount> fields_for(const Request& request) {
  const Timeframe timeframe = request.timeframe;
  std::array<FormField, kFieldCount> fields;
  fields[kReference] = reference_field(place_of(kReference),
                                       {kReference, kReference, kTicker, kReference}, request.kind);
  fields[kTicker] = {
      .at = place_of(kTicker),
      .links = {kReference, kTicker, kPeriod, kTicker},
      .width = kSymbolWidth,
      .type = FieldType::CapitalWords,
      .help_number = help::kTicker,
      .prompt = "Enter ticker, Ctrl Enter for multiple tickers, or ESCape to exit.",
  };
  fields[kPeriod] = period_field(place_of(kPeriod), {kTicker, kPeriod, kStart, kPeriod}, timeframe);
  fields[kStart] = start_field(place_of(kStart), {kPeriod, kStart, kEnd, kStart}, timeframe);
  fields[kEnd] = end_field(place_of(kEnd), {kStart, kEnd, kNoField, kEnd}, timeframe);
  return fields;
}

// Fitted to all 35 value cells, so that a short or empty description also covers the rest of the
// one before it.
void show_description(Field field, std::string_view description) {
  write_text_at({kRows[field] + 1, kPairResult.column}, colours().data,
                fit_left(description, kPairValueCells));
}

class PairForm {
 public:
  explicit PairForm(Request& request) : request_{request}, fields_{fields_for(request)} {}

  Result edit() {
    draw_pair_request_form(request_.kind, fields_[kStart].result, fields_[kEnd].result,
                           fields_[kPeriod].result);
    return walk_form(
        fields_, [this](int field, Key key) { return check_field(field, key); },
        [this] { return check_request(); });
  }

  const TickerList& list() const { return list_; }

 private:
  // A reference is looked up only on a key that submits it, and a ticker is passed over on
  // extended keys. The user can therefore move off either field unchecked, which is why
  // check_request looks at the whole request again.
  Verdict check_field(int index, Key key) {
    const FormField& field = fields_[index];
    switch (index) {
      case kReference: return submits_name(key) ? take_reference(field.result) : Verdict::Valid;
      case kTicker: return is_extended(key) ? Verdict::Valid : take_ticker(key);
      case kPeriod: return take_period(field, key, request_.timeframe.period);
      case kStart: return take_date(field, key, request_.timeframe.start);
      default: return take_date(field, key, request_.timeframe.end);
    }
  }

  // The lookup is stored before it is judged: one that comes back without a symbol replaces the
  // earlier reference and refuses the field. Empty text is refused before that and leaves the
  // request as it was.
  Verdict take_reference(const std::string& text) {
    if (text.empty()) return Verdict::Refused;
    request_.reference = look_up_reference(request_.kind, text);
    show_description(kReference, request_.reference.description);
    return valid_if(!request_.reference.symbol.empty());
  }

  Verdict take_ticker(Key key) {
    FormField& field = fields_[kTicker];
    NamedSymbol& ticker = request_.ticker;
    // Typing the kMultiple text opens the list just as Ctrl Enter does, but only Ctrl Enter first
    // adds the request's present ticker to it.
    if (key == Key::CtrlEnter || field.result == kMultiple) {
      if (key == Key::CtrlEnter) add_to_list(ticker.symbol);
      ticker = edit_ticker_list(list_, request_.reference.symbol);
      field.result = ticker.symbol;
    } else if (field.result.empty() || field.result == request_.reference.symbol) {
      return Verdict::Refused;
    } else {
      const auto header = check_ticker_usable(field.result);
      // An unusable ticker empties the request's one, so the lines below blank the field and its
      // description before the refusal.
      ticker = header ? NamedSymbol{field.result, header->name} : NamedSymbol{};
    }
    write_text_at(field.at, colours().data, fit_left(ticker.symbol, field.cells()));
    show_description(kTicker, ticker.description);
    return valid_if(!ticker.symbol.empty());
  }

  void add_to_list(const std::string& symbol) {
    // The cell after the last ticker. When that ticker is in the final cell, this equals
    // kTickerCells and nothing is added.
    const int cell = last_ticker_index(list_) + 1;
    const bool is_ticker = !symbol.empty() && symbol != kMultiple;
    if (is_ticker && cell < kTickerCells && check_ticker_unique(list_, symbol, cell)) {
      list_.push_back(symbol);
    }
  }

  // Gives the field to return to, or kNoField when the request will do. Disk space comes last
  // because its estimate takes the timeframe, which must be sound by then; a shortage leads back
  // to the period.
  int check_request() const {
    const int faulty = first_faulty_field(request_, {kReference, kPeriod, kStart, kEnd});
    if (faulty != kNoField) return faulty;
    if (request_.ticker.symbol.empty()) return kTicker;
    return check_disk_space(TableUse::Build, request_.kind, request_.timeframe) ? kNoField
                                                                                : kPeriod;
  }

  Request& request_;
  std::array<FormField, kFieldCount> fields_;
  TickerList list_;
};

}  // namespace

void draw_pair_request_form(Kind kind, std::string_view start, std::string_view end,
                            std::string_view period) {
  const ScreenText labels[] = {{label_of(kReference), kind_reference_label(kind)},
                               {label_of(kTicker), "Ticker"},
                               {label_of(kPeriod), kPeriodLabel},
                               {label_of(kStart), kStartLabel},
                               {label_of(kEnd), kEndLabel}};
  const ScreenText values[] = {
      {place_of(kPeriod), period}, {place_of(kStart), start}, {place_of(kEnd), end}};
  draw_form(kFrame, analysis_kind_name(kind, Framed::Yes), labels);
  write_texts(values, colours().data);
}

Result edit_pair_request_form(Request& request) {
  // Must come before the form is built, as fields_for copies the timeframe into the field texts. A
  // timeframe that the caller offers is kept.
  if (request.timeframe.period == Period::Unset) request.timeframe = default_timeframe();
  PairForm form{request};
  Result result = form.edit();
  if (!failed(result)) result = require_market_series();
  return failed(result) ? result : write_ticker_list_file(form.list());
}

}  // namespace orv::correlation
