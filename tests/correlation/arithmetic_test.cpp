/*
 * Checks the arithmetic behind an analysis without a form or a table, in the order in which the
 * values depend on each other. A request gives periods, closes give percent changes in units of
 * 0.00001, changes give ranks, and two rows of ranks give a coefficient in thousandths. The
 * expected values are worked out by hand or from a closed formula.
 */
#include <limits>
#include <numeric>

#include "correlation/periods.h"
#include "correlation/small_market.h"
#include "correlation/spearman.h"

namespace orv::test {
namespace {

using namespace correlation;
using testing::ElementsAre;

class Calendar : public MachineTest {};

TEST_F(Calendar, GivesThePeriodsOfARequestAfterTheirBase) {
  const auto weekly = [](DayNumber start, DayNumber end) {
    return periods_of({start, end, Period::Weekly}).with_base;
  };
  // The base is the last market day of the week before the first period. 03/08 is a Wednesday, so
  // its week ends on 03/10 and the base is 03/03.
  EXPECT_THAT(weekly(on(3, 8, 1995), on(3, 17, 1995)),
              ElementsAre(on(3, 3, 1995), on(3, 10, 1995), on(3, 17, 1995)));
  // From Good Friday, and from the Saturday before it.
  EXPECT_THAT(weekly(on(4, 14, 1995), on(4, 27, 1995)),
              ElementsAre(on(4, 13, 1995), on(4, 21, 1995)));
  EXPECT_THAT(weekly(on(4, 8, 1995), on(4, 13, 1995)),
              ElementsAre(on(4, 7, 1995), on(4, 13, 1995)));
  // From Thanksgiving Day.
  EXPECT_THAT(weekly(on(11, 23, 1995), on(11, 24, 1995)),
              ElementsAre(on(11, 17, 1995), on(11, 24, 1995)));
  // From the Saturday before Labor Day.
  EXPECT_THAT(periods_of({on(9, 2, 1995), on(9, 6, 1995), Period::Daily}).with_base,
              ElementsAre(on(9, 1, 1995), on(9, 5, 1995), on(9, 6, 1995)));

  const DayNumber last = std::numeric_limits<DayNumber>::max();
  // The last seven days that the type can hold contain five weekdays. Stepping past the end must
  // neither wrap around nor go on forever.
  EXPECT_LE(periods_of({last - 6, last, Period::Daily}).count(), 5U);
}

TEST_F(Calendar, StepsBackByMonthsAndRunsOnFromADayThatTheMonthLacks) {
  EXPECT_EQ(date_minus_one_year(on(2, 29, 1996)), on(3, 1, 1995));
  EXPECT_EQ(date_minus_one_year(on(1, 5, 2000)), on(1, 5, 1999));
  EXPECT_EQ(date_minus_two_months(on(2, 15, 2000)), on(12, 15, 1999));
  EXPECT_EQ(date_minus_two_months(on(1, 31, 2000)), on(12, 1, 1999));
  EXPECT_EQ(date_minus_two_months(on(4, 30, 1995)), on(3, 2, 1995));
}

TEST(Changes, AreWhatTheFieldHolds) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // A change must fit into eleven characters, sign and point included. Larger values lose decimals
  // first and are capped in the end, and NaN becomes zero.
  const std::pair<double, Change> cases[] = {
      {1.234564, 123456},
      {-1.234566, -123457},
      {99999.99999, 9'999'999'999},
      {123456.78912, 12'345'678'910},  // "123456.7891"
      {-12345.67891, -1'234'567'890},  // "-12345.6789"
      {1e300, 999'999'999'900'000},
      {-kInfinity, -999'999'999'900'000},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& [percent, stored] : cases) EXPECT_EQ(stored_change(percent), stored) << percent;
}

TEST(Ranks, RunFromTheHighestChangeWithTiesInDateOrder) {
  const Change changes[] = {50'000, 15'000'000, -256, 50'000, 999'999'999'900'000, 0, 50'000};
  EXPECT_THAT(ranks_of(changes), ElementsAre(3, 2, 7, 4, 1, 6, 5));
  EXPECT_THAT(ranks_of(std::vector<Change>(3, 7)), ElementsAre(1, 2, 3));
}

TEST(Spearman, IsExactForEveryLengthUpToTheLongest) {
  // For opposite rows of 4999 ranks the squared differences add up to 41,641,670,000, which 32
  // bits cannot hold.
  for (const std::size_t n : {2, 7, 1265, 1900, 4999}) {
    std::vector<Rank> rising(n);
    std::iota(rising.begin(), rising.end(), Rank{1});
    const std::vector<Rank> falling(rising.rbegin(), rising.rend());
    // The squared differences of a rotation by one add up to n * (n - 1).
    std::vector<Rank> rotated = rising;
    std::ranges::rotate(rotated, rotated.begin() + 1);
    // 1 - 6 * n * (n - 1) / (n * (n * n - 1)) comes down to 1 - 6 / (n + 1).
    const auto close_to_rotation = testing::DoubleNear(1 - 6.0 / static_cast<double>(n + 1), 1e-12);

    EXPECT_EQ(spearman_correlation(rising, falling), -1);
    // Eight different rows at once, so that a result in the wrong place shows.
    EXPECT_THAT(spearman_correlations(
                    {rising, falling, rotated, rising, rising, rising, rotated, falling}, rising),
                ElementsAre(1, -1, close_to_rotation, 1, 1, 1, close_to_rotation, -1));
  }
}

TEST(Coefficient, IsRoundedHalfAwayFromZero) {
  const std::pair<double, int> cases[] = {{1, 1000},       {-1, -1000}, {0.5126, 513},
                                          {-0.5126, -513}, {0.0005, 1}, {0.0004999, 0}};
  for (const auto& [rho, stored] : cases) EXPECT_EQ(coefficient_of(rho), stored) << rho;
}

}  // namespace
}  // namespace orv::test
