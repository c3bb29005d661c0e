#pragma once

#include "lib/program/startup.h"

// ORVCLSMG.EXE, the closed-position account manager.
namespace orv::account_manager {

// Runs the account screen when the function code asks for it, then starts the menu. Returns, with
// 0, only when that start fails.
int account_manager_main(Arguments arguments);

}  // namespace orv::account_manager
