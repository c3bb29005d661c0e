#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>
#include <type_traits>

#include "lib/text/byte_codec.h"

// The records of keyed files, as lists of fields numbered from 1.
namespace orv {

// Entry 0 is not used; column q starts at entry q and ends where entry q + 1 begins.
using FieldLayout = std::span<const std::uint16_t>;
// Field q is the column that entry q names.
using FieldColumnMap = std::span<const std::uint16_t>;

// Long enough for the record with the most fields, a commission schedule's 49.
inline constexpr auto kIdentityColumns = [] {
  std::array<std::uint16_t, 50> columns{};
  std::iota(columns.begin(), columns.end(), std::uint16_t{0});
  return columns;
}();

// A field's number, or its name in a file's enumeration of fields.
struct FieldNumber {
  constexpr FieldNumber(int number) : value{static_cast<std::size_t>(number)} {}
  template <typename Field>
  requires std::is_enum_v<Field>
  constexpr FieldNumber(Field field) : value{static_cast<std::size_t>(field)} {}

  std::size_t value;
};

struct RecordLayout {
  FieldLayout offsets;
  // The fields that are read and written; the record may have more.
  int field_count = 0;
  std::size_t length = 0;  // At most kBlockSize.
  FieldColumnMap columns = kIdentityColumns;

  // For fields 1 to field_count.
  constexpr ByteField field(FieldNumber number) const {
    const std::size_t column = columns[number.value];
    return {offsets[column], std::size_t{offsets[column + 1]} - offsets[column]};
  }
};

// A field and its number: its name in its file's enumeration of fields, or a plain number for a
// field that only the suite's other programs give a meaning.
struct NumberedField {
  FieldNumber number;
  ByteField bytes;
};

// A record's fields as the keyed-file calls take them, with its length.
template <std::size_t Count>
struct NumberedFields {
  // A FieldLayout: 0 in the unused entry 0, each field's offset, and the end of the last field.
  std::array<std::uint16_t, Count + 2> offsets;
  std::size_t length;

  constexpr RecordLayout layout() const { return {offsets, static_cast<int>(Count), length}; }
};

// Whether the fields are listed by number from 1 up, each beginning where the one before ends, as
// a FieldLayout requires, and the last ending within `length` bytes.
template <std::size_t Count>
constexpr bool follow_one_another(const NumberedField (&fields)[Count], std::size_t length) {
  std::size_t end = 0;
  for (std::size_t i = 0; i < Count; ++i) {
    if (fields[i].number.value != i + 1 || fields[i].bytes.offset != end) return false;
    end = fields[i].bytes.end();
  }
  return end <= length;
}

// Called only for fields that do not follow one another, which a constant expression cannot do:
// the compiler names it in its message.
void field_out_of_place();

// The layout of a record of `Length` bytes, from its fields. It does not compile unless they follow
// one another.
template <std::size_t Length, std::size_t Count>
consteval NumberedFields<Count> numbered_fields(const NumberedField (&fields)[Count]) {
  if (!follow_one_another(fields, Length)) field_out_of_place();
  NumberedFields<Count> layout{{}, Length};
  for (std::size_t i = 0; i < Count; ++i) {
    layout.offsets[i + 1] = static_cast<std::uint16_t>(fields[i].bytes.offset);
  }
  layout.offsets[Count + 1] = static_cast<std::uint16_t>(fields[Count - 1].bytes.end());
  return layout;
}

// The buffers of a record's fields, all NUL at first. Nothing here allocates; the views it gives
// show whatever is read into the record next.
class KeyedRecord {
 public:
  constexpr explicit KeyedRecord(const RecordLayout& layout = {}) : layout_{layout} {}

  const RecordLayout& layout() const { return layout_; }

  // The field in its whole width.
  Bytes bytes(FieldNumber field);
  ConstBytes bytes(FieldNumber field) const;
  // The field up to its first NUL.
  std::string_view text(FieldNumber field) const;
  char letter(FieldNumber field) const { return static_cast<char>(bytes(field).front()); }

  // As much of the text as fits, and NULs after it.
  void set_text(FieldNumber field, std::string_view text);
  void set_letter(FieldNumber field, char letter) { set_text(field, {&letter, 1}); }

  // Copy the fields from and to a record as it is on disk, and none of its other bytes.
  void unpack(ConstBytes image);
  void pack(Bytes image) const;

 private:
  RecordLayout layout_;
  Block image_{};
};

}  // namespace orv
