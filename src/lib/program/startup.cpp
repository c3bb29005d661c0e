/*
 * Brings a program from its raw arguments to the point where its own work can begin.
 * accept_command_line checks the arguments and then takes the directory lock, and a failure of
 * either ends the program with a line of text. start_up goes on to open the message file and read
 * the parameters.
 */
#include "lib/program/startup.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "lib/help/help.h"
#include "lib/program/library_state.h"
#include "platform/machine.h"

namespace orv {
namespace {

struct Refusal {
  std::string_view line;
  int exit_code;
};

constexpr Refusal kWrongArguments{"Please type CORV <CR> to Start VEK Orvandis", 0};
constexpr Refusal kDirectoryInUse{"Another VEK Orvandis program is running in this directory.", 1};

[[noreturn]] void refuse(Refusal refusal) {
  platform::machine().console.terminal().print_line(refusal.line);
  platform::exit_program(refusal.exit_code);
}

std::optional<CommandLine> read_command_line(Arguments arguments, const StartRules& rules) {
  const bool has_code = arguments.size() >= 2;
  if (arguments.empty() || (rules.needs_function_code && !has_code)) return std::nullopt;
  // An empty first argument is refused as well, since find_first_of then gives npos.
  if (arguments[0].find_first_of(rules.mode_letters) != 0) return std::nullopt;

  CommandLine command_line{std::string{arguments[0]}, std::string{has_code ? arguments[1] : ""}};
  // Left unset, only_function_code lets any code pass.
  if (rules.only_function_code && command_line.function_code() != rules.only_function_code) {
    return std::nullopt;
  }
  return command_line;
}

}  // namespace

void run_program(int argc, char** argv, int (*entry)(Arguments)) {
  // Leaves out the program's name; with an argc of 0 the range is empty instead of starting past
  // its end.
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  platform::exit_program(entry(arguments));
}

std::int16_t CommandLine::function_code() const {
  return static_cast<std::int16_t>(leading_integer(code_text));
}

CommandLine accept_command_line(Arguments arguments, const StartRules& rules) {
  const std::optional<CommandLine> command_line = read_command_line(arguments, rules);
  if (!command_line) refuse(kWrongArguments);
  // Tried only after the arguments have passed, so a mistyped start never takes the lock.
  if (!platform::machine().directory_lock.acquire()) refuse(kDirectoryInUse);
  return *command_line;
}

CommandLine start_up(Arguments arguments, const StartRules& rules) {
  const CommandLine command_line = accept_command_line(arguments, rules);
  open_message_file(rules.help_file);
  // When the file can't be opened, the error box has already been shown, and the program goes on
  // with the settings in memory.
  std::ignore = load_parameters(ParameterMode::Read);
  return command_line;
}

void open_message_file(std::string_view name) {
  library_state().unattended = false;
  std::ignore = select_help_file(name);
}

void close_message_file() {
  show_help_message(kCloseHelpFile);
  flush_keyboard();
  set_cursor({kScreenRows, 0});
  show_normal_cursor();
}

void switch_message_file(std::string_view name, MessageFile wanted) {
  if (wanted == MessageFile::Open) {
    open_message_file(name);
  } else {
    close_message_file();
  }
}

}  // namespace orv
