/*
 * Runs the report program from start to exit: it opens the tables and shows them, or builds them
 * when they are missing, then shuts the database down and passes control to the next program. The
 * database must be shut down before the chain, because the next program opens the same files.
 */
#include "closed_report/report_main.h"

#include "closed_report/build.h"
#include "closed_report/low_level.h"
#include "closed_report/prerequisites.h"
#include "closed_report/report_programs.h"
#include "closed_report/viewer.h"
#include "lib/program/chain.h"
#include "lib/program/library_state.h"
#include "lib/program/programs.h"

namespace orv::closed_report {
namespace {

constexpr dbase::ExpectedSizes kSizes{
    .tables = 2, .indexes = 1, .index_blocks = 12, .expression_bytes = 3000};

// True when the tables have been built.
bool view_or_build(ReportTables& tables) {
  switch (open_closed_position_tables(tables)) {
    case Result::Ok: return run_closed_positions_viewer(tables);
    case Result::Missing:
      // Nothing is built when the prerequisites fail, and the false result leads to the menu.
      return check_report_prerequisites(ReportSubject::Accounts) &&
             !failed(build_closed_positions_report(tables));
    // Tables that exist but can't be opened are given up, so the next start finds the report
    // Missing and can build it.
    default: discard_report(); return false;
  }
}

}  // namespace

int report_main(Arguments arguments) {
  library_state().routines.read_waiting_key = read_bios_key;
  const CommandLine command_line = start_report_program(arguments);

  ReportTables tables{dbase::dbf_init(kSizes)};
  const bool built = view_or_build(tables);
  open_close_message_file(MessageFile::Close);
  const Result shut_down = tables.db.dbf_shutdown();

  // A failed shutdown may leave the tables incomplete on disk, so they are not handed on for
  // indexing.
  if (built && !failed(shut_down)) chain_to_program(kIndexBuilderProgram, command_line.tail());
  chain_to_menu_if_wanted(command_line);
  return 0;
}

}  // namespace orv::closed_report
