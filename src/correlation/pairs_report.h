#pragma once

#include "correlation/kinds.h"
#include "correlation/pairs_filter.h"

// The function that filters a pairs file by a range of coefficients, and shows the result.
namespace orv::correlation {

void run_pairs_file_report();

// The filter's input is offered when the last analysis made a pairs file. Escaped after ESC.
Result edit_pairs_report_form(Kind saved_kind, PairsFilter& filter);

}  // namespace orv::correlation
