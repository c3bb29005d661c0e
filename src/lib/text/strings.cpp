/*
 * Edits, copies, searches and filters texts held in strings, with checks that run before anything
 * is changed. Padding goes through one insertion and truncating through one deletion, while
 * copying and overwriting share a check against a field size that includes a terminator. Callers
 * tell success from refusal by the sign of the result, and the codes differ between operations, so
 * a wrapper has to translate or pre-empt those of the function it calls.
 */
#include "lib/text/strings.h"

#include <algorithm>

#include "platform/bytes.h"

namespace orv {
namespace {

constexpr int kLongestFill = 4999;

// Both give 0 for sound arguments.
int edit_refusal(int position, int count, std::string_view text) {
  if (position < 0) return kEditNegativePosition;
  if (count < 0) return kEditNegativeCount;
  // A position equal to the length is accepted: pad_right inserts exactly there.
  return position > length_of(text) ? kEditBeyondEnd : 0;
}

// `text` is the text that the position refers to: the source for copy_mid, but the destination for
// overwrite_at.
int copy_refusal(int position, int count, std::string_view text, int size) {
  if (position < 0) return kCopyNegativePosition;
  if (size <= 0) return kCopyNoRoom;
  if (position > length_of(text)) return kCopyBeyondEnd;
  return count < 0 ? kCopyBadCount : 0;
}

int as_position(std::size_t found) {
  return found == std::string_view::npos ? kNotInText : static_cast<int>(found);
}

char lower_case(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void keep_blanks_and(bool (*wanted)(char), std::string& text) {
  std::erase_if(text, [wanted](char c) { return c != ' ' && !wanted(c); });
}

void join_blanks(std::string& text) {
  const auto rest = std::ranges::unique(text, [](char a, char b) { return a == ' ' && b == ' '; });
  text.erase(rest.begin(), rest.end());
}

}  // namespace

int insert_repeated_char(int position, int count, char character, std::string& text) {
  if (const int refusal = edit_refusal(position, count, text)) return refusal;
  text.insert(position, count, character);
  return count;
}

int pad_left(int count, char character, std::string& text) {
  return insert_repeated_char(0, count, character, text);
}

int pad_right(int count, char character, std::string& text) {
  return insert_repeated_char(length_of(text), count, character, text);
}

int truncate_tail(int count, std::string& text) {
  if (count < 0) return kEditNegativeCount;
  return delete_chars(std::max(length_of(text) - count, 0), count, text);
}

int blank_tail(int count, std::string& text) {
  if (count < 0) return kBlankTailNegativeCount;
  // Only as many blanks are added as characters were removed, so the length stays the same: "abc"
  // with 2 becomes "a" and two blanks. A negative count must be refused before this, or
  // truncate_tail's code would be passed on as a count.
  return pad_right(truncate_tail(count, text), ' ', text);
}

int delete_chars(int position, int count, std::string& text) {
  if (const int refusal = edit_refusal(position, count, text)) return refusal;
  const int removed = std::min(count, length_of(text) - position);
  text.erase(position, removed);
  return removed;
}

int copy_left(std::string_view source, std::string& destination, int count, int size) {
  if (count < 0) return kCopyLeftNegativeCount;
  const int copied = copy_mid(source, destination, 0, count, size);
  // The start is 0, so copy_mid can't give kCopyBeyondEnd here, and the equal value of
  // kCopyLeftTooMany stays unambiguous.
  return copied == kCopyTooMany ? kCopyLeftTooMany : copied;
}

int copy_mid(std::string_view source, std::string& destination, int start, int count, int size) {
  if (const int refusal = copy_refusal(start, count, source, size)) return refusal;
  // The requested count is what matters, not the source's length: 10 characters into a size of 10
  // are refused even when the source holds three.
  if (count >= size) return kCopyTooMany;
  destination = source.substr(start, count);
  return length_of(destination);
}

int overwrite_at(std::string_view source, std::string& destination, int position, int count,
                 int size) {
  if (const int refusal = copy_refusal(position, count, destination, size)) return refusal;
  // One place is kept for the terminator: with size 10, position 7 and count 5, two characters are
  // written. A position past the room writes none. The clamp needs a count of at least 0, which
  // copy_refusal has ensured.
  const std::string_view written = source.substr(0, std::clamp(size - 1 - position, 0, count));
  destination.replace(position, written.size(), written);
  return length_of(written);
}

int fill_at(char character, std::string& destination, int position, int count, int size) {
  // The count is checked before the string is built, since a negative one would turn into a huge
  // unsigned length.
  if (count < 0 || count > kLongestFill) return kCopyBadCount;
  return overwrite_at(std::string(count, character), destination, position, count, size);
}

Justified right_justify(std::string_view source, std::size_t width) {
  source = trim_right(source);
  const bool cut = source.size() > width;
  // fit_right cuts off the end, so the surplus is taken from the front first: "12345" in 3 gives
  // "345".
  return {fit_right(source.substr(cut ? source.size() - width : 0), width), cut};
}

int find_substring(std::string_view needle, std::string_view text) {
  return needle.empty() ? kNotInText : as_position(text.find(needle));
}

int find_char(char character, std::string_view text) {
  return as_position(text.find(character));
}

std::string filter_string(std::string_view source, Filter steps) {
  const auto wanted = [steps](Filter step) { return (steps | step) == steps; };
  std::string text{source};
  if (wanted(Filter::RemoveBlanks)) std::erase(text, ' ');
  if (wanted(Filter::LettersAndBlanks)) keep_blanks_and(is_letter, text);
  if (wanted(Filter::DigitsAndBlanks)) keep_blanks_and(is_digit, text);
  if (wanted(Filter::TrimLeft)) text.erase(0, text.find_first_not_of(' '));
  if (wanted(Filter::TrimRight)) text.resize(trim_right(text).size());
  // Joining comes after the character filters because they can bring blanks together: "a 1 b"
  // reduced to letters has two blanks in a row.
  if (wanted(Filter::SingleBlanks)) join_blanks(text);
  if (wanted(Filter::UpperCase)) text = upper_case(text);
  if (wanted(Filter::LowerCase)) std::ranges::transform(text, text.begin(), lower_case);
  return text;
}

}  // namespace orv
