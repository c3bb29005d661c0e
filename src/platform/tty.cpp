/*
 * Reads, writes and measures the terminal with plain system calls, and keeps in static storage
 * what is needed to put it back. remember_settings() arms the restoration; restore() and forget()
 * disarm it. A restoration asked for twice, perhaps by a signal handler in the middle of another,
 * is thus done once.
 */
#include "platform/tty.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace orv::platform::tty {
namespace {

// What restore() needs. A signal handler can reach nothing but static storage.
struct WayBack {
  std::atomic<bool> armed = false;
  termios settings{};
  std::array<char, 256> farewell{};
  std::atomic<std::size_t> farewell_length = 0;
};

constinit WayBack way_back;

bool becomes_ready(int descriptor, short event, std::chrono::milliseconds patience) {
  pollfd request{descriptor, event, 0};
  int ready = 0;
  do {
    // A signal restarts the wait with its full patience. A hang-up also counts as ready, and the
    // read that follows then finds out about it.
    ready = ::poll(&request, 1, static_cast<int>(patience.count()));
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

// Changing the terminal's settings from a background job would normally stop that job with
// SIGTTOU. Without a known foreground group the answer is false.
bool belongs_to_another_job() {
  const pid_t foreground = ::tcgetpgrp(STDIN_FILENO);
  return foreground > 0 && foreground != ::getpgrp();
}

}  // namespace

bool is_present() {
  return ::isatty(STDIN_FILENO) != 0 && ::isatty(STDOUT_FILENO) != 0;
}

std::optional<Size> size() {
  winsize window{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0) return std::nullopt;
  // A terminal may report zeros when its size was never set.
  if (window.ws_row == 0 || window.ws_col == 0) return std::nullopt;
  return Size{window.ws_row, window.ws_col};
}

LineSettings line_settings() {
  // Zeroed, so that a failed query gives a null erase character and no CR translation.
  termios settings{};
  ::tcgetattr(STDIN_FILENO, &settings);
  return {static_cast<char>(settings.c_cc[VERASE]), (settings.c_iflag & ICRNL) != 0};
}

void write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (count > 0) {
      // The device may take just a part; the loop goes on with the rest.
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      return;
    }
  }
}

std::optional<std::string_view> read(std::span<char> buffer, std::chrono::milliseconds patience) {
  // An empty result means nothing has come yet, unlike nullopt, which means the input is gone.
  if (!becomes_ready(STDIN_FILENO, POLLIN, patience)) return "";
  const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
  if (count > 0) return std::string_view{buffer.data(), static_cast<std::size_t>(count)};
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return "";
  return std::nullopt;
}

void remember_settings() {
  way_back.armed = ::tcgetattr(STDIN_FILENO, &way_back.settings) == 0;
}

void set_farewell(std::span<const std::string_view> sequences) {
  std::size_t length = 0;
  for (const std::string_view sequence : sequences) {
    // Appends the sequences back to back, cutting off what exceeds the 256 bytes.
    length += sequence.copy(way_back.farewell.data() + length, way_back.farewell.size() - length);
  }
  way_back.farewell_length = length;
}

void restore() {
  // The exchange comes first, so even a call from a background job uses up the restoration.
  if (!way_back.armed.exchange(false) || belongs_to_another_job()) return;
  // A terminal that has stopped reading must not keep the program from ending.
  if (becomes_ready(STDOUT_FILENO, POLLOUT, std::chrono::seconds{1})) {
    write({way_back.farewell.data(), way_back.farewell_length});
  }
  ::tcsetattr(STDIN_FILENO, TCSANOW, &way_back.settings);
}

void forget() {
  way_back.armed = false;
}

}  // namespace orv::platform::tty
