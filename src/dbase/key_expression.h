#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dbase/field.h"
#include "lib/text/byte_codec.h"

namespace orv::dbase {

inline constexpr std::size_t kLongestKey = 100;

// How an index makes a record's key, compiled for one table:
//
//   key  = part { "+" part }
//   part = text field | SUBSTR(text field, start [, length]) | STR(sum [, width [, decimals]])
//   sum  = [ "-" ] term { ( "+" | "-" ) term }
//   term = numeric field | number
//
// A blank numeric field counts as 0. STR writes as format_number does.
class KeyExpression {
 public:
  // Nothing for a text that is no key of these fields, or gives more than kLongestKey characters.
  static std::optional<KeyExpression> compile(std::string_view text,
                                              std::span<const DbfFieldDescriptor> fields);

  std::size_t key_size() const { return key_size_; }
  // The bytes of a record that its key begins with; none when the key begins with a number.
  ByteField leading_text() const { return parts_.front().source; }

  // Writes key_size() characters.
  void evaluate(std::string_view record, char* key) const;

 private:
  class Parser;

  struct FieldTerm {
    ByteField source;
    std::size_t decimals;
    int sign;
  };

  struct Sum {
    std::vector<FieldTerm> terms;
    double constant = 0;
    std::size_t decimals = 0;
    // The constant as a scaled number, when the whole sum can be worked out exactly in such.
    std::optional<std::int64_t> scaled_constant;

    void format(std::string_view record, std::span<char> text) const;
    bool format_exactly(std::string_view record, std::span<char> text) const;
  };

  // Text copied from the record, or a sum.
  struct Part {
    std::size_t width;
    ByteField source{};
    std::optional<Sum> sum{};
  };

  KeyExpression() = default;

  std::vector<Part> parts_;
  std::size_t key_size_ = 0;
};

}  // namespace orv::dbase
