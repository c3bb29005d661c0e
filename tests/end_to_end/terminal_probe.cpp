// Shows a window and names each key that it reads. Some letters are commands as well.

#include <csignal>
#include <string>
#include <tuple>

#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "platform/machine.h"
#include "platform/signals.h"

namespace orv {
namespace {

constexpr ColourPair kYellowOnBlue{14, 1};
constexpr ColourPair kRedOnCyan{4, 3};

// Blanks the 26 cells first, so that a shorter text leaves nothing of a longer one behind.
void say(std::string_view text) {
  write_cells_at({4, 12}, 26, ' ', kYellowOnBlue);
  write_text_at({4, 12}, kYellowOnBlue, text);
}

std::string name_of(Key key) {
  return (is_extended(key) ? "extended " : "character ") + std::to_string(key_code(key));
}

void record(const std::string& line) {
  std::ignore = platform::File::open("RECORD.TXT", platform::OpenMode::Append)
                    .append(bytes_of(line + "\r\n"));
}

// The scopes are nested to show that the end of the inner one does not yet let an interruption
// through: \"whole\" is recorded while the outer one still holds, \"went on\" only after both have
// ended.
void wait_uninterrupted() {
  {
    const platform::Uninterrupted outer;
    {
      const platform::Uninterrupted inner;
      say("uninterrupted");
      record(name_of(read_key()));
      flush_keyboard();
    }
    record("whole");
  }
  record("went on");
}

void work_until_escape() {
  for (long line = 0; !esc_pressed(); ++line) say("working " + std::to_string(line));
  say("stopped");
}

void obey(char command) {
  switch (command) {
    case 'b': beep(); break;
    case 'f': flush_keyboard(); break;
    case 'i': set_cursor_shape(Cursor::Shown, 0, 7); break;
    case 'n': show_normal_cursor(); break;
    case 'o': set_cursor({kScreenRows, 0}); break;
    // There is no break because exit_program is not expected to return; if it did, control would
    // run on into the next case.
    case 'q': platform::exit_program(0);
    case 's': std::raise(SIGTSTP); break;
    case 'u': wait_uninterrupted(); break;
    case 'w': work_until_escape(); break;
    case 'x': std::ignore = platform::start_program("NEXT.EXE", ""); break;
  }
}

[[noreturn]] void run() {
  open_window({2, 10, 6, 40}, {BoxStyle::Double, kYellowOnBlue, 15}, " PROBE ");
  // Sent to a terminal as they are, the first bytes would clear the screen and ring the bell. Here
  // they are written as the text of cells.
  write_text_at({8, 0}, kRedOnCyan.blinking(), "\x1B[2J\a\x9B\x82");
  write_text_at({kPromptRow, kScreenColumns - 6}, kRedOnCyan, "corner");
  for (;;) {
    const Key key = read_key();
    say(name_of(key));
    obey(character_of(key));
  }
}

}  // namespace
}  // namespace orv

int main(int argc, char** argv) {
  // run never returns, so the line below is reached only when there is an argument to print.
  if (argc == 1) orv::run();
  orv::platform::machine().console.terminal().print_line(argv[1]);
}
