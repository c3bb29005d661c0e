#pragma once

#include <functional>
#include <string_view>

#include "correlation/kinds.h"
#include "lib/result.h"

// The stocks, groups or sectors that an analysis takes from the master lists: the active ones.
namespace orv::correlation {

bool has_master_list(Compared wanted);

// Visits their symbols in key order, until a visit fails. Failed when ESC is pressed meanwhile, and
// when the list cannot be opened, after the file-error box; Missing, with nothing shown, when there
// is no list.
Result walk_master_list(Compared wanted, const std::function<Result(std::string_view)>& visit);

}  // namespace orv::correlation
