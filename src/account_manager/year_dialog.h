#pragma once

#include <span>

#include "lib/form/form_field.h"
#include "portfolio/position_file.h"

namespace orv::account_manager {

// Asks for a closing year and an account, or all accounts, and after two answers of yes removes
// that year's transactions. True when the removal ran, however far it got.
bool delete_year_dialog(portfolio::OpenAccount& open);

// The fields of its questions, in the order in which they are asked.
std::span<const FormField> year_dialog_fields();

}  // namespace orv::account_manager
