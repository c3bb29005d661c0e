#pragma once

#include "closed_report/tables.h"

namespace orv::closed_report {

// Prints the open, indexed tables under the printing notice, leaving out the accounts after the
// last one with a row. Escaped when ESC stopped it; otherwise it fails as run_print_job does.
// Damage to the tables is shown, and discards the report. A printout that stops short has no
// portfolio total.
Result print_closed_positions_report(ReportTables& tables, const PortfolioTotals& portfolio);

}  // namespace orv::closed_report
