#include "correlation/spearman.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace orv::correlation {
namespace {

// How many squared differences of ranks up to n add up within 32 bits.
constexpr std::size_t safe_stretch(std::size_t n) {
  constexpr std::size_t kWholeVectors = 16;
  return std::numeric_limits<std::int32_t>::max() / (n * n) / kWholeVectors * kWholeVectors;
}

// Products of 16-bit differences, summed in 32 bits, are what every vector unit has one instruction
// for; the compiler finds it in the innermost two loops.
template <std::size_t kCount>
std::array<double, kCount> correlations(const std::array<RankSpan, kCount>& batch, RankSpan b) {
  const std::size_t stretch = safe_stretch(b.size());
  std::array<double, kCount> sums{};
  for (std::size_t first = 0; first < b.size(); first += stretch) {
    const std::size_t end = std::min(first + stretch, b.size());
    std::array<std::int32_t, kCount> part{};
    for (std::size_t period = first; period < end; ++period) {
      for (std::size_t i = 0; i < kCount; ++i) {
        const auto difference = static_cast<Rank>(batch[i][period] - b[period]);
        part[i] += difference * difference;
      }
    }
    for (std::size_t i = 0; i < kCount; ++i) sums[i] += part[i];
  }

  const auto n = static_cast<double>(b.size());
  for (double& sum : sums) sum = 1 - 6 * sum / (n * (n * n - 1));
  return sums;
}

}  // namespace

// A radix sort of the periods by how far their change lies below the highest, a byte at a time.
std::vector<Rank> ranks_of(std::span<const Change> changes) {
  constexpr int kDigitBits = 8;
  if (changes.empty()) return {};
  const auto [lowest, highest] = std::ranges::minmax(changes);

  std::vector<Rank> order(changes.size());
  std::vector<Rank> next(changes.size());
  std::iota(order.begin(), order.end(), Rank{0});
  for (int shift = 0; (highest - lowest) >> shift != 0; shift += kDigitBits) {
    const auto digit = [&, top = highest](Change change) {
      return static_cast<std::uint8_t>((top - change) >> shift);
    };
    std::array<int, 1 << kDigitBits> places{};
    for (const Change change : changes) ++places[digit(change)];
    std::exclusive_scan(places.begin(), places.end(), places.begin(), 0);
    for (const Rank period : order) next[places[digit(changes[period])]++] = period;
    order.swap(next);
  }

  std::vector<Rank> ranks = std::move(next);
  Rank rank = 0;
  for (const Rank period : order) ranks[period] = ++rank;
  return ranks;
}

bool are_ranks(RankSpan ranks) {
  std::vector<bool> seen(ranks.size());
  for (const Rank rank : ranks) {
    if (rank < 1 || rank > std::ssize(ranks) || seen[rank - 1]) return false;
    seen[rank - 1] = true;
  }
  return true;
}

double spearman_correlation(RankSpan a, RankSpan b) {
  return correlations(std::array{a}, b).front();
}

std::array<double, kBatchSize> spearman_correlations(const std::array<RankSpan, kBatchSize>& batch,
                                                     RankSpan b) {
  return correlations(batch, b);
}

}  // namespace orv::correlation
