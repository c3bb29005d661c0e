#pragma once

#include "lib/program/startup.h"

namespace orv::closed_report {

// ORVMOD6D. Shows the report when its tables are there; otherwise, and on request, builds them and
// starts the index builder, which starts this program again.
int report_main(Arguments arguments);

}  // namespace orv::closed_report
