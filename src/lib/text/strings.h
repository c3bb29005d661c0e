#pragma once

#include <string>
#include <string_view>

#include "lib/text/value_text.h"
#include "platform/bytes.h"

// Editing, copying and searching texts. Positions count from 0. An operation gives the number of
// characters it dealt with, or a negative code for the first argument that it refuses, and has then
// changed nothing.
namespace orv {

constexpr bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool is_letter_or_digit(char c) {
  return is_letter(c) || is_digit(c);
}

constexpr bool is_punctuation(char c) {
  return is_printable(c) && c != ' ' && !is_letter_or_digit(c);
}

constexpr int length_of(std::string_view text) {
  return static_cast<int>(text.size());
}

constexpr bool holds(std::string_view text, char c) {
  return text.find(c) != std::string_view::npos;
}

// NUL outside the text.
constexpr char char_at(std::string_view text, int position) {
  return position >= 0 && position < std::ssize(text) ? text[position] : '\0';
}

constexpr bool is_empty_string(std::string_view text) {
  return text.empty();
}

// The codes of the operations that edit in place.
inline constexpr int kEditNegativeCount = -1;
inline constexpr int kEditNegativePosition = -2;
inline constexpr int kEditBeyondEnd = -3;
inline constexpr int kBlankTailNegativeCount = -2;

int insert_repeated_char(int position, int count, char character, std::string& text);
int pad_left(int count, char character, std::string& text);
int pad_right(int count, char character, std::string& text);
// These three stop where the text does.
int truncate_tail(int count, std::string& text);
int blank_tail(int count, std::string& text);
int delete_chars(int position, int count, std::string& text);

// The codes of the operations that copy. A `size` is that of a field with a terminator: the
// destination takes one character less.
inline constexpr int kCopyNegativePosition = -1;
inline constexpr int kCopyNoRoom = -2;
inline constexpr int kCopyBeyondEnd = -3;
inline constexpr int kCopyBadCount = -4;
inline constexpr int kCopyTooMany = -5;
inline constexpr int kCopyLeftNegativeCount = -1;
inline constexpr int kCopyLeftTooMany = -3;

// Both replace the destination by at most `count` characters of the source.
int copy_left(std::string_view source, std::string& destination, int count, int size);
int copy_mid(std::string_view source, std::string& destination, int start, int count, int size);
// Both write over the destination from the position on, lengthening it as far as `size` allows.
int overwrite_at(std::string_view source, std::string& destination, int position, int count,
                 int size);
int fill_at(char character, std::string& destination, int position, int count, int size);

struct Justified {
  std::string text;
  bool cut = false;  // The source lost its first characters.
};

// The source without its trailing blanks, at the right of exactly `width` characters.
Justified right_justify(std::string_view source, std::size_t width);

inline constexpr int kNotInText = -1;

// The first position, or kNotInText; an empty needle is in no text.
int find_substring(std::string_view needle, std::string_view text);
int find_char(char character, std::string_view text);

// The steps of filter_string, in the order in which they apply.
enum class Filter : unsigned {
  RemoveBlanks = 1,
  LettersAndBlanks = 2,
  DigitsAndBlanks = 4,
  TrimLeft = 8,
  TrimRight = 16,
  SingleBlanks = 32,
  UpperCase = 64,
  LowerCase = 128,
};

constexpr Filter operator|(Filter a, Filter b) {
  return Filter{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}

std::string filter_string(std::string_view source, Filter steps);

}  // namespace orv
