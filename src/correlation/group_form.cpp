/*
 * Lets the user fill in the reference, period and dates of a request. GroupForm draws the form and
 * gives walk_form two callbacks: check_field judges a field as it is left, and check_request
 * judges the finished form, looks for disk space and offers to regenerate a table that could be
 * reused. Values go straight into the caller's request as they are taken, so it may already be
 * changed when ESC ends the form. The market series is required only after the form has ended
 * well.
 */
#include "correlation/group_form.h"

#include <array>
#include <optional>

#include "correlation/disk_estimate.h"
#include "correlation/file_names.h"
#include "correlation/master_lists.h"
#include "correlation/messages.h"
#include "correlation/periods.h"
#include "correlation/request_fields.h"
#include "lib/help/help.h"
#include "lib/program/parameters.h"

namespace orv::correlation {
namespace {

enum Field { kReference, kPeriod, kStart, kEnd, kRegenerate, kFieldCount };

constexpr int kLabelColumn = 21;

std::array<FormField, kFieldCount> fields_for(const Request& request) {
  const Timeframe timeframe = request.timeframe;
  std::array<FormField, kFieldCount> fields;
  fields[kReference] =
      reference_field({6, 50}, {kReference, kReference, kPeriod, kReference}, request.kind);
  fields[kPeriod] = period_field({8, 50}, {kReference, kPeriod, kStart, kPeriod}, timeframe);
  fields[kStart] = start_field({10, 50}, {kPeriod, kStart, kEnd, kStart}, timeframe);
  fields[kEnd] = end_field({12, 50}, {kStart, kEnd, kNoField, kEnd}, timeframe);
  // No other field links here, and its own links lead back to itself or out of the form. It is
  // edited by ask_whether_to_regenerate, and only when a table can be reused.
  fields[kRegenerate] = {
      .at = {18, 50},
      .links = {kRegenerate, kRegenerate, kNoField, kRegenerate},
      .width = kChoiceWidth,
      .type = FieldType::Choice,
      .help_number = help::kRegenerate,
      .allowed = "YN",
      .prompt = "Enter (Y)es to force regeneration or (N)o to use existing data base.",
  };
  return fields;
}

// Empty when the text is refused.
NamedSymbol reference_named(Kind kind, const std::string& text) {
  // For this kind the field holds the name of the output file, which travels in the request as the
  // reference's symbol.
  if (kind == Kind::AllPairs) {
    if (is_usable_output_name(text)) return {text};
    show_help_message(message::kBadFileName);
    return {};
  }
  const Compared list = facts_of(kind).compared;
  // Without the list there is nothing to look the symbol up in, so after the message the text is
  // taken as typed.
  if (form_checks_master_list(kind) && !has_master_list(list)) {
    show_missing_list(list);
    return {text};
  }
  return look_up_reference(kind, text);
}

// Keeps references to both requests, so they must outlive the form; edit_group_request_form uses
// it up within one expression.
class GroupForm {
 public:
  GroupForm(const SavedRequest& saved, Request& request) : saved_{saved}, request_{request} {
    // An unset period means that the caller has no timeframe to offer. Only then are the defaults
    // remembered, so dates that came with the request are not shortened later. The fields are made
    // afterwards, to show the dates chosen here.
    if (request.timeframe.period == Period::Unset) {
      request.timeframe = default_timeframe();
      defaults_ = request.timeframe;
    }
    fields_ = fields_for(request);
  }

  Result edit() {
    draw();
    const Result result = walk_form(
        fields_, [this](int field, Key key) { return check_field(field, key); },
        [this] { return check_request(); });
    // ESC at the regenerate question ends the walk through kNoField, just as a passed check does,
    // so the flag is needed to tell the two apart.
    return escaped_ ? Result::Escaped : result;
  }

 private:
  Position label_of(Field field) const { return {fields_[field].at.row, kLabelColumn}; }

  void draw() const {
    const ScreenText labels[] = {{label_of(kReference), kind_reference_label(request_.kind)},
                                 {label_of(kPeriod), kPeriodLabel},
                                 {label_of(kStart), kStartLabel},
                                 {label_of(kEnd), kEndLabel}};
    draw_form(kNarrowForm, analysis_kind_name(request_.kind, Framed::Yes), labels);
    show_field_texts(fields_);
  }

  Verdict check_field(int index, Key key) {
    const FormField& field = fields_[index];
    switch (index) {
      // Other keys leave the field without a lookup, and the request keeps the reference it had;
      // check_request examines it again before the form can end.
      case kReference: return submits_name(key) ? take_reference(field.result) : Verdict::Valid;
      case kPeriod: {
        const Verdict verdict = take_period(field, key, request_.timeframe.period);
        shorten_default_dates();
        return verdict;
      }
      case kStart: return take_date(field, key, request_.timeframe.start);
      case kEnd: return take_date(field, key, request_.timeframe.end);
      default: return Verdict::Valid;
    }
  }

  // An empty text is refused without a lookup. A failed lookup comes back as an empty symbol,
  // which also replaces any earlier reference in the request.
  Verdict take_reference(const std::string& text) {
    if (text.empty()) return Verdict::Refused;
    request_.reference = reference_named(request_.kind, text);
    return valid_if(!request_.reference.symbol.empty());
  }

  // A daily request is offered two months in place of the year, once.
  void shorten_default_dates() {
    // The names bind to the members of Timeframe in the order of their declaration, so reordering
    // that struct would silently change their meaning. As references, they write into the request.
    auto& [start, end, period] = request_.timeframe;
    // A weekly choice returns here and keeps the defaults for a later change to daily. The first
    // daily choice uses them up, whether or not the dates were still untouched, so dates that the
    // user sets afterwards stay as they are.
    if (period != Period::Daily || !defaults_) return;
    if (start == defaults_->start && end == defaults_->end) {
      start = date_minus_two_months(end);
      set_field_text(fields_[kStart], day_to_date_text(start));
    }
    defaults_.reset();
  }

  int check_request() {
    // Gives the cursor back to the first field at fault before any disk space is reckoned or any
    // question asked.
    const int faulty = first_faulty_field(request_, {kReference, kPeriod, kStart, kEnd});
    if (faulty != kNoField) return faulty;

    const bool reusable = can_reuse_analysis_database(saved_, request_);
    const bool fits = check_disk_space(reusable ? TableUse::Reuse : TableUse::Build, request_.kind,
                                       request_.timeframe);
    if (reusable) ask_whether_to_regenerate();
    // Without room the form returns to the period, where a weekly choice or a shorter span lowers
    // the estimate. ESC at the question ends the form even then.
    return fits || escaped_ ? kNoField : kPeriod;
  }

  void ask_whether_to_regenerate() {
    FormField& field = fields_[kRegenerate];
    write_text_at(label_of(kRegenerate), colours().normal, "Regenerate?");
    set_field_text(field, "N");
    const Key key = edit_again(field);
    escaped_ = key == Key::Escape;
    // Regeneration needs both a Y and a key that is not extended; leaving the field in another way
    // counts as No.
    request_.regenerate = !is_extended(key) && field.result.starts_with('Y');
  }

  const SavedRequest& saved_;
  Request& request_;
  std::array<FormField, kFieldCount> fields_;
  std::optional<Timeframe> defaults_;  // While they may still give way to a daily request's.
  bool escaped_ = false;               // At "Regenerate?".
};

}  // namespace

Result edit_group_request_form(const SavedRequest& saved, Request& request) {
  const Result result = GroupForm{saved, request}.edit();
  return failed(result) ? result : require_market_series();
}

}  // namespace orv::correlation
