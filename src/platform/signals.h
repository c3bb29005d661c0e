#pragma once

namespace orv::platform {

// While one of these lives, hang-up, termination and the loss of the terminal wait: a change that
// takes several writes is never cut off half-way. The program ends when the outermost one dies;
// until then every wait for a key gives ESC at once. They nest, and cost no system call.
class Uninterrupted {
 public:
  Uninterrupted();
  Uninterrupted(const Uninterrupted&) = delete;
  Uninterrupted& operator=(const Uninterrupted&) = delete;
  ~Uninterrupted();
};

// The rest is for the host terminal.

// From now on a signal that ends or suspends the program restores the terminal first, and a broken
// pipe or a file size limit is a failed write. A signal that was being ignored stays so.
void handle_signals();

// Ends the program with exit code 1, as soon as nothing is Uninterrupted.
void request_ending();
// True when only an Uninterrupted keeps the program going.
bool ending_is_due();
// Ends the program as was requested, whatever is Uninterrupted.
[[noreturn]] void end_now();

// In rising order of what it takes to recover.
enum class TerminalEvent { None, Resized, Resumed };

// The weightiest event since the last call.
TerminalEvent take_terminal_event();
// Returns when there is input to read, an event to take or an ending due.
void sleep_until_input_or_event();

}  // namespace orv::platform
