#pragma once

#include "correlation/ranking.h"

// The coefficients of the compared series against the reference, stored in their last records.
namespace orv::correlation {

// The reference itself is left without one. Failed after ESC, as in every long step; kSeriesAbsent,
// after a message, when the table doesn't hold the reference.
Result correlate_all_with_reference(AnalysisTable& table, const RankTable& ranked,
                                    const Request& request);

struct PairCoefficient {
  Result result = Result::Ok;
  int coefficient = 0;
};

// Of the request's single ticker. When either series is missing, nothing is stored or shown and the
// coefficient is 0; the result is then kSeriesAbsent, unless the symbol would be the table's last.
PairCoefficient correlate_pair(AnalysisTable& table, const RankTable& ranked,
                               const Request& request);

}  // namespace orv::correlation
