/*
 * Turns a text of characters and bracketed names into a queue of keystrokes, either as written or
 * with mistakes. A name is looked up first among the keys and then among the phrases, whose texts
 * may hold further names, so a short text can unfold into a whole trade. The careless typist first
 * expands the text in full and then goes through the keys one by one, adding slips and
 * interruptions. All choices come from the Chance passed in, so the order in which it is asked is
 * part of what a seed stands for.
 */
#include "robustness/typist.h"

#include <algorithm>
#include <map>
#include <vector>

namespace orv::test {
namespace {

// These names win over phrases of the same name. The table also supplies the stray keys in slip
// and interruption, so a key added here can turn up in any careless text.
constexpr std::pair<std::string_view, Key> kNamedKeys[] = {{"Enter", Key::Enter},
                                                           {"Esc", Key::Escape},
                                                           {"Tab", Key::Tab},
                                                           {"Space", Key::Space},
                                                           {"Plus", Key::Plus},
                                                           {"F1", Key::F1},
                                                           {"Up", Key::Up},
                                                           {"Down", Key::Down},
                                                           {"Left", Key::Left},
                                                           {"Right", Key::Right},
                                                           {"Home", Key::Home},
                                                           {"End", Key::End},
                                                           {"PgUp", Key::PageUp},
                                                           {"PgDn", Key::PageDown},
                                                           {"Ins", Key::Insert},
                                                           {"Del", Key::Delete},
                                                           {"Back", Key::Backspace},
                                                           {"^Back", Key::CtrlBackspace},
                                                           {"^Enter", Key::CtrlEnter},
                                                           {"^Left", Key::CtrlLeft},
                                                           {"^Right", Key::CtrlRight},
                                                           {"^Home", Key::CtrlHome},
                                                           {"^End", Key::CtrlEnd},
                                                           {"^PgUp", Key::CtrlPageUp},
                                                           {"^PgDn", Key::CtrlPageDown},
                                                           {"^C", Key::CtrlC},
                                                           {"^D", Key::CtrlD},
                                                           {"^K", Key::CtrlK},
                                                           {"^P", Key::CtrlP}};

// A field that is filled to its end needs no Enter. The symbols and codes are the sample's.
const std::map<std::string_view, std::vector<std::string_view>> kPhrases{
    {"digit", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"stock", {"ALWI\r", "BRME\r", "CAHO\r", "ELCO\r", "FETH\r", "GAPS\r", "<odd stock>"}},
    {"odd stock", {"SPX\r", "LATE\r", "GONE\r", "OIL\r", "NONE\r"}},
    {"group", {"OIL\r", "SOFT\r", "CHIPS\r", "BANKS\r"}},
    {"sector", {"TECH\r", "ENRGY\r", "FIN\r"}},
    {"file", {"PAIRS\r", "OUT.TXT\r", "OUT\r", "<odd file>\r"}},
    {"odd file", {"..\\X", "../X", "..\\..\\X", "\\..\\X", "..", "D:X", "*.*", "ANAL.DBF"}},
    {"odd number", {"0", "-1", "32767", "65536", "9999999999", ".", "1/0", "9 9/9", ".00000001"}},
    {"odd date", {"010180", "123179", "123168", "010169", "022900", "091669", "122525"}},
    {"word", {"<stock>", "<group>", "<account>", "<odd file>", "<odd number>", "<odd date>"}},
    {"answer", {"Y", "N"}},
    {"move", {"<Up>", "<Down>", "<PgUp>", "<PgDn>", "<^Home>", "<^End>", "<^PgUp>", "<^PgDn>"}},
    {"moves", {"<move>", "<move><moves>", "<Down><Down><Down><moves>", "<End><Up><Home><moves>"}},

    // The correlation analysis.
    {"timeframe", {"\r\r\r", "\r\r\r", "\r\r\r", "D\r\r", "W<early><late>", "D<early><late>"}},
    {"early", {"010225", "031525", "060225", "120224", "<odd date>"}},
    {"late", {"070425", "093025", "121725", "060925", "\r"}},
    {"tickers", {"<stock>", "<group>", "<^Enter><stock><list><list>\r"}},
    {"list", {"<stock>", "<group><sector>", "<stock><Left><^Back>", "<move><Right><list>"}},
    // In the answer to "Regenerate?", or to no effect on the result screen.
    {"result", {"N<Esc>", "NP", "Y<^P>"}},
    {"limit", {"\r", "<digit>00\r", "<digit>\r", "<^D>-<digit>00\r"}},

    // The account manager.
    {"account", {"TRADE", "TRADE", "JOINT", "IRA\r"}},
    {"date", {"0<month>1<digit>25", "0<month>0<month>24", "\r", "<odd date>"}},
    {"month", {"1", "2", "3", "6", "9"}},
    {"price", {"1<digit>\r", "4<digit>.<digit>5\r", "7 3/8\r", "2.12345\r", "1<odd number>\r"}},
    {"count", {"1<digit>\r", "100\r", "5\r", "32767"}},
    {"option", {"ALWAB\r", "SPXMC\r", "BRMLD\r"}},
    {"security", {"S<stock>", "M<stock>", "E<option>", "I<option>", "ENONAA\r\r"}},
    {"fees", {"\r", "\r", "<digit>.50\r"}},
    {"side", {"B", "S"}},
    {"single", {"<side><security><price><price><count><fees>"}},
    {"leg", {"<side>S<stock><count><price><price>", "<side>E<option><count><price><price>\r"}},
    {"legs", {"<leg>\r", "<leg><leg>\r", "<leg><leg><Up><^Back>\r", "<leg><leg><leg><leg>"}},
    {"strategy", {"P<legs>\r\r<fees>", "P<legs>   \r\r<fees>"}},
    {"trade", {"<date><date><single>", "<date><date><strategy>"}},
    {"number", {"100<digit>", "10<month><digit>"}},
    {"year deletion", {"<^Enter>Y<year><whose>Y"}},
    {"year", {"\r", "2025", "2024"}},
    {"whose", {"\r", "<^D>\r", "<^D><account>"}},
    {"task",
     {"\r<trade>", "\r<trade>", "\r<trade>", "<number><trade>", "<number><^Back>",
      "<number>\r\r\r\r\r\r\r\r\r", "<moves>", "+<moves>", "<^P>", "<year deletion>",
      "<Esc><account>"}},
};

// Appends to the keys and calls itself for phrases. A phrase that contains itself needs a choice
// that doesn't, or this would never end: of the four for "moves", only "<move>" stops. A choice
// listed more than once is more likely, as "\r\r\r" with three of the six places under
// "timeframe".
void type(std::string_view text, Chance& chance, Keystrokes& keys) {
  for (; !text.empty(); text.remove_prefix(1)) {
    if (!text.starts_with('<')) {
      keys.push_back({key_of(text.front())});
      continue;
    }
    // In "<Down>P" the closing bracket is at 5, so the name is the 4 characters from 1 on. An
    // opening bracket must have its closing one, and can't itself be typed as a character.
    const std::string_view name = text.substr(1, text.find('>') - 1);
    // Drops the opening bracket and the name; the loop's own step then drops the closing bracket.
    text.remove_prefix(name.size() + 1);
    const auto named = std::ranges::find(kNamedKeys, name, [](auto& key) { return key.first; });
    if (named != std::end(kNamedKeys)) {
      keys.push_back({named->second});
    } else {
      // A name in neither table makes at() throw, so a misspelt one can't pass unnoticed as typed
      // text.
      type(chance.pick(kPhrases.at(name)), chance, keys);
    }
  }
}

enum class Slip { LeftOut, NamedKey, AnyKey, HeldDown, Word };

void slip(Keystroke meant, Chance& chance, Keystrokes& keys) {
  using enum Slip;
  // Named keys have three of the seven places, as they are the likeliest to lead a program
  // somewhere else.
  constexpr Slip kSlips[] = {LeftOut, NamedKey, NamedKey, NamedKey, AnyKey, HeldDown, Word};
  constexpr std::size_t kLongestHold = 20;
  switch (chance.pick(kSlips)) {
    // The only slip that returns early; after the others the meant key still follows.
    case LeftOut: return;
    case NamedKey: keys.push_back({chance.pick(kNamedKeys).second}); break;
    // The cast lets in numbers that no named key need have, so programs also meet keys they don't
    // know.
    case AnyKey: keys.push_back({static_cast<Key>(chance.below(2 * kExtendedKey))}); break;
    // These come on top of the meant key added below: a draw of 0 leaves one ordinary press, and
    // 19 makes 20 in a row.
    case HeldDown: keys.insert(keys.end(), chance.below(kLongestHold), meant); break;
    // The word itself is typed without slips, since type knows nothing of them.
    case Word: type("<word>", chance, keys); break;
  }
  keys.push_back(meant);
}

Keystroke interruption(Chance& chance) {
  // The limit is drawn first and the wait below it second, which favours short waits but still
  // allows some near 300. A single draw up to 300 would seldom give a wait of one or two polls.
  constexpr std::size_t kPatience[] = {3, 30, 300};
  // Braces evaluate from left to right, so the key is drawn before the wait. In a function call's
  // parentheses the order would be open, and a seed could give other keys with another compiler.
  return {chance.one_in(3) ? chance.pick(kNamedKeys).second : Key::Escape,
          static_cast<int>(chance.below(chance.pick(kPatience)))};
}

}  // namespace

Keystrokes type_carefully(std::string_view text, Chance& chance) {
  Keystrokes keys;
  type(text, chance, keys);
  return keys;
}

Keystrokes type_carelessly(std::string_view text, Chance& chance) {
  constexpr std::size_t kKeysPerSlip[] = {2, 6, 20, 60, 200};
  // Drawn once for the whole text, so the texts differ in kind: at 2 about every other key goes
  // wrong, at 200 a text of twenty keys mostly stays as it was.
  const std::size_t keys_per_slip = chance.pick(kKeysPerSlip);
  const bool is_impatient = chance.one_in(3);
  Keystrokes keys;
  // The phrases are already expanded here, so a slip can fall in the middle of a ticker or a date.
  for (const Keystroke meant : type_carefully(text, chance)) {
    // Placed before the meant key, so it can strike while the program works on the keys so far. If
    // the program waits for a key instead, TrialTest::next_key throws the interruption away and
    // the meant key isn't held up.
    if (is_impatient && chance.one_in(2)) keys.push_back(interruption(chance));
    if (chance.one_in(keys_per_slip)) {
      slip(meant, chance, keys);
    } else {
      keys.push_back(meant);
    }
  }
  return keys;
}

}  // namespace orv::test
