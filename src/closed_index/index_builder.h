#pragma once

#include "lib/program/startup.h"

namespace orv::closed_index {

// ORVMOD6E. Indexes the tables that the report program has built, and starts it again. A failure is
// shown and discards the report.
int index_builder_main(Arguments arguments);

}  // namespace orv::closed_index
