#pragma once

namespace orv::account_manager {

// Asks for one account after another, and lets the user list, enter, change, delete and print its
// closed transactions. Returns after ESC at the account prompt.
void run_account_screen();

}  // namespace orv::account_manager
