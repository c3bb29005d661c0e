/*
 * Copies a record's fields between their buffers and an image of the record, each field at the
 * same offset in both.
 */
#include "store/keyed_record.h"

#include <algorithm>

namespace orv {
namespace {

// Calling pack() on an image just read from disk thus keeps what lies outside the fields.
void copy_fields(const RecordLayout& layout, ConstBytes from, Bytes to) {
  for (int number = 1; number <= layout.field_count; ++number) {
    const auto [offset, width] = layout.field(number);
    std::ranges::copy(from.subspan(offset, width), to.subspan(offset, width).begin());
  }
}

}  // namespace

Bytes KeyedRecord::bytes(FieldNumber field) {
  const auto [offset, width] = layout_.field(field);
  return Bytes{image_}.subspan(offset, width);
}

ConstBytes KeyedRecord::bytes(FieldNumber field) const {
  const auto [offset, width] = layout_.field(field);
  return ConstBytes{image_}.subspan(offset, width);
}

std::string_view KeyedRecord::text(FieldNumber field) const {
  const std::string_view whole = text_of(bytes(field));
  // In a field filled to its whole width find() gives npos, and substr() then takes it all.
  return whole.substr(0, whole.find('\0'));
}

void KeyedRecord::set_text(FieldNumber field, std::string_view text) {
  put_text_padded(image_, layout_.field(field), text);
}

void KeyedRecord::unpack(ConstBytes image) {
  copy_fields(layout_, image, image_);
}

void KeyedRecord::pack(Bytes image) const {
  copy_fields(layout_, image_, image);
}

}  // namespace orv
