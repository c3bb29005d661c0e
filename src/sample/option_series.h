#pragma once

#include <cstdint>
#include <string>

#include "sample/securities.h"

// The options of an underlying: a call and a put for every month at each of a few strike prices,
// which span the underlying's history.
namespace orv::sample {

inline constexpr std::int16_t kUnitsPerContract = 100;
inline constexpr int kStrikes = 7;

enum class Right { Call, Put };

struct OptionSeries {
  Right right;
  int month;   // Of expiry, from 1.
  int strike;  // Counted from the lowest, 0.
};

class OptionChain {
 public:
  explicit OptionChain(const Security& underlying);

  const std::string& root() const { return root_; }
  std::string symbol(OptionSeries series) const;
  int strike_price(int strike) const { return lowest_strike_ + strike * strike_step_; }
  int strike_nearest(double price) const;
  // A believable price in sixteenths, given the underlying's.
  double premium(OptionSeries series, double price, int days_to_expiry) const;

 private:
  std::string root_;
  int strike_step_;
  int lowest_strike_;
};

// Writes each underlying's series list, and its day file without any quotes yet.
Result write_options(const Securities& market);

}  // namespace orv::sample
