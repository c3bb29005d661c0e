#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/code_page.h"
#include "platform/host_keyboard.h"
#include "platform/signals.h"
#include "platform/terminal.h"
#include "platform/tty.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

// Curses draws the screen and knows the terminal's description. The keys are read past it, because
// it hands on any escape sequence that the description lacks as ESC and letters.
namespace orv::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// For this long after finding no key, poll_key doesn't ask the host again.
constexpr std::chrono::milliseconds kPollPause{2};
// A program that takes this many ESCs without finishing what is Uninterrupted never will.
constexpr int kMostPartingEscapes = 100;

constexpr std::pair<const char*, Key> kKeyCapabilities[] = {
    {"kf1", Key::F1},         {"khome", Key::Home},       {"kend", Key::End},
    {"kcuu1", Key::Up},       {"kcud1", Key::Down},       {"kcub1", Key::Left},
    {"kcuf1", Key::Right},    {"kpp", Key::PageUp},       {"knp", Key::PageDown},
    {"kich1", Key::Insert},   {"kdch1", Key::Delete},     {"kHOM5", Key::CtrlHome},
    {"kEND5", Key::CtrlEnd},  {"kPRV5", Key::CtrlPageUp}, {"kNXT5", Key::CtrlPageDown},
    {"kLFT5", Key::CtrlLeft}, {"kRIT5", Key::CtrlRight},
};

