/*
 * Turns the text of an index key into a list of parts, then uses the parts to write the key of one
 * record after another. compile() reads the text in a single pass and looks its names up among the
 * table's fields. The parts hold offsets and widths, so nothing refers to the text afterwards.
 * evaluate() copies bytes for a text part and works out a sum for a STR part, in whole scaled
 * numbers where these are exact and in doubles otherwise.
 */
#include "dbase/key_expression.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "dbase/fixed_point.h"
#include "lib/text/value_text.h"

namespace orv::dbase {
namespace {

constexpr std::size_t kUsualStrWidth = 10;
// Keeps a sum of scaled numbers far within 64 bits.
constexpr std::size_t kMostTerms = 100;

constexpr bool is_word_character(char c) {
  return is_digit(c) || c == '.' || c == '_' || (c >= 'A' && c <= 'Z');
}

// A lone "." has no digit and "1.2.3" has two points, so add_term() takes both for field names.
bool is_number(std::string_view word) {
  return std::ranges::any_of(word, is_digit) && std::ranges::count(word, '.') <= 1 &&
         word.find_first_not_of("0123456789.") == word.npos;
}

std::string_view text_in(std::string_view record, ByteField field) {
  return {record.data() + field.offset, field.width};
}

}  // namespace

// Reads on after a mistake, which it remembers.
class KeyExpression::Parser {
 public:
  Parser(std::string_view upper_case_text, std::span<const DbfFieldDescriptor> fields)
      : rest_{upper_case_text}, fields_{fields} {}

  std::optional<KeyExpression> key() {
    KeyExpression expression;
    // The body runs at least once, so a compiled key has the first part that leading_text() reads.
    // Another round needs a "+" from the text, so the loop ends even after a mistake.
    do {
      expression.key_size_ += expression.parts_.emplace_back(part()).width;
    } while (take('+'));
    require(trim(rest_).empty() && expression.key_size_ <= kLongestKey);
    if (!sound_) return std::nullopt;
    return expression;
  }

 private:
  Part part() {
    const std::string_view name = word();
    // A name is a function only when a parenthesis follows, so a text field called STR can still
    // stand by itself.
    if (!take('(')) return copy_of(text_field(name));
    require(name == "STR" || name == "SUBSTR");
    Part call = name == "STR" ? str() : substr();
    require(take(')') && call.width > 0);
    return call;
  }

  Part substr() {
    const ByteField field = text_field(word());
    const std::size_t start = next_argument(0);
    if (!require(start >= 1 && start <= field.width)) return {};
    // For a field at offset 1 with width 11, SUBSTR(F, 3, 20) leaves a rest of 9 and copies 9
    // bytes from offset 3. An absent start arrives as 0 and has been refused above, so the
    // subtraction cannot wrap.
    const std::size_t rest = field.width - (start - 1);
    return copy_of({field.offset + start - 1, std::min(next_argument(rest), rest)});
  }

  Part str() {
    Sum sum;
    add_term(sum, take('-') ? -1 : 1);
    while (const int sign = take('+') ? 1 : take('-') ? -1 : 0) add_term(sum, sign);
    const std::size_t width = next_argument(kUsualStrWidth);
    sum.decimals = next_argument(0);
    require(sum.decimals < width && sum.terms.size() <= kMostTerms);
    // The decimals must be set by now, because the terms and the constant are scaled to them.
    sum.scaled_constant = scaled_constant(sum);
    return {.width = width, .sum = std::move(sum)};
  }

  void add_term(Sum& sum, int sign) {
    const std::string_view name = word();
    if (is_number(name)) {
      sum.constant += sign * leading_decimal(name);
      return;
    }
    const DbfFieldDescriptor field = field_named(name);
    require(field.type == FieldType::Numeric);
    sum.terms.push_back({{field.offset, field.width}, field.decimals, sign});
  }

