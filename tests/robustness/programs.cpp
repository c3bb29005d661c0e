/*
 * Gives the trials a table that leads from a command to the function that carries it out. Five
 * entries are the main functions of whole programs. The other four are small ones defined here,
 * which reach an import, the settings, the help messages and a valuation without going through a
 * program's screens. Each of these calls start_operation with its help file before anything else,
 * and reports by its exit code.
 */
#include "robustness/programs.h"

#include <array>
#include <tuple>

#include "account_manager/program.h"
#include "closed_index/index_builder.h"
#include "closed_report/prerequisites.h"
#include "closed_report/report_main.h"
#include "closed_report/settings.h"
#include "correlation/correlation_main.h"
#include "lib/help/help.h"
#include "lib/program/programs.h"
#include "menu/menu.h"
#include "platform/machine.h"
#include "portfolio/valuation.h"
#include "quote_import/quote_import.h"

namespace orv::test {
namespace {

void start_operation(std::string_view help_file) {
  start_up(std::array<std::string_view, 2>{"T", "0"}, {.help_file = help_file});
}

int import_main(Arguments) {
  using namespace quote_import;
  start_operation("VEKMOD7.MSG");
  const Result result = run_quote_import(RunOptions::from_letters("YYY"), {10, 5, 20, 40}, "");
  return failed(result) ? 1 : 0;
}

// Prints what it finds.
int settings_main(Arguments) {
  using namespace closed_report;
  start_operation("VEKMOD3.MSG");
  std::array<std::string, 3> texts;
  // A failed read does not end the run: the texts are printed as they stand, so that a change in a
  // file can show in the output.
  std::ignore = read_write_setting_file(Setting::MarketSector, SettingAccess::Read, texts[0]);
  std::ignore = read_write_bundle_flags(SettingAccess::Read, texts[1]);
  std::ignore = read_report_selection(texts[2]);
  for (const std::string& text : texts) platform::machine().console.terminal().print_line(text);
  // The prerequisites are checked only if a report is selected, and 0 needs both.
  return any_report_selected(ReportGroup::GroupsAndSectors, texts[2]) &&
                 check_report_prerequisites(ReportSubject::Groups)
             ? 0
             : 1;
}

int messages_main(Arguments) {
  constexpr int kMostMessages = 60;
  for (const char* help_file : {"VEKMOD3.MSG", "VEKMOD6.MSG", "VEKMOD7.MSG", "VEKLIB.MSG"}) {
    // Started again for each file, because the help file is set at the start.
    start_operation(help_file);
    for (int number = 1; number <= kMostMessages; ++number) show_help_message(number);
  }
  return 0;
}

// Of the account TRADE.
int valuation_main(Arguments) {
  using namespace portfolio;
  start_operation("VEKMOD6.MSG");
  std::optional<OpenAccount> open = open_account_position_file(0, "TRADE");
  if (!open) return 1;
  // The records are gathered before any is evaluated, because evaluate_position works on the same
  // file and could disturb the walk through it.
  std::vector<PositionRecord> positions;
  for (auto record = position_first(open->file); record.found();
       record = position_next(open->file)) {
    if (record.key.is_transaction()) positions.push_back(record.position);
  }
  for (PositionRecord& position : positions) {
    // The first failure ends the valuation, and the positions after it are not tried.
    if (failed(evaluate_position(position, open->account, open->file))) return 1;
  }
  return 0;
}

}  // namespace

const Programs& programs() {
  // Built at the first call and kept, so the reference stays valid.
  static const Programs kPrograms{{kMenuProgram, menu::menu_main},
                                  {kCorrelationProgram, correlation::correlation_main},
                                  {kAccountManagerProgram, account_manager::account_manager_main},
                                  {kReportProgram, closed_report::report_main},
                                  {kIndexBuilderProgram, closed_index::index_builder_main},
                                  {kQuoteImport, import_main},
                                  {kReadSettings, settings_main},
                                  {kEveryMessage, messages_main},
                                  {kValuation, valuation_main}};
  return kPrograms;
}

}  // namespace orv::test
