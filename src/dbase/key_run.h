#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dbase/index_node.h"
#include "dbase/key_expression.h"

namespace orv::dbase {

// The entries of consecutive records, gathered so that they go into an index sorted and together.
//
// Records mostly come in groups that share the beginning of their keys: a ticker's periods, an
// account's sales. A run that ends with its group is sorted within the processor's cache, and
// belongs at one place of the index.
class KeyRun {
 public:
  explicit KeyRun(const KeyExpression& expression);

  // True when the run should go into the index before this record is added.
  bool ends_before(std::string_view record);
  void add(const KeyExpression& expression, std::string_view record, RecordNumber number);

  // Empties the run and gives its leaf entries in order. They are good until the next call.
  ConstBytes take_sorted();

 private:
  ConstBytes entry_at(std::size_t position) const {
    return {entries_.data() + position * format_.size, format_.size};
  }
  bool is_sorted() const;
  std::vector<std::size_t> varying_columns() const;
  void order_by_column(std::size_t column);
  void sort();

  EntryFormat format_;
  ByteField group_text_;
  bool is_one_group_ = true;
  std::size_t count_ = 0;
  std::vector<std::uint8_t> entries_;
  // The sort's working space.
  std::vector<std::uint32_t> order_;
  std::vector<std::uint32_t> next_order_;
  std::vector<std::uint8_t> sorted_;
};

}  // namespace orv::dbase
