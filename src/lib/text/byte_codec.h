#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/bytes.h"

// Texts and little-endian numbers inside byte records. Offsets must lie within the record.
namespace orv {

inline constexpr std::size_t kBlockSize = 512;
using Block = std::array<std::uint8_t, kBlockSize>;

// Where a record starts in a file of records of one size, counted from 1.
constexpr std::int64_t record_offset(int number, std::size_t size) {
  return std::int64_t{number - 1} * static_cast<std::int64_t>(size);
}

// A fixed-width area of a record.
struct ByteField {
  std::size_t offset;
  std::size_t width;

  constexpr std::size_t end() const { return offset + width; }
};

// Whether the fields, listed in the record's order, each begin at or after the end of the one
// before, and the last ends within the record's `size` bytes. Every record layout is checked with
// it where it is written.
constexpr bool in_record_order(std::initializer_list<ByteField> fields, std::size_t size) {
  std::size_t end = 0;
  for (const ByteField field : fields) {
    if (field.offset < end) return false;
    end = field.end();
  }
  return end <= size;
}

// The field's bytes up to the first NUL.
std::string get_text_at(ConstBytes record, ByteField field);
// Copies the text without a terminator, as far as the record reaches.
void put_text_at(Bytes record, std::size_t offset, std::string_view text);
// Copies as much of the text as fits the field, and fills the rest of it with NULs.
void put_text_padded(Bytes record, ByteField field, std::string_view text);

// Negative, 0 or positive, comparing unsigned bytes.
constexpr int compare_text(std::string_view a, std::string_view b) {
  return a.compare(b);
}

// Called only where a number is given a field of another width, which a constant expression cannot
// do: the compiler names it in its message.
void field_of_another_width();

// A field that is not a constant, such as one of a layout chosen at run time.
struct ChosenField {
  ByteField field;
};

constexpr ChosenField chosen(ByteField field) {
  return {field};
}

// Where a number of `Width` bytes lies in a record, as the calls below take it: at an offset, or in
// a field, whose width must be the number's. A constant ByteField of another width does not
// compile. Any other field is passed as chosen(field), and its width is checked by an assertion,
// which the optimised programs leave out.
template <std::size_t Width>
struct NumberAt {
  std::size_t offset;

  constexpr NumberAt(std::size_t number_offset) : offset{number_offset} {}
  consteval NumberAt(ByteField field) : offset{field.offset} {
    if (field.width != Width) field_of_another_width();
  }
  constexpr NumberAt(ChosenField chosen_field) : offset{chosen_field.field.offset} {
    assert(chosen_field.field.width == Width);
  }
};

// Little-endian numbers; the signed ones in two's complement.
constexpr std::uint16_t get_u16(ConstBytes record, NumberAt<2> at) {
  return static_cast<std::uint16_t>(record[at.offset] | record[at.offset + 1] << 8);
}

constexpr void put_u16(Bytes record, NumberAt<2> at, std::uint16_t value) {
  record[at.offset] = static_cast<std::uint8_t>(value);
  record[at.offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr std::int16_t get_i16(ConstBytes record, NumberAt<2> at) {
  return static_cast<std::int16_t>(get_u16(record, at));
}

constexpr void put_i16(Bytes record, NumberAt<2> at, std::int16_t value) {
  put_u16(record, at, static_cast<std::uint16_t>(value));
}

constexpr std::uint32_t get_u32(ConstBytes record, NumberAt<4> at) {
  return get_u16(record, at.offset) | std::uint32_t{get_u16(record, at.offset + 2)} << 16;
}

constexpr void put_u32(Bytes record, NumberAt<4> at, std::uint32_t value) {
  put_u16(record, at.offset, static_cast<std::uint16_t>(value));
  put_u16(record, at.offset + 2, static_cast<std::uint16_t>(value >> 16));
}

constexpr std::int32_t get_i32(ConstBytes record, NumberAt<4> at) {
  return static_cast<std::int32_t>(get_u32(record, at));
}

constexpr void put_i32(Bytes record, NumberAt<4> at, std::int32_t value) {
  put_u32(record, at, static_cast<std::uint32_t>(value));
}

constexpr double get_double(ConstBytes record, NumberAt<8> at) {
  return std::bit_cast<double>(get_u32(record, at.offset) |
                               std::uint64_t{get_u32(record, at.offset + 4)} << 32);
}

constexpr void put_double(Bytes record, NumberAt<8> at, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  put_u32(record, at.offset, static_cast<std::uint32_t>(bits));
  put_u32(record, at.offset + 4, static_cast<std::uint32_t>(bits >> 32));
}

// The signed word codec of the suite's block files, which is not two's complement. From 0 up it is
// a plain word; -256 to -1 have the high byte 0x80, and lower values the high byte of two's
// complement plus one.
std::int16_t get_signed_word(ConstBytes record, NumberAt<2> at);
void put_signed_word(Bytes record, NumberAt<2> at, std::int16_t value);

}  // namespace orv
