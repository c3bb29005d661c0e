/*
 * Asks for a pairs file, an output name and a range of coefficients, has the file filtered, and
 * opens the result in the viewer. run_pairs_file_report first reads the last saved request, whose
 * name may be offered as the input. The form's checks store each accepted value in the PairsFilter
 * at once, so a later field is judged against what the earlier ones left there. The names are
 * checked once more for the whole form, and the viewer opens only after the filtering has
 * succeeded.
 */
#include "correlation/pairs_report.h"

#include <array>

#include "correlation/file_names.h"
#include "correlation/messages.h"
#include "correlation/request_fields.h"
#include "correlation/saved_request.h"
#include "lib/help/help.h"
#include "lib/program/parameters.h"
#include "lib/viewer/viewer.h"
#include "platform/file.h"

namespace orv::correlation {
namespace {

// The numbers index the field array and serve as links between the fields. The upper limit comes
// before the lower, which take_field compares with it.
enum Field { kInput, kOutput, kUpper, kLower, kFieldCount };

constexpr int kLimitWidth = 6;

FormField name_field(Position at, FieldLinks links, int help_number) {
  return {.at = at,
          .links = links,
          .width = kFileNameWidth,
          .type = FieldType::CapitalWords,
          .help_number = help_number,
          .prompt = "Enter file name or ESCape to exit."};
}

// Sets the text and the number together, because take_field reads only the number: a limit of 500
// is shown as "  500" and held as 500.0. The longest limit, -1000, just fills the five characters
// of text.
FormField limit_field(Position at, FieldLinks links, std::string_view prompt, int limit) {
  return {.at = at,
          .links = links,
          .width = kLimitWidth,
          .type = FieldType::WholeNumber,
          .help_number = help::kLimits,
          .maximum = "1000",
          .minimum = "-1000",
          .prompt = prompt,
          .result = fit_right(std::to_string(limit), kLimitWidth - 1),
          .value = static_cast<double>(limit)};
}

// Only the limits are taken from the filter. Both names start blank, and edit_pairs_report_form
// puts in the input when it is to be offered.
std::array<FormField, kFieldCount> fields_for(const PairsFilter& filter) {
  std::array<FormField, kFieldCount> fields;
  fields[kInput] = name_field({6, 50}, {kNoField, kInput, kOutput, kInput}, help::kInputFile);
  fields[kOutput] = name_field({8, 50}, {kInput, kOutput, kUpper, kOutput}, help::kOutputFile);
  fields[kUpper] = limit_field({10, 50}, {kOutput, kUpper, kLower, kUpper},
                               "Enter correlation upper limit or ESCape to exit.", filter.upper);
  fields[kLower] = limit_field({12, 50}, {kUpper, kLower, kNoField, kLower},
                               "Enter correlation lower limit or ESCape to exit.", filter.lower);
  return fields;
}

void draw_range_form(std::span<const FormField> fields) {
  const ScreenText labels[] = {{{6, 21}, "Input File Name"},
                               {{8, 21}, kind_reference_label(Kind::AllPairs)},
                               {{10, 21}, "Upper limit"},
                               {{12, 21}, "Lower limit"}};
  clear_screen_colors(colours().normal);
  draw_form(kNarrowForm, analysis_kind_name(Kind::AllPairs, Framed::Yes) + "Report ", labels);
  show_field_texts(fields);
}

// Shows the message when it doesn't.
bool name_will_do(int field, const std::string& name, const PairsFilter& filter) {
  // The filter creates the output while it still has the input open, so the two must not be the
  // same file. The paths are compared, not the typed names. The input is the one stored so far,
  // which may change after the output was accepted.
  const bool usable = field == kInput ? is_usable_file_name(name)
                                      : is_usable_output_name(name) &&
                                            !platform::same_place(group_file_path(name),
                                                                  group_file_path(filter.input));
  if (!usable) show_help_message(message::kBadFileName);
  return usable;
}

// The editor has brought a limit within the range of the coefficients.
Verdict take_field(int index, const FormField& field, Key key, PairsFilter& filter) {
  // Limits are taken on whatever key ends the field, but names only on one that submits them, so a
  // half-typed name can be left without a message.
  if (index == kUpper || index == kLower) {
    const int limit = static_cast<int>(field.value);
    // With an upper limit of 500, a lower one of 600 is refused and the filter keeps its old
    // value. Equal limits pass and make a range of a single coefficient.
    if (index == kLower && limit > filter.upper) return Verdict::Refused;
    (index == kUpper ? filter.upper : filter.lower) = limit;
  } else if (submits_name(key)) {
    // The empty text is caught first, so it is refused without the message that name_will_do
    // shows.
    if (field.result.empty() || !name_will_do(index, field.result, filter)) return Verdict::Refused;
    (index == kInput ? filter.input : filter.output) = field.result;
  }
  return Verdict::Valid;
}

// The form can be left before a name is typed, and the input may be the saved name still, or may
// have been changed after the output was taken. An empty name is refused as in its field.
int first_bad_name(const PairsFilter& filter) {
  // The input goes first, since the check of the output compares it with the input.
  if (filter.input.empty() || !name_will_do(kInput, filter.input, filter)) return kInput;
  if (filter.output.empty() || !name_will_do(kOutput, filter.output, filter)) return kOutput;
  return kNoField;
}

}  // namespace

void run_pairs_file_report() {
  constexpr int kNoticeRow = 14;
  constexpr std::string_view kNotice = "Loading...";

  SavedRequest saved;
  // A box has said why the request cannot be read. One that is cut short, as a full disk during an
  // analysis leaves it, is no request, as it is to the analyses.
  const Result read = read_write_last_request(Access::Read, saved);
  if (read == Result::Failed) return;
  // Drops whatever part of the request had been read, so that no half-filled name is offered.
  if (failed(read)) saved = {};
  // The limits are left at the filter's own defaults, 500 and 1000.
  PairsFilter filter{.input = saved.name};
  if (failed(edit_pairs_report_form(saved.kind, filter))) return;

  write_text_at({kNoticeRow, title_column(kNotice)}, colours().normal.blinking(), kNotice);
  // ESC during the filtering also ends here: the lines written so far stay in the output but
  // aren't shown.
  if (failed(filter_pairs_file(filter).result)) return;
  const std::string title = ' ' + module_title(WithVersion::No) + ' ';
  const std::string path = group_file_path(filter.output);
  view_text_file(EmptyNotice::FileIsEmpty, {title, path, path});
}

Result edit_pairs_report_form(Kind saved_kind, PairsFilter& filter) {
  std::array fields = fields_for(filter);
  draw_range_form(fields);
  // Only an analysis of all pairs has saved the name of a pairs file. After another kind the field
  // stays blank.
  if (saved_kind == Kind::AllPairs) set_field_text(fields[kInput], filter.input);
  // The callback looks the field up by index at each call, and so sees the text and value that the
  // editor has just put there.
  return walk_form(
      fields, [&](int index, Key key) { return take_field(index, fields[index], key, filter); },
      [&] { return first_bad_name(filter); });
}

}  // namespace orv::correlation
