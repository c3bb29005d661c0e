#pragma once

#include <cstdint>

namespace orv::sample {

// Random numbers that are the same on every platform: Steele, Lea and Flood's SplitMix64, and
// nothing but the four basic operations on top of it.
class Random {
 public:
  // Each stream of a seed has numbers of its own.
  Random(std::uint64_t seed, std::uint64_t stream) : state_{mix(mix(seed) + stream)} {}

  double between(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
  }

  // Bell-shaped, with mean 0 and variance 1: the sum of a number's four 16-bit quarters.
  double normal() {
    constexpr double kMean = 2 * 65535;
    constexpr double kDeviation = 37837.2;
    const std::uint64_t bits = next();
    const auto quarter = [bits](int n) { return static_cast<std::uint16_t>(bits >> 16 * n); };
    return (quarter(0) + quarter(1) + quarter(2) + quarter(3) - kMean) / kDeviation;
  }

 private:
  static constexpr std::uint64_t mix(std::uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  std::uint64_t next() { return mix(state_ += 0x9E3779B97F4A7C15); }

  std::uint64_t state_;
};

}  // namespace orv::sample
