#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "sample/random.h"

namespace orv::test {

// Choices that follow from a purpose and a seed alone, and are the same on every platform.
class Chance {
 public:
  Chance(std::string_view purpose, std::uint64_t seed) : random_{seed, stream_of(purpose)} {}

  // 0 when the limit is.
  std::size_t below(std::size_t limit) {
    return static_cast<std::size_t>(random_.between(0, static_cast<double>(limit)));
  }
  bool one_in(std::size_t times) { return below(times) == 0; }
  const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

 private:
  static std::uint64_t stream_of(std::string_view purpose) {
    std::uint64_t stream = 0;
    for (const unsigned char character : purpose) stream = stream * 131 + character;
    return stream;
  }

  sample::Random random_;
};

}  // namespace orv::test
