#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "correlation/series.h"

// Ranks, and Spearman's correlation of them.
namespace orv::correlation {

// The ranks of a series of n periods are the numbers 1 to n, each once, in the order of the
// periods.
using Rank = std::int16_t;
using RankSpan = std::span<const Rank>;

// Rank 1 is the highest change. Equal changes keep their order, without averaging.
std::vector<Rank> ranks_of(std::span<const Change> changes);
// True when they are what Rank promises.
bool are_ranks(RankSpan ranks);

// From -1 to 1, for two series of the same periods, of which there are at least two.
double spearman_correlation(RankSpan a, RankSpan b);

// The same for several series against one, whose ranks are then fetched only once.
inline constexpr std::size_t kBatchSize = 8;
std::array<double, kBatchSize> spearman_correlations(const std::array<RankSpan, kBatchSize>& batch,
                                                     RankSpan b);

// A correlation in thousandths, rounded half away from zero.
inline constexpr int kLargestCoefficient = 1000;

constexpr int coefficient_of(double correlation) {
  constexpr double kHalf = 0.0005;
  return static_cast<int>(kLargestCoefficient * (correlation + (correlation < 0 ? -kHalf : kHalf)));
}

}  // namespace orv::correlation
