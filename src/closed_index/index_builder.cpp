/*
 * Indexes the closed-position tables as a program of its own, run between two starts of the report
 * program. The build works inside one database session, opened with fixed sizes and sort memory.
 * If it succeeds, the report program is chained to with the same command tail; otherwise the
 * report is discarded.
 */
#include "closed_index/index_builder.h"

#include "closed_report/report_programs.h"
#include "closed_report/tables.h"
#include "lib/program/chain.h"
#include "lib/program/programs.h"

namespace orv::closed_index {
namespace {

constexpr dbase::ExpectedSizes kSizes{
    .tables = 1, .indexes = 1, .index_blocks = 20, .expression_bytes = 1000};
constexpr std::size_t kSortMemory = 65536;
constexpr std::size_t kSortMemoryStep = 4096;

Result build_indexes() {
  dbase::Workspace db = dbase::dbf_init(kSizes);
  dbase::dbf_buffer_memory(kSortMemory, kSortMemoryStep, kSortMemoryStep);
  const Result built = closed_report::build_closed_position_indexes(db);
  // The shutdown runs even when the build failed, so a failure of either counts.
  return first_failure(built, db.dbf_shutdown());
}

}  // namespace

int index_builder_main(Arguments arguments) {
  const CommandLine command_line = closed_report::start_report_program(arguments);

  const Result result = build_indexes();
  closed_report::open_close_message_file(MessageFile::Close);

  if (failed(result)) {
    closed_report::discard_report();
  } else {
    chain_to_program(kReportProgram, command_line.tail());
  }
  chain_to_menu_if_wanted(command_line);
  return 0;
}

}  // namespace orv::closed_index
