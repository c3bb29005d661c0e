#include "menu/menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "correlation/kinds.h"
#include "lib/files/file_access.h"
#include "lib/program/chain.h"
#include "lib/program/parameters.h"
#include "lib/program/programs.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"

namespace orv::menu {
namespace {

constexpr std::string_view kFirstStart[] = {"T"};
constexpr StartRules kStartRules{.help_file = "VEKLIB.MSG", .needs_function_code = false};

// The exit codes.
constexpr int kLeftByEscape = 0;
constexpr int kNoParametersFile = 1;

constexpr int kFirstRow = 3;
constexpr int kHeadingColumn = 16;
constexpr int kNameColumn = 33;
constexpr std::size_t kNameWidth = 32;

struct Entry {
  std::string_view heading;  // Of the entries from here on; empty for most.
  std::string_view name;
  std::string_view program;
  int function_code;
};

std::vector<Entry> all_entries() {
  std::vector<Entry> entries;
  for (const correlation::KindFacts& kind : correlation::kKinds) {
    entries.push_back(
        {entries.empty() ? "Kinsight" : "", kind.name, kCorrelationProgram, kind.function_code});
  }
  entries.insert(
      entries.end(),
      {{"", "Pairs File Report", kCorrelationProgram, correlation::kPairsReportCode},
       {"Closed Positions", "Account Manager", kAccountManagerProgram, kAccountScreenCode},
       {"", "Closed Positions Report", kReportProgram, kClosedReportCode}});
  return entries;
}

void draw_menu(std::span<const Entry> entries, int selected) {
  draw_main_frame(kSuiteTitle);
  hide_cursor();
  int row = kFirstRow;
  for (const Entry& entry : entries) {
    if (!entry.heading.empty() && row != kFirstRow) ++row;
    write_text_at({row, kHeadingColumn}, colours().normal, entry.heading);
    write_text_at({row++, kNameColumn},
                  &entry == &entries[selected] ? colours().highlight : colours().data,
                  fit_left(' ' + std::string{entry.name}, kNameWidth));
  }
  show_prompt("Press Up/Down Arrow to choose, Enter to start or ESCape to exit.");
}

void start(const Entry& entry) {
  close_message_file();
  chain_to_program(entry.program, "T " + std::to_string(entry.function_code));
}

}  // namespace

int menu_main(Arguments arguments) {
  const CommandLine command_line =
      start_up(arguments.empty() ? kFirstStart : arguments, kStartRules);
  // Without the parameters every colour is black.
  if (!file_exists(kParametersFile)) return kNoParametersFile;

  const std::vector<Entry> entries = all_entries();
  const int count = static_cast<int>(entries.size());
  const auto last_started =
      std::ranges::find(entries, command_line.function_code(), &Entry::function_code);
  int selected =
      last_started == entries.end() ? 0 : static_cast<int>(last_started - entries.begin());
  for (;;) {
    draw_menu(entries, selected);
    switch (read_key()) {
      case Key::Up: selected = floor_mod(selected - 1, count); break;
      case Key::Down: selected = floor_mod(selected + 1, count); break;
      case Key::Enter: start(entries[selected]); break;
      case Key::Escape: return kLeftByEscape;
      default: break;
    }
  }
}

}  // namespace orv::menu
