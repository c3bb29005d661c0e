/*
 * Chooses the work by the function code: a known kind runs its analysis, the pairs report code
 * runs the report, and another code does neither. In each case the menu is then started with the
 * same command tail.
 */
#include "correlation/correlation_main.h"

#include "correlation/analysis_run.h"
#include "correlation/messages.h"
#include "correlation/pairs_report.h"
#include "lib/program/chain.h"
#include "lib/program/programs.h"
#include "lib/screen/video.h"

namespace orv::correlation {

int correlation_main(Arguments arguments) {
  const CommandLine command_line = start_up(arguments, {.help_file = kHelpFile});

  if (const std::optional<Kind> kind = kind_of_function(command_line.function_code())) {
    run_analysis(*kind);
  } else if (command_line.function_code() == kPairsReportCode) {
    run_pairs_file_report();
  }

  // Must come before the chain, because a menu that starts takes this program's place and the
  // lines below it are not reached.
  select_module_messages(MessageFile::Close);
  chain_to_program(kMenuProgram, command_line.tail());
  show_normal_cursor();
  clear_screen();
  return 0;
}

void select_module_messages(MessageFile wanted) {
  switch_message_file(kHelpFile, wanted);
}

}  // namespace orv::correlation
