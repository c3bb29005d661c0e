/*
 * Finds a kind by its function code and gives the texts that belong to a kind. The texts are
 * fetched only after is_known, because a saved request may hold any number and facts_of uses it as
 * an index without a check.
 */
#include "correlation/kinds.h"

#include <algorithm>

namespace orv::correlation {

std::optional<Kind> kind_of_function(int function_code) {
  // The codes do not rise with the kinds, 1666 standing before 1665, so this search cannot be a
  // binary one.
  const auto facts = std::ranges::find(kKinds, function_code, &KindFacts::function_code);
  if (facts == kKinds.end()) return std::nullopt;
  return facts->kind;
}

std::string analysis_kind_name(Kind kind, Framed framed) {
  const std::string name{is_known(kind) ? facts_of(kind).name : ""};
  // Framing applies to the empty name too, so an unknown kind gives two blanks here.
  return framed == Framed::Yes ? ' ' + name + ' ' : name;
}

std::string_view kind_reference_label(Kind kind) {
  return is_known(kind) ? facts_of(kind).reference_label : "";
}

std::string_view kind_column_label(Kind kind) {
  return is_known(kind) ? facts_of(kind).column_label : "";
}

std::string module_title(WithVersion with_version) {
  return std::string{"VEK Kinsight"}.append(with_version == WithVersion::Yes ? " v2.00" : "");
}

}  // namespace orv::correlation
