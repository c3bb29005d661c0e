#include "platform/key_decoder.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <span>

#include "platform/bytes.h"
#include "platform/code_page.h"

namespace orv::platform {
namespace {

constexpr char kEscape = '\x1B';
constexpr char kDelete = '\x7F';
constexpr std::size_t kIncomplete = 0;

// A key that terminals send as ESC [ letter, ESC O letter or ESC [ number ~, and its scan codes.
struct SpecialKey {
  char letter;
  int number;
  int other_number;
  std::uint8_t plain;
  std::uint8_t with_shift;
  std::uint8_t with_ctrl;
};

constexpr SpecialKey kSpecialKeys[] = {
    {'H', 1, 7, 71, 71, 119},      // Home
    {'F', 4, 8, 79, 79, 117},      // End
    {'A', 0, 0, 72, 72, 141},      // Up
    {'B', 0, 0, 80, 80, 145},      // Down
    {'C', 0, 0, 77, 77, 116},      // Right
    {'D', 0, 0, 75, 75, 115},      // Left
    {'Z', 0, 0, 15, 15, 148},      // Shift-Tab
    {'\0', 2, 0, 82, 82, 146},     // Insert
    {'\0', 3, 0, 83, 83, 147},     // Delete
    {'\0', 5, 0, 73, 73, 132},     // PgUp
    {'\0', 6, 0, 81, 81, 118},     // PgDn
    {'P', 11, 0, 59, 84, 94},      // F1
    {'Q', 12, 0, 60, 85, 95},      // F2
    {'R', 13, 0, 61, 86, 96},      // F3
    {'S', 14, 0, 62, 87, 97},      // F4
    {'\0', 15, 0, 63, 88, 98},     // F5
    {'\0', 17, 0, 64, 89, 99},     // F6
    {'\0', 18, 0, 65, 90, 100},    // F7
    {'\0', 19, 0, 66, 91, 101},    // F8
    {'\0', 20, 0, 67, 92, 102},    // F9
    {'\0', 21, 0, 68, 93, 103},    // F10
    {'\0', 23, 0, 133, 135, 137},  // F11
    {'\0', 24, 0, 134, 136, 138},  // F12
};

// The sequences that follow no pattern.
constexpr KeyboardDescription::Sequence kOddSequences[] = {
    {"\33Oc", Key::CtrlRight},    {"\33Od", Key::CtrlLeft},     {"\33[[A", Key::F1},
    {"\33[[B", extended_key(60)}, {"\33[[C", extended_key(61)}, {"\33[[D", extended_key(62)},
    {"\33[[E", extended_key(63)},
};

// The numeric keypad sends ESC O and a letter.
constexpr std::string_view kKeypadLetters = "MXjklmnopqrstuvwxy";
constexpr std::string_view kKeypadCharacters = "\r=*+,-./0123456789";

// As a sequence's last parameter numbers them.
enum class Modifier { None = 1, Shift = 2, Ctrl = 5, CtrlShift = 6 };

// `bytes` begins with ESC.
std::size_t escape_sequence_length(std::string_view bytes) {
  if (bytes.size() < 2) return kIncomplete;
  if (bytes[1] != '[' && bytes[1] != 'O') {
    const bool with_alt = is_printable(bytes[1]) || bytes[1] == kDelete || bytes[1] == '\b';
    return with_alt ? 2 : 1;
  }
  for (std::size_t at = bytes.starts_with("\33[[") ? 3 : 2; at < bytes.size(); ++at) {
    if (!is_printable(bytes[at])) return at;
    if (bytes[at] >= '@' || bytes[at] == '$') return at + 1;
  }
  return kIncomplete;
}

// A malformed character ends before the first byte that cannot belong to it.
std::size_t utf8_length(std::string_view bytes) {
  const auto leading_ones = [](char byte) {
    return std::countl_one(static_cast<std::uint8_t>(byte));
  };
  const std::size_t length = std::max(leading_ones(bytes[0]), 1);
  for (std::size_t at = 1; at < length; ++at) {
    if (at == bytes.size()) return kIncomplete;
    if (leading_ones(bytes[at]) != 1) return at;
  }
  return length;
}

// Only the upper half of the code page can be typed: the other pictures stand on control codes.
std::optional<Key> accented_key(std::string_view utf8) {
  for (int code = 0x80; code <= 0xFF; ++code) {
    const auto character = static_cast<char>(code);
    if (to_utf8(character) == utf8) return key_of(character);
  }
  return std::nullopt;
}

std::optional<Key> look_up(std::span<const KeyboardDescription::Sequence> table,
                           std::string_view bytes) {
  const auto found = std::ranges::find(table, bytes, &KeyboardDescription::Sequence::bytes);
  return found == table.end() ? std::nullopt : std::optional{found->key};
}

// 0 for anything but a number.
int number_in(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

std::optional<Key> modified(const SpecialKey& key, Modifier modifier) {
  switch (modifier) {
    case Modifier::None: return extended_key(key.plain);
    case Modifier::Shift: return extended_key(key.with_shift);
    case Modifier::Ctrl:
    case Modifier::CtrlShift: return extended_key(key.with_ctrl);
  }
  return std::nullopt;
}

// ESC [ number ; modifier ~, where rxvt has $ for Shift and ^ for Ctrl in place of the ~.
std::optional<Key> numbered_key(std::string_view parameters, char last) {
  const std::size_t semicolon = parameters.find(';');
  const int number = number_in(parameters.substr(0, semicolon));
  Modifier modifier = last == '^' ? Modifier::Ctrl : last == '$' ? Modifier::Shift : Modifier::None;
  if (semicolon != parameters.npos)
    modifier = Modifier{number_in(parameters.substr(semicolon + 1))};

  for (const SpecialKey& key : kSpecialKeys) {
    if (number != 0 && (key.number == number || key.other_number == number)) {
      return modified(key, modifier);
    }
  }
  return std::nullopt;
}

// ESC [ 1 ; modifier letter, or a shorter form of it.
std::optional<Key> lettered_key(std::string_view parameters, char letter) {
  const auto* key = std::ranges::find(kSpecialKeys, letter, &SpecialKey::letter);
  if (key == std::end(kSpecialKeys)) return std::nullopt;
  if (parameters.starts_with("1;")) parameters.remove_prefix(2);
  return modified(*key, parameters.empty() ? Modifier::None : Modifier{number_in(parameters)});
}

std::optional<Key> common_key(std::string_view sequence) {
  if (const auto key = look_up(kOddSequences, sequence)) return key;
  if (sequence.size() < 3) return std::nullopt;

  const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  const char last = sequence.back();
  if (sequence[1] == 'O' && parameters.empty()) {
    const std::size_t index = kKeypadLetters.find(last);
    if (index != kKeypadLetters.npos) return key_of(kKeypadCharacters[index]);
  }
  const bool numbered = last == '~' || last == '^' || last == '$';
  return numbered ? numbered_key(parameters, last) : lettered_key(parameters, last);
}

}  // namespace

std::optional<Key> KeyDecoder::next_key() {
  while (!pending_.empty()) {
    const std::size_t length =
        pending_.front() == kEscape ? escape_sequence_length(pending_) : utf8_length(pending_);
    if (length == kIncomplete) break;
    const std::optional<Key> key = key_for(pending().substr(0, length));
    pending_.erase(0, length);
    if (key) return key;
  }
  return std::nullopt;
}

std::optional<Key> KeyDecoder::finish() {
  const bool lone_escape = pending_.size() == 1 && pending_.front() == kEscape;
  pending_.clear();
  return lone_escape ? std::optional{Key::Escape} : std::nullopt;
}

std::optional<Key> KeyDecoder::key_for(std::string_view bytes) const {
  if (static_cast<std::uint8_t>(bytes.front()) > kDelete) return accented_key(bytes);
  if (bytes.size() == 1) return key_for_byte(bytes.front());
  const std::optional<Key> key = common_key(bytes);
  return key ? key : look_up(keyboard_.sequences, bytes);
}

Key KeyDecoder::key_for_byte(char byte) const {
  // Ctrl-Backspace deletes records without asking, so ^H stands for it only when all that is known
  // of the terminal says that plain Backspace sends something else.
  const bool backspace_sends_delete =
      keyboard_.erase_character == kDelete && keyboard_.backspace == std::string_view{&kDelete, 1};
  switch (byte) {
    case '\b': return backspace_sends_delete ? Key::CtrlBackspace : Key::Backspace;
    case kDelete: return Key::Backspace;
    case '\0': return Key::Break;  // Ctrl-@ has its scan code.
    default: return key_of(byte);
  }
}

}  // namespace orv::platform
