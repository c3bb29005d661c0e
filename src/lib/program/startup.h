#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What all programs of the suite do at their start and their end.
namespace orv {

// Without the program's own name.
using Arguments = std::span<const std::string_view>;

// The whole of a main(): runs the program's entry, gives the terminal back, and exits with the
// entry's result.
[[noreturn]] void run_program(int argc, char** argv, int (*entry)(Arguments));

// The arguments for the program started next, with blanks between them.
using CommandTail = std::string;

struct CommandLine {
  std::string mode_word;  // Only its first letter counts.
  std::string code_text;

  // The number that the code text begins with, else 0.
  std::int16_t function_code() const;
  // True for the mode letter 'T', which asks for the menu at the end.
  bool wants_menu() const { return mode_word.starts_with('T'); }
  // Both arguments as they were received.
  CommandTail tail() const { return mode_word + ' ' + code_text; }
};

// How one program's start differs from the others'.
struct StartRules {
  std::string_view help_file;
  std::string_view mode_letters = "TX";
  bool needs_function_code = true;
  std::optional<std::int16_t> only_function_code{};
};

// Tests the arguments and takes the directory's lock. Ends the program, after one line and with
// nothing touched, when the arguments are refused (exit code 0) or another program runs in the
// directory (exit code 1).
CommandLine accept_command_line(Arguments arguments, const StartRules& rules);
// The same, and then opens the help file and reads the parameters.
CommandLine start_up(Arguments arguments, const StartRules& rules);

// Makes this the open help file, whose windows then wait for a key. A missing one is not reported.
void open_message_file(std::string_view name);
// Closes it, drops the keys typed ahead and parks the normal cursor below the screen.
void close_message_file();

enum class MessageFile { Close = 0, Open = 1 };

// Opens the named file as open_message_file does, or closes the open one as close_message_file
// does. The programs' own two-way switches are this with their file's name.
void switch_message_file(std::string_view name, MessageFile wanted);

}  // namespace orv
