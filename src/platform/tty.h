#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string_view>

// The terminal device behind the standard input and output.
namespace orv::platform::tty {

// True when both are a terminal.
bool is_present();

struct Size {
  int rows;
  int columns;
};

// Nothing on a line that doesn't know it.
std::optional<Size> size();

struct LineSettings {
  char erase_character;
  bool turns_cr_into_lf;
};

LineSettings line_settings();

// A failure is ignored: the next read finds the terminal gone.
void write(std::string_view bytes);

// The bytes that have arrived or do so within `patience`, in the buffer; nothing when the terminal
// is closed or the input is at its end.
std::optional<std::string_view> read(std::span<char> buffer, std::chrono::milliseconds patience);

// For signal handlers, which must not call curses. remember_settings() notes the line settings, and
// set_farewell() what takes the terminal back to its shell; restore() then applies both, once,
// unless forget() came first.
void remember_settings();
void set_farewell(std::span<const std::string_view> sequences);
void restore();
void forget();

}  // namespace orv::platform::tty
