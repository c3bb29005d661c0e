#pragma once

#include <string_view>

#include "lib/result.h"
#include "portfolio/position_file.h"

// Removes the transactions sold in one year, showing its progress inside the year dialog's window.
// ESC (Escaped) or a failure, which has been shown, ends it; what has gone by then stays gone.
namespace orv::account_manager {

// An empty code means every account of the list.
Result remove_closed_for_year(std::string_view code, portfolio::OpenAccount& open, int year);

// An account that cannot be opened is logged and skipped, which counts as Ok.
Result remove_account_year(std::string_view code, portfolio::OpenAccount& open, int year);

}  // namespace orv::account_manager
