#pragma once

#include "correlation/analysis_table.h"
#include "correlation/request.h"

// The two screens of results. Each waits for ESC, or for the key that prints it.
namespace orv::correlation {

// The highest coefficients on the left and the lowest on the right. The index by coefficient must
// be selected.
void show_correlation_report(AnalysisTable& table, const Request& request);
void draw_correlation_report_header(const Request& request);

// Under the pair form, which is still on the screen.
void show_pair_coefficient(const Request& request, int coefficient);

}  // namespace orv::correlation
