#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orv {

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

inline ConstBytes bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline Bytes writable_bytes_of(std::span<char> text) {
  return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view text_of(ConstBytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

constexpr bool is_printable(char c) {
  return c >= ' ' && c <= '~';
}

// DOS changes the case of the letters a to z only, whatever the host's locale.
constexpr char upper_case(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string upper_case(std::string_view text) {
  std::string upper{text};
  for (char& c : upper) c = upper_case(c);
  return upper;
}

}  // namespace orv
