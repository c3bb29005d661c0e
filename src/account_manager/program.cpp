/*
 * Starts up from the command line, runs the account screen if its function code was given, and
 * chains to the menu with the same code text.
 */
#include "account_manager/program.h"

#include "account_manager/account_screen.h"
#include "lib/help/help.h"
#include "lib/program/chain.h"
#include "lib/program/programs.h"

namespace orv::account_manager {
namespace {

constexpr StartRules kStartRules{
    .help_file = "VEKMOD6.MSG", .mode_letters = "T", .needs_function_code = false};

}  // namespace

int account_manager_main(Arguments arguments) {
  const CommandLine command_line = start_up(arguments, kStartRules);
  if (command_line.function_code() == kAccountScreenCode) run_account_screen();
  // Comes before the chain, which returns only on failure.
  show_help_message(kCloseHelpFile);
  chain_to_program(kMenuProgram, "T " + command_line.code_text + " 0");
  return 0;
}

}  // namespace orv::account_manager