  // Gives nothing when a term has more decimals than the result, could outgrow kExactDigits once
  // scaled, or when the constant is not whole after scaling. With two decimals 1.5 becomes 150,
  // but 0.005 becomes 0.5 and leaves the sum to doubles. The decimals are checked before they
  // index kPowersOfTen, since a failed require() in str() does not stop the parse.
  static std::optional<std::int64_t> scaled_constant(const Sum& sum) {
    const auto scales_up = [&](const FieldTerm& term) {
      return term.decimals <= sum.decimals &&
             term.source.width + sum.decimals - term.decimals <= kExactDigits;
    };
    if (sum.decimals > kExactDigits || !std::ranges::all_of(sum.terms, scales_up)) {
      return std::nullopt;
    }
    const double scaled = sum.constant * static_cast<double>(kPowersOfTen[sum.decimals]);
    if (scaled != std::trunc(scaled) || std::abs(scaled) > kPowersOfTen.back()) return std::nullopt;
    return static_cast<std::int64_t>(scaled);
  }

  static Part copy_of(ByteField source) { return {.width = source.width, .source = source}; }

  ByteField text_field(std::string_view name) {
    const DbfFieldDescriptor field = field_named(name);
    require(field.type != FieldType::Numeric);
    return {field.offset, field.width};
  }

  DbfFieldDescriptor field_named(std::string_view name) {
    const auto place = find_field(fields_, name);
    // The empty descriptor lets the parse go on; key() discards the result in the end.
    return require(place.has_value()) ? fields_[*place] : DbfFieldDescriptor{};
  }

  std::size_t next_argument(std::size_t when_absent) {
    if (!take(',')) return when_absent;
    const std::string_view digits = word();
    require(!digits.empty() && std::ranges::all_of(digits, is_digit));
    return static_cast<std::size_t>(leading_integer(digits));
  }

  std::string_view word() {
    rest_ = trim_left(rest_);
    const std::string_view found{rest_.begin(), std::ranges::find_if_not(rest_, is_word_character)};
    rest_.remove_prefix(found.size());
    return found;
  }

  bool take(char symbol) {
    rest_ = trim_left(rest_);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Gives back this condition alone, so a caller can guard its next step, while sound_ stays false
  // after the first failure.
  bool require(bool condition) {
    sound_ = sound_ && condition;
    return condition;
  }

  std::string_view rest_;
  std::span<const DbfFieldDescriptor> fields_;
  bool sound_ = true;
};

std::optional<KeyExpression> KeyExpression::compile(std::string_view text,
                                                    std::span<const DbfFieldDescriptor> fields) {
  return Parser{upper_case(text), fields}.key();
}

// The record must begin with its deletion mark, as field offsets count from there. The parts are
// written back to back, without a terminator.
void KeyExpression::evaluate(std::string_view record, char* key) const {
  for (const Part& part : parts_) {
    if (part.sum) {
      part.sum->format(record, {key, part.width});
    } else {
      std::memcpy(key, record.data() + part.source.offset, part.width);
    }
    key += part.width;
  }
}

void KeyExpression::Sum::format(std::string_view record, std::span<char> text) const {
  // The exact way gives up when a field's text yields no scaled number or the result cannot be
  // written. The doubles then start afresh from the constant.
  if (scaled_constant && format_exactly(record, text)) return;
  double value = constant;
  for (const FieldTerm& term : terms) {
    value += term.sign * parse_number(text_in(record, term.source), term.decimals);
  }
  format_number(text, value, decimals);
}

bool KeyExpression::Sum::format_exactly(std::string_view record, std::span<char> text) const {
  std::int64_t scaled = *scaled_constant;
  for (const FieldTerm& term : terms) {
    const auto value = parse_scaled(text_in(record, term.source), term.decimals);
    if (!value) return false;
    // For STR(A+1.5,8,2) with 12.3 in a field of one decimal, 150 + 123 * 10 gives 1380, which
    // stands for 13.80.
    scaled += term.sign * *value * kPowersOfTen[decimals - term.decimals];
  }
  return format_scaled(text, scaled, decimals);
}

}  // namespace orv::dbase
