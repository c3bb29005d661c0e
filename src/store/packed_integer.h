#pragma once

#include <cstdint>

#include "lib/text/byte_codec.h"

// Unsigned numbers in three bytes, least significant first.
namespace orv {

inline constexpr std::uint32_t kLargestU24 = 0xFFFFFF;

constexpr std::uint32_t get_u24_le(ConstBytes record, std::size_t offset) {
  return get_uword(record, offset) | std::uint32_t{record[offset + 2]} << 16;
}

// Writes the three low bytes of the value.
constexpr void put_u24_le(Bytes record, std::size_t offset, std::uint32_t value) {
  put_u16_le(record, offset, static_cast<std::uint16_t>(value));
  record[offset + 2] = static_cast<std::uint8_t>(value >> 16);
}

}  // namespace orv
