/*
 * Wraps the library's start-up and message file calls so that both use the same help file name.
 */
#include "closed_report/report_programs.h"

#include "closed_report/low_level.h"
#include "lib/program/programs.h"

namespace orv::closed_report {
namespace {

constexpr StartRules kStartRules{.help_file = "VEKMOD3.MSG",
                                 .only_function_code = kClosedReportCode};

}  // namespace

CommandLine start_report_program(Arguments arguments) {
  // Replaced first, so that start_up already runs with these routines in place.
  use_own_video_routines();
  return start_up(arguments, kStartRules);
}

void open_close_message_file(MessageFile wanted) {
  switch_message_file(kStartRules.help_file, wanted);
}

}  // namespace orv::closed_report
