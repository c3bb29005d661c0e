#pragma once

#include "closed_report/tables.h"

// The report on the screen.
namespace orv::closed_report {

// Shows the open tables until the user leaves, prints, or has them built again. True when they have
// been built, and so need their indexes. Tables or indexes that cannot be read discard the report.
bool run_closed_positions_viewer(ReportTables& tables);

enum class ViewerExit {
  Left,        // By ESC, or after printing.
  Regenerate,  // By G.
  Unreadable,  // A table is empty, or its failure has been shown.
};

// The tables must have their indexes.
ViewerExit viewer_key_loop(ReportTables& tables, const PortfolioTotals& portfolio);

}  // namespace orv::closed_report
