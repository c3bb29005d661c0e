#pragma once

#include "portfolio/position_file.h"

namespace orv::account_manager {

// Asks for a closing year and an account, or all accounts, and after two answers of yes removes
// that year's transactions. True when the removal ran, however far it got.
bool delete_year_dialog(portfolio::OpenAccount& open);

}  // namespace orv::account_manager
