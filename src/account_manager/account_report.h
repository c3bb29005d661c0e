#pragma once

#include "account_manager/columns.h"
#include "portfolio/position_file.h"

namespace orv::account_manager {

// Prints every record of the account in that column set, under a notice, until ESC stops it. A
// failure is shown.
void print_account_report(portfolio::OpenAccount& open, ColumnSet column_set);

}  // namespace orv::account_manager
