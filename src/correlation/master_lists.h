#pragma once

#include <functional>
#include <string_view>

#include "correlation/kinds.h"
#include "lib/result.h"

// The stocks, groups or sectors that an analysis takes from the master lists: the active ones.
namespace orv::correlation {

bool has_master_list(Compared wanted);
// The message that the list is missing.
void show_missing_list(Compared wanted);

// The kinds whose form says when the list is missing, as the reference is typed.
constexpr bool form_checks_master_list(Kind kind) {
  return kind == Kind::StockToAllStocks || kind == Kind::StockToAllGroups ||
         kind == Kind::GroupToAllSectors || kind == Kind::SectorToAllGroups ||
         kind == Kind::GroupToAllGroups;
}

// Visits their symbols in key order, until a visit fails. Failed when ESC is pressed meanwhile, and
// when the list cannot be opened, after the file-error box; Missing, with nothing shown, when there
// is no list.
Result walk_master_list(Compared wanted, const std::function<Result(std::string_view)>& visit);

}  // namespace orv::correlation
