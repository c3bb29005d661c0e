#pragma once

#include <array>
#include <bit>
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

constexpr std::uint16_t get_uword(ConstBytes record, std::size_t offset) {
  return static_cast<std::uint16_t>(record[offset] | record[offset + 1] << 8);
}

constexpr std::int16_t get_word(ConstBytes record, std::size_t offset) {
  return static_cast<std::int16_t>(get_uword(record, offset));
}

constexpr std::uint32_t get_ulong(ConstBytes record, std::size_t offset) {
  return get_uword(record, offset) | std::uint32_t{get_uword(record, offset + 2)} << 16;
}

constexpr std::int32_t get_long(ConstBytes record, std::size_t offset) {
  return static_cast<std::int32_t>(get_ulong(record, offset));
}

constexpr double get_double(ConstBytes record, std::size_t offset) {
  return std::bit_cast<double>(get_ulong(record, offset) |
                               std::uint64_t{get_ulong(record, offset + 4)} << 32);
}

constexpr void put_u16_le(Bytes record, std::size_t offset, std::uint16_t value) {
  record[offset] = static_cast<std::uint8_t>(value);
  record[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr void put_u32_le(Bytes record, std::size_t offset, std::uint32_t value) {
  put_u16_le(record, offset, static_cast<std::uint16_t>(value));
  put_u16_le(record, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

constexpr void put_double(Bytes record, std::size_t offset, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  put_u32_le(record, offset, static_cast<std::uint32_t>(bits));
  put_u32_le(record, offset + 4, static_cast<std::uint32_t>(bits >> 32));
}

// The signed word codec of the suite's block files. From 0 up it is a plain word; -256 to -1 have
// the high byte 0x80, and lower values the high byte of two's complement plus one.
std::int16_t get_signed_word(ConstBytes record, std::size_t offset);
void put_signed_word(Bytes record, std::size_t offset, std::int16_t value);

}  // namespace orv
