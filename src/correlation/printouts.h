#pragma once

#include <string_view>

#include "correlation/request.h"
#include "correlation/results.h"

// The results on paper. A job that fails or is given up has been dealt with on the screen.
namespace orv::correlation {

inline constexpr std::string_view kCoefficientLabel = "Coefficient";

void print_correlation_report(const Request& request, const Results& results);
void print_correlation_report_header(const Request& request);

void print_pair_report(const Request& request, int coefficient);

}  // namespace orv::correlation
