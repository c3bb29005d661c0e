/*
 * Holds one record as the same fixed-width text that the table file stores, deletion mark first,
 * so whole records are copied in and out unconverted. Field access goes by a descriptor's offset
 * and width, and numbers are formatted in place.
 */
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "dbase/field.h"
#include "dbase/fixed_point.h"
#include "dbase/table.h"

namespace orv::dbase {

// The record being read or edited. The fields must be those of its table.
class RecordBuffer {
 public:
  explicit RecordBuffer(std::size_t size) : text_(size, ' ') {}

  std::string_view text() const { return text_; }
  // True from a number that didn't fit its field until the next load() or clear().
  bool has_overflow() const { return has_overflow_; }

  // The record must have at least as many bytes as the buffer, whose size stays as constructed.
  void load(std::string_view record) {
    std::memcpy(text_.data(), record.data(), text_.size());
    has_overflow_ = false;
  }

  void clear() {
    std::ranges::fill(text_, ' ');
    has_overflow_ = false;
  }

  bool is_deleted() const { return text_.front() == kDeletedMark; }
  void mark_deleted() { text_.front() = kDeletedMark; }

  std::string_view get(const DbfFieldDescriptor& field) const {
    return {text_.data() + field.offset, field.width};
  }

  void put_text(const DbfFieldDescriptor& field, std::string_view text) {
    const std::span<char> place = place_of(field);
    const std::size_t size = std::min(text.size(), place.size());
    // The text may be a view that get() gave of this same buffer, so the two ranges can overlap.
    // In a field of width 5, "ABCDEFG" is cut to "ABCDE".
    std::char_traits<char>::move(place.data(), text.data(), size);
    std::ranges::fill(place.subspan(size), ' ');
  }

  void put_double(const DbfFieldDescriptor& field, double value) {
    if (!format_number(place_of(field), value, field.decimals)) has_overflow_ = true;
  }

  void put_int(const DbfFieldDescriptor& field, int value) {
    // When the short way fails, put_double() tries again and notes the overflow.
    if (field.decimals > 0 || !format_scaled(place_of(field), value, 0)) put_double(field, value);
  }

 private:
  std::span<char> place_of(const DbfFieldDescriptor& field) {
    return {text_.data() + field.offset, field.width};
  }

  std::string text_;
  bool has_overflow_ = false;
};

}  // namespace orv::dbase
