/*
 * Finds the price file of a ticker whose share class, preferred or warrant letters may be written
 * differently from the file's name. The exact name is tried first; only when it is missing are
 * other spellings built, from the dash or from the length of the name, and tried in order. Some
 * spellings also demand a kind of security, which is checked in the header of the file that opens.
 */
#include "quote_import/ticker_suffixes.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lib/text/strings.h"

namespace orv::quote_import {
namespace {

constexpr char kPreferred = 'P';
constexpr char kWarrant = 'W';

// The fifth letters that stand for a series of preferred shares.
constexpr std::pair<char, char> kPreferredSeries[] = {{'M', 'C'}, {'O', 'B'}, {'P', 'A'}};

struct Spelling {
  std::string name;
  std::optional<SecurityKind> required_kind{};
};

// ABC-P is ABC, and ABC-PR is ABC-R.
std::vector<Spelling> without_kind_letter(std::string name, std::size_t dash) {
  const char letter = char_at(name, static_cast<int>(dash) + 1);
  if (letter != kPreferred && letter != kWarrant) return {};
  name.erase(dash + 1, 1);
  // With nothing after the removed letter the dash goes as well: "ABC-W" becomes "ABC-" and then
  // "ABC", which must be a warrant.
  if (name.size() == dash + 1) name.pop_back();
  return {{name, letter == kPreferred ? SecurityKind::Stock : SecurityKind::Warrant}};
}

// "ABCD" gives "ABC-D" and "ABC-PD", which must be stocks, and "ABC-WD", which must be a warrant.
std::vector<Spelling> with_fourth_letter_split(const std::string& stem, char letter) {
  return {{stem + letter, SecurityKind::Stock},
          {stem + kPreferred + letter, SecurityKind::Stock},
          {stem + kWarrant + letter, SecurityKind::Warrant}};
}

// "ABCDP" gives "ABCD-P" of any kind, then "ABCD-A" and "ABCD-PA" as stocks. A letter outside the
// table gives just the first.
std::vector<Spelling> with_fifth_letter_split(const std::string& stem, char letter) {
  std::vector<Spelling> spellings{{stem + letter}};
  for (const auto& [fifth_letter, series] : kPreferredSeries) {
    if (fifth_letter != letter) continue;
    spellings.push_back({stem + series, SecurityKind::Stock});
    spellings.push_back({stem + kPreferred + series, SecurityKind::Stock});
  }
  return spellings;
}

std::vector<Spelling> other_spellings(std::string_view name) {
  if (const std::size_t dash = name.find('-'); dash != name.npos && dash > 0) {
    return without_kind_letter(std::string{name}, dash);
  }
  const std::string stem = std::string{name.substr(0, name.size() - 1)} + '-';
  switch (name.size()) {
    case 4: return with_fourth_letter_split(stem, name.back());
    case 5: return with_fifth_letter_split(stem, name.back());
    default: return {};
  }
}

}  // namespace

PriceFileHandle open_ticker_with_suffix_rules(std::string_view name) {
  PriceFileHandle history = open_stock_price_file(name, IfMissing::Silent);
  // An existing file that fails to open is returned too, so that its error isn't hidden by another
  // spelling.
  if (history.open_result != Result::Missing) return history;

  for (const auto& [spelling, required_kind] : other_spellings(name)) {
    history = open_stock_price_file(spelling, IfMissing::Silent);
    // A file of the wrong kind ends the search; later spellings aren't tried.
    if (history.is_open() && required_kind && !history.header.is(*required_kind)) return {};
    if (history.open_result != Result::Missing) break;
  }
  return history;
}

}  // namespace orv::quote_import
