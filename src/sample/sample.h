#pragma once

#include <cstdint>

#include "lib/calendar/day_number.h"
#include "lib/result.h"
#include "sample/companies.h"

// A complete, invented data directory, standing in for what the suite's other programs make.
namespace orv::sample {

struct SampleOptions {
  static constexpr int kMostTickers = kMostCompanies;
  static constexpr DayNumber kEarliestDate = date_to_day_number(1, 1, 1980);
  static constexpr DayNumber kLatestDate = date_to_day_number(31, 12, 2068);

  int tickers = 200;  // SPX is one of them.
  DayNumber first_date = date_to_day_number(1, 1, 2023);
  DayNumber last_date = date_to_day_number(31, 12, 2025);
  std::uint64_t seed = 1;
  // Adds three more stocks: LATE starts shortly before the end, GAPS lacks a recent close, and GONE
  // is inactive.
  bool flawed_tickers = true;

  bool within_limits() const {
    return tickers >= 1 && tickers <= kMostTickers && first_date >= kEarliestDate &&
           first_date <= last_date && last_date <= kLatestDate;
  }
};

// Writes everything but the links to the programs into the current directory, and leaves its
// settings in force. The same options give the same prices on every platform.
//
// Missing, with nothing shown, when the options are not within their limits or leave no trading
// day. Any other failure has been shown; a directory that has a parameters file is one, and is left
// as it is.
Result write_sample(const SampleOptions& options);

}  // namespace orv::sample
