#pragma once

#include <cstdint>

#include "lib/text/byte_codec.h"

// Unsigned numbers in three bytes, least significant first.
namespace orv {

inline constexpr std::uint32_t kLargestU24 = 0xFFFFFF;

constexpr std::uint32_t get_u24(ConstBytes record, NumberAt<3> at) {
  return get_u16(record, at.offset) | std::uint32_t{record[at.offset + 2]} << 16;
}

// Writes the three low bytes of the value.
constexpr void put_u24(Bytes record, NumberAt<3> at, std::uint32_t value) {
  put_u16(record, at.offset, static_cast<std::uint16_t>(value));
  record[at.offset + 2] = static_cast<std::uint8_t>(value >> 16);
}

}  // namespace orv
