#pragma once

#include "closed_report/tables.h"

// Fills the tables from the account files, with the sales up to the last market date.
namespace orv::closed_report {

// Replaces the tables and closes them; they then lack only their indexes. EndOfTable, after a
// message, when there is no sale to report. With any result but Ok the report is discarded.
Result build_closed_positions_report(ReportTables& tables);

// Appends to the three empty tables, under the progress screen, until ESC (Escaped) or a failure.
// An account list that is missing gives Missing, and one without accounts EndOfTable, with nothing
// shown. An account file that doesn't open counts as empty after the file-error box, but one that
// breaks off is a failure.
Result fill_closed_position_tables(ReportTables& tables);

}  // namespace orv::closed_report
