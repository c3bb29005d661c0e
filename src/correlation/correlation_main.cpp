#include "correlation/correlation_main.h"

#include <tuple>

#include "correlation/analysis_run.h"
#include "correlation/messages.h"
#include "correlation/pairs_report.h"
#include "lib/program/chain.h"
#include "lib/program/parameters.h"
#include "lib/program/programs.h"
#include "lib/screen/video.h"

namespace orv::correlation {

int correlation_main(Arguments arguments) {
  const CommandLine command_line = accept_command_line(arguments, {.help_file = kHelpFile});
  select_module_messages(ModuleMessages::Open);
  std::ignore = load_parameters(ParameterMode::Read);

  if (const std::optional<Kind> kind = kind_of_function(command_line.function_code())) {
    run_analysis(*kind);
  } else if (command_line.function_code() == kPairsReportCode) {
    run_pairs_file_report();
  }

  select_module_messages(ModuleMessages::Close);
  chain_to_program(kMenuProgram, command_line.tail());
  show_normal_cursor();
  clear_screen();
  return 0;
}

void select_module_messages(ModuleMessages wanted) {
  if (wanted == ModuleMessages::Open) return open_message_file(kHelpFile);
  close_message_file();
}

}  // namespace orv::correlation