// In the PC's order.
constexpr std::array<short, 8> kColours{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                        COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int kDarkColours = kColours.size();
constexpr int kAllColours = 2 * kDarkColours;

// Empty when the terminal lacks it.
std::string_view capability(const char* name) {
  const char* value = ::tigetstr(name);
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? "" : value;
}

KeyboardDescription describe_keyboard(char erase_character) {
  KeyboardDescription keyboard{erase_character, capability("kbs"), {}};
  for (const auto& [name, key] : kKeyCapabilities) {
    keyboard.sequences.push_back({capability(name), key});
  }
  return keyboard;
}

// What each attribute byte looks like on this terminal.
class Palette {
 public:
  Palette() {
    const bool coloured =
        ::has_colors() && ::start_color() == OK && COLOR_PAIRS >= kDarkColours * kDarkColours;
    // A terminal with more than 256 colours reads the numbers from 8 on as shades of blue.
    const bool has_bright =
        COLORS >= kAllColours && COLORS <= 256 && COLOR_PAIRS >= kAllColours * kDarkColours;
    for (int attribute = 0; attribute < std::ssize(looks_); ++attribute) {
      const int foreground = attribute % kAllColours;
      const int background = attribute / kAllColours % kDarkColours;
      const int dark_foreground = foreground % kDarkColours;
      Look& look = looks_[attribute];
      if (coloured) look.pair = make_pair(has_bright ? foreground : dark_foreground, background);
      if (!coloured && background > dark_foreground) look.effects |= A_REVERSE;
      if (!has_bright && foreground >= kDarkColours) look.effects |= A_BOLD;
      if ((attribute & Cell::kBlinkBit) != 0) look.effects |= A_BLINK;
    }
  }

  cchar_t render(Cell cell) const {
    const wchar_t text[] = {static_cast<wchar_t>(to_unicode(cell.character)), L'\0'};
    const Look look = looks_[cell.attribute];
    cchar_t rendered{};
    ::setcchar(&rendered, text, look.effects, look.pair, nullptr);
    return rendered;
  }

 private:
  struct Look {
    attr_t effects = A_NORMAL;
    short pair = 0;
  };

  // Grey on black gets pair 0, which curses has fixed so; 64 pairs are then just enough.
  static short make_pair(int foreground, int background) {
    const auto pair =
        static_cast<short>((foreground ^ Cell::kGreyOnBlack) * kDarkColours + background);
    const int brightness = foreground >= kDarkColours ? kDarkColours : 0;
    if (pair != 0) {
      ::init_pair(pair, static_cast<short>(kColours[foreground % kDarkColours] + brightness),
                  kColours[background]);
    }
    return pair;
  }

  std::array<Look, 256> looks_{};
};

// As the capability Ss numbers them.
enum class CursorStyle { UsersOwn = 0, Block = 1, Underline = 3 };

// Empty when the terminal has no cursor styles. Valid until the next call.
std::string_view sequence_for(CursorStyle style) {
  const std::string_view pattern = capability("Ss");
  const char* sequence =
      pattern.empty() ? nullptr : ::tiparm(pattern.data(), static_cast<int>(style));
  return sequence == nullptr ? "" : sequence;
}

CursorStyle style_of(CursorShape shape) {
  constexpr int kHalfCell = 4;
  return shape.end_line - shape.start_line >= kHalfCell ? CursorStyle::Block
                                                        : CursorStyle::Underline;
}

// The arguments of curs_set.
constexpr int kCursorInvisible = 0;
constexpr int kCursorNormal = 1;
constexpr int kCursorVeryVisible = 2;

class CursesTerminal final : public Terminal {
 public:
  ~CursesTerminal() override { release(); }

  void show(const Screen& screen) override {
    const bool changed = screen != shown_;
    shown_ = screen;
    if (make_ready() && changed) draw();
  }

  std::optional<Key> poll_key() override {
    const SteadyClock::time_point now = SteadyClock::now();
    if (now < next_poll_ || !make_ready()) return std::nullopt;
    const std::optional<Key> key = take_key();
    if (!key) next_poll_ = now + kPollPause;
    return key;
  }

  Key wait_for_key() override {
    next_poll_ = {};
    while (make_ready()) {
      if (const std::optional<Key> key = take_key()) return *key;
      keyboard_->sleep();
    }
    if (++parting_escapes_ > kMostPartingEscapes) end_now();
    return Key::Escape;
  }

  void ring_bell() override {
    if (tty::is_present()) tty::write("\a");
  }

  void release() override {
    if (!std::exchange(taken_, false)) return;
    set_cursor_style(CursorStyle::UsersOwn);
    ::endwin();
    tty::forget();
  }

  void print_line(std::string_view line) override {
    release();
    tty::write(line);
    tty::write("\n");
  }

 private:
  // Takes the terminal if need be and catches up with what has happened to it. False when the
  // program is about to end.
  bool make_ready() {
    if (ending_is_due()) return false;
    const TerminalEvent event = take_terminal_event();
    if (event == TerminalEvent::Resumed) release();
    if (taken_ && event == TerminalEvent::None) return true;
    if (!taken_ && !take()) {
      std::fputs("This program needs a text terminal of 80x25, named in TERM.\n", stderr);
      request_ending();
      return false;
    }
    fit_window();
    draw();
    return true;
  }

  bool take() {
    if (!tty::is_present()) return false;
    const tty::LineSettings found = tty::line_settings();
    tty::remember_settings();
    if (!keyboard_ && !start_curses(found)) return false;
    ::reset_prog_mode();
    if (found.turns_cr_into_lf) keyboard_->recover_typed_ahead();
    taken_ = true;
    return true;
  }

  bool start_curses(tty::LineSettings found) {
    // Whatever the user's locale, the screen is shown in UTF-8; numbers keep the C conventions.
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "");
    if (::newterm(nullptr, stdout, stdin) == nullptr || capability("cup").empty()) return false;
    tty::set_farewell(std::array{capability("sgr0"), capability("op"), capability("cnorm"),
                                 sequence_for(CursorStyle::UsersOwn), capability("rmkx"),
                                 capability("rmcup")});
    ::raw();
    ::noecho();
    ::nonl();
    ::keypad(stdscr, true);
    ::typeahead(-1);
    ::def_prog_mode();
    palette_.emplace();
    keyboard_.emplace(describe_keyboard(found.erase_character));
    return true;
  }

  void fit_window() {
    // What is still unread was typed at the request for a larger window.
    if (too_small_) take_key();
    const tty::Size size = tty::size().value_or(tty::Size{kScreenRows, kScreenColumns});
    too_small_ = size.rows < kScreenRows || size.columns < kScreenColumns;
    ::resize_term(size.rows, size.columns);
    ::wclear(stdscr);
  }

  // A user who cannot see the screen must not act on it, but needs a way out.
  std::optional<Key> take_key() {
    while (const std::optional<Key> key = keyboard_->take_key()) {
      if (!too_small_) return key;
      if (key == Key::CtrlC) request_ending();
    }
    return std::nullopt;
  }

  void draw() {
    if (too_small_) {
      ::mvwaddnstr(stdscr, 0, 0, "Please enlarge this window to 80x25 (Ctrl-C quits).", COLS);
      ::curs_set(kCursorInvisible);
    } else {
      draw_cells();
      place_cursor();
    }
    ::wrefresh(stdscr);
  }

  void draw_cells() {
    std::array<cchar_t, kScreenColumns> rendered;
    for (int row = 0; row < kScreenRows; ++row) {
      std::ranges::transform(shown_.run({row, 0}, kScreenColumns), rendered.begin(),
                             [&](Cell cell) { return palette_->render(cell); });
      ::mvwadd_wchnstr(stdscr, row, 0, rendered.data(), kScreenColumns);
    }
  }

  void place_cursor() {
    if (shown_.cursor_shape.hidden || !kWholeScreen.contains(shown_.cursor)) {
      ::curs_set(kCursorInvisible);
      return;
    }
    const CursorStyle style = style_of(shown_.cursor_shape);
    set_cursor_style(style);
    const bool stands_in_for_block = style == CursorStyle::Block && capability("Ss").empty();
    if (!stands_in_for_block || ::curs_set(kCursorVeryVisible) == ERR) ::curs_set(kCursorNormal);
    ::wmove(stdscr, shown_.cursor.row, shown_.cursor.column);
  }

  void set_cursor_style(CursorStyle style) {
    if (std::exchange(cursor_style_, style) != style) tty::write(sequence_for(style));
  }

  // Both are there once curses has been started.
  std::optional<Palette> palette_;
  std::optional<HostKeyboard> keyboard_;

  Screen shown_;
  CursorStyle cursor_style_ = CursorStyle::UsersOwn;
  bool taken_ = false;
  bool too_small_ = false;
  SteadyClock::time_point next_poll_;
  int parting_escapes_ = 0;
};

}  // namespace

std::unique_ptr<Terminal> make_host_terminal() {
  handle_signals();
  return std::make_unique<CursesTerminal>();
}

}  // namespace orv::platform
