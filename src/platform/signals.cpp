#include "platform/signals.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/tty.h"

namespace orv::platform {
namespace {

constexpr std::array kEndingSignals{SIGHUP, SIGINT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU};
constexpr std::array kCrashSignals{SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr std::array kFailedWriteSignals{SIGPIPE, SIGXFSZ};

// What SignalState::ending holds when it is not the number of a signal.
constexpr int kNoEnding = 0;
constexpr int kEndingRequested = -1;

// Shared with the handlers, which can reach nothing but static storage.
struct SignalState {
  bool handled = false;
  std::atomic<int> uninterrupted_depth = 0;
  std::atomic<int> ending = kNoEnding;
  std::atomic<TerminalEvent> event = TerminalEvent::None;
  std::array<struct sigaction, NSIG> earlier_actions{};
  std::array<char, 64 * 1024> spare_stack{};  // For the crash that an overflowing stack causes.
};

constinit SignalState state;

// Has the signal do what it did before it was handled here. Returns if the program survives that.
void pass_on(int signal) {
  struct sigaction ours {};
  ::sigaction(signal, &state.earlier_actions[signal], &ours);
  sigset_t just_this;
  ::sigemptyset(&just_this);
  ::sigaddset(&just_this, signal);
  ::sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
  ::raise(signal);
  ::sigaction(signal, &ours, nullptr);
}

void end_when_whole(int ending) {
  if (!ending_is_due()) state.ending = ending;
  if (state.uninterrupted_depth == 0) end_now();
}

void on_ending(int signal, siginfo_t*, void*) {
  end_when_whole(signal);
}

void on_crash(int signal, siginfo_t* cause, void*) {
  tty::restore();
  ::sigaction(signal, &state.earlier_actions[signal], nullptr);
  // A fault happens again on return, which leaves its true place to the core file.
  const bool is_fault = signal != SIGQUIT && cause->si_code > 0;
  if (!is_fault) ::raise(signal);
}

void on_suspend(int signal, siginfo_t*, void*) {
  const int interrupted_errno = errno;
  tty::restore();
  pass_on(signal);
  state.event = TerminalEvent::Resumed;
  errno = interrupted_errno;
}

void on_continue(int, siginfo_t*, void*) {
  state.event = TerminalEvent::Resumed;
}

void on_resize(int, siginfo_t*, void*) {
  if (state.event == TerminalEvent::None) state.event = TerminalEvent::Resized;
}

// Unlike an ignored signal, a handled one is back to normal in the next program.
void do_nothing(int, siginfo_t*, void*) {}

void handle(int signal, void (*handler)(int, siginfo_t*, void*)) {
  struct sigaction& earlier = state.earlier_actions[signal];
  ::sigaction(signal, nullptr, &earlier);
  if (earlier.sa_handler == SIG_IGN) return;

  struct sigaction action {};
  action.sa_sigaction = handler;
  action.sa_flags = SA_SIGINFO | SA_RESTART | SA_ONSTACK;
  ::sigfillset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

void provide_spare_stack() {
  stack_t stack{};
  ::sigaltstack(nullptr, &stack);
  if ((stack.ss_flags & SS_DISABLE) == 0) return;
  stack = {.ss_sp = state.spare_stack.data(), .ss_flags = 0, .ss_size = state.spare_stack.size()};
  ::sigaltstack(&stack, nullptr);
}

}  // namespace

Uninterrupted::Uninterrupted() {
  ++state.uninterrupted_depth;
}

Uninterrupted::~Uninterrupted() {
  if (--state.uninterrupted_depth == 0 && ending_is_due()) end_now();
}

void handle_signals() {
  if (std::exchange(state.handled, true)) return;
  provide_spare_stack();
  for (const int signal : kEndingSignals) handle(signal, on_ending);
  for (const int signal : kCrashSignals) handle(signal, on_crash);
  for (const int signal : kFailedWriteSignals) handle(signal, do_nothing);
  handle(SIGTSTP, on_suspend);
  handle(SIGCONT, on_continue);
  handle(SIGWINCH, on_resize);
}

void request_ending() {
  end_when_whole(kEndingRequested);
}

bool ending_is_due() {
  return state.ending != kNoEnding;
}

void end_now() {
  tty::restore();
  if (const int signal = state.ending; signal > 0) pass_on(signal);
  std::_Exit(EXIT_FAILURE);
}

TerminalEvent take_terminal_event() {
  if (state.event == TerminalEvent::None) return TerminalEvent::None;
  return state.event.exchange(TerminalEvent::None);
}

void sleep_until_input_or_event() {
  // Signals are held back from the test until the sleep has begun, so that none is slept through.
  sigset_t all;
  sigset_t usual;
  ::sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, &usual);
  if (state.event == TerminalEvent::None && !ending_is_due()) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    ::ppoll(&input, 1, nullptr, &usual);
  }
  ::sigprocmask(SIG_SETMASK, &usual, nullptr);
}

}  // namespace orv::platform
