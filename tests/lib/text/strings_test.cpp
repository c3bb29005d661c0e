/*
 * Checks in-place string editing, bounded copies, searching and filtering, and the tokenizer that
 * splits a line. The editing calls return the number of characters they handled, or a negative
 * code that names the refused argument. The tokenizer keeps its place in a position owned by the
 * caller, which a loop passes back in until no token is left.
 */
#include "lib/text/strings.h"

#include <gtest/gtest.h>

#include "lib/text/tokenizer.h"

namespace orv::test {
namespace {

// What an operation gives, and the text that it leaves.
#define EXPECT_EDIT(call, before, result, after) \
  do {                                           \
    std::string text = before;                   \
    EXPECT_EQ(call, result);                     \
    EXPECT_EQ(text, after);                      \
  } while (false)

TEST(Strings, AreEditedInPlace) {
  EXPECT_EDIT(insert_repeated_char(2, 3, '-', text), "abcd", 3, "ab---cd");
  EXPECT_EDIT(pad_left(2, '0', text), "7", 2, "007");
  EXPECT_EDIT(pad_right(2, '0', text), "7", 2, "700");
  EXPECT_EDIT(truncate_tail(1, text), "abc", 1, "ab");
  // A count beyond the text is cut to what is there, and the result reports the smaller number.
  EXPECT_EDIT(truncate_tail(10, text), "abc", 3, "");
  EXPECT_EDIT(blank_tail(2, text), "abc", 2, "a  ");
  EXPECT_EDIT(blank_tail(5, text), "abc", 3, "   ");
  EXPECT_EDIT(delete_chars(1, 2, text), "abcdef", 2, "adef");
  EXPECT_EDIT(delete_chars(4, 5, text), "abcdef", 2, "abcd");
  EXPECT_EDIT(delete_chars(6, 1, text), "abcdef", 0, "abcdef");
}

TEST(Strings, AreCopiedWithinTheSizeOfTheDestination) {
  // The size counts one place more than the text may fill, so a size of 4 holds three characters.
  // In the same way a size of 5 leaves room for only two more after "ab" further down.
  EXPECT_EDIT(copy_left("abcdef", text, 3, 4), "old", 3, "abc");
  EXPECT_EDIT(copy_mid("abcdef", text, 4, 38, 39), "old", 2, "ef");
  EXPECT_EDIT(overwrite_at("xyz", text, 2, 3, 10), "ab", 3, "abxyz");
  EXPECT_EDIT(overwrite_at("xyz", text, 2, 2, 10), "abcdefg", 2, "abxyefg");
  EXPECT_EDIT(overwrite_at("xyz", text, 2, 3, 5), "ab", 2, "abxy");
  EXPECT_EDIT(fill_at('*', text, 1, 3, 10), "ab", 3, "a***");
}

TEST(Strings, StayAsTheyAreWhenAnArgumentIsRefused) {
  std::string text = "abcd";
  // Two bad arguments show the order of the checks: a negative position is reported before a
  // negative count, but that count comes before a position past the end. The same text serves all
  // the calls, so the final comparison covers each of them.
  EXPECT_EQ(insert_repeated_char(-1, -1, '-', text), -2);
  EXPECT_EQ(insert_repeated_char(5, -1, '-', text), -1);
  EXPECT_EQ(delete_chars(5, 1, text), -3);
  EXPECT_EQ(truncate_tail(-1, text), -1);
  EXPECT_EQ(blank_tail(-1, text), -2);
  EXPECT_EQ(copy_left("x", text, -1, 0), -1);
  EXPECT_EQ(copy_left("x", text, 1, 0), -2);
  EXPECT_EQ(copy_left("x", text, 4, 4), -3);
  EXPECT_EQ(copy_mid("x", text, -1, 1, 4), -1);
  EXPECT_EQ(copy_mid("x", text, 2, -1, 4), -3);
  EXPECT_EQ(copy_mid("x", text, 0, -1, 4), -4);
  EXPECT_EQ(copy_mid("x", text, 0, 4, 4), -5);
  EXPECT_EQ(overwrite_at("x", text, 5, 1, 10), -3);
  EXPECT_EQ(fill_at('x', text, 0, 5000, 10), -4);
  EXPECT_EQ(text, "abcd");
}

TEST(Strings, RightJustifyKeepsTheEnd) {
  EXPECT_EQ(right_justify("12  ", 5).text, "   12");
  // Trailing blanks are dropped before the width is compared, so four letters and two blanks still
  // fit in four columns.
  EXPECT_FALSE(right_justify("abcd  ", 4).cut);
  EXPECT_EQ(right_justify("abcdef", 4).text, "cdef");
  EXPECT_TRUE(right_justify("abcdef", 4).cut);
}

TEST(Strings, AreSearched) {
  EXPECT_EQ(find_substring("na", "banana"), 2);
  EXPECT_EQ(find_substring("nab", "banana"), -1);
  // An empty pattern is not found anywhere, unlike with std::string::find, which would give 0.
  EXPECT_EQ(find_substring("", "banana"), -1);
  EXPECT_EQ(find_char('a', "banana"), 1);
  EXPECT_EQ(find_char('x', "banana"), -1);
  EXPECT_TRUE(is_empty_string(""));
  EXPECT_FALSE(is_empty_string(" "));
}

TEST(Strings, FiltersApplyInOrder) {
  using enum Filter;
  // The order is fixed and does not follow the expression: with both case filters the lower case
  // wins. LettersAndBlanks removes other characters and puts no blank in their place.
  const std::pair<Filter, std::string_view> cases[] = {
      {RemoveBlanks, "1aa,B2"},
      {LettersAndBlanks, "   aa   B "},
      {DigitsAndBlanks | RemoveBlanks, "12"},
      {TrimLeft | TrimRight | SingleBlanks, "1 aa, B2"},
      {LettersAndBlanks | TrimLeft | UpperCase, "AA   B "},
      {UpperCase | LowerCase, "  1 aa,   b2 "}};
  for (const auto& [steps, text] : cases) EXPECT_EQ(filter_string("  1 aa,   B2 ", steps), text);
}

std::vector<std::string> tokens_of(std::string_view line, int decimals_limit = kAllDecimals) {
  std::vector<std::string> tokens;
  // Both variables live across the calls, because each one continues where the last stopped.
  std::size_t position = 0;
  for (std::string token; next_token(line, position, token, decimals_limit);) {
    tokens.push_back(token);
  }
  return tokens;
}

TEST(Tokenizer, SplitsALine) {
  using namespace std::string_view_literals;
  using Tokens = std::vector<std::string>;
  // A run of separators gives no empty token, but a pair of quotes does. An opening quote discards
  // what came before it, as with the "x". Inside quotes a comma is kept and blanks are dropped,
  // and a missing closing quote lets the token run to the end. A zero byte ends the line, so that
  // case needs the sv suffix.
  const std::pair<std::string_view, Tokens> cases[] = {
      {"QRS, 12.5;;7\t\xE9\r\n", {"QRS", "12.5", "7", "\xE9"}},
      {"x\"a b,c\" y", {"ab,c", "y"}},
      {"\"\"a \"b c", {"", "a", "bc"}},
      {"a \"\" b", {"a", "", "b"}},
      {"1234567890123456789012345 x", {"1234567890123456789012345", "x"}},
      {"a b\0c d"sv, {"a", "b"}},
      {"  ", {}},
      {"", {}}};
  for (const auto& [line, tokens] : cases) EXPECT_EQ(tokens_of(line), tokens) << line;
  // After two characters behind the point a new token begins, so "12.345" gives "12.34" and "5". A
  // second point counts as one of the two, and quoted text has no limit.
  EXPECT_EQ(tokens_of("12.345 9.1 1..23 \"1.234\"", 2),
            (Tokens{"12.34", "5", "9.1", "1..2", "3", "1.234"}));
}

TEST(Tokenizer, StepsOverWhatEndedTheToken) {
  std::size_t position = 0;
  std::string token;
  EXPECT_TRUE(next_token(",,A", position, token));
  // The token ends with the text, and the step over its end leaves the position at 4, one past the
  // length of 3. Later calls must accept that and leave both position and token as they are when
  // they find nothing.
  EXPECT_EQ(position, 4);
  EXPECT_FALSE(next_token(",,A", position, token));
  EXPECT_EQ(position, 4);
  EXPECT_FALSE(next_token(",,A   ", position, token));
  EXPECT_EQ(token, "A");
}

}  // namespace
}  // namespace orv::test
