/*
 * Runs a program under a private tmux server and steers it with shell commands. The program and
 * the runner script report their state in window titles, which read_title finds in a copy of the
 * terminal output and keeps in latest_wait_ and exit_code_. Apart from press_now, a key goes out
 * only when latest_wait_ is above answered_wait_; sending it makes them equal, which holds the
 * next key back until a new announcement. The waits share wait_until, which throws TmuxFailure
 * when its time is up.
 */
#include "support/tmux_session.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace orv::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 90s;
// Must be at least 2 ms, or the whole-number growth in wait_until would leave it at 1 for good.
constexpr auto kPause = 3ms;

// The runner's printf writes the same start and end, so a change here must be made there too.
constexpr std::string_view kTitleStart = "\33]2;";
constexpr std::string_view kTitleEnd = "\33\\";

// Without a status line the program gets all the rows that were asked for.
constexpr std::string_view kConfiguration = R"(
set -g status off
set -g default-shell /bin/sh
set -g default-terminal tmux-256color
)";

// Runs in the terminal, with the session's files, the test's process and the directory as its
// arguments. The terminal outlasts the program, but not a test that crashes.
constexpr std::string_view kRunner = R"(
(while kill -0 "$2"; do sleep 1; done; tmux -S "$1/socket" kill-server) >/dev/null 2>&1 &
stty -g >"$1/settings"
cd "$3" && ORV_ANNOUNCE_WAITS=1 sh "$1/command" "$1/pid"
printf '\033]2;ended %d\033\\' $?
wait
)";

// What the command writes, errors included.
std::string output_of(const std::string& command) {
  std::string output;
  // The redirections apply to the last command of a list, so callers pass a single one.
  if (std::FILE* pipe = ::popen((command + " 2>&1 </dev/null").c_str(), "r")) {
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    ::pclose(pipe);
  }
  return output;
}

bool is_running(const std::string& process_id) {
  std::string status;
  std::getline(std::ifstream{"/proc/" + process_id + "/stat"}, status);
  // An empty status means that the process is gone. State Z follows the name in parentheses and
  // marks a process that has ended but hasn't been collected by its parent.
  return !status.empty() && status.find(") Z ") == status.npos;
}

std::string size_options(int columns, int rows) {
  return " -x " + std::to_string(columns) + " -y " + std::to_string(rows);
}

}  // namespace

std::string shell_quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char character : text) {
    // A quote can't stand inside single quotes, so it closes them, adds an escaped quote and opens
    // them again: it's becomes 'it'\''s'.
    quoted += character == '\'' ? std::string{"'\\''"} : std::string{character};
  }
  return quoted + '\'';
}

TmuxSession::TmuxSession(const std::filesystem::path& directory, std::string_view command,
                         int columns, int rows) {
  files_.write("configuration", kConfiguration);
  files_.write("runner", kRunner);
  // The shell notes its own process id and then becomes the program through exec, so the id serves
  // for signals to the program. env accepts settings before the program's name.
  files_.write("command", "echo $$ >\"$1\"\nexec env " + std::string{command} + '\n');

  const std::string own = shell_quoted(files_.path().native());
  // tmux is silent on success, so any output counts as a failure. The escaped semicolon reaches
  // tmux, which then starts the output copy in the same call as the session.
  const std::string complaint =
      tmux("-f " + own + "/configuration new-session -d" + size_options(columns, rows) + " sh " +
           own + "/runner " + own + ' ' + std::to_string(::getpid()) + ' ' +
           shell_quoted(std::filesystem::absolute(directory).native()) + " \\; pipe-pane " +
           shell_quoted("cat >" + own + "/output"));
  if (!complaint.empty()) throw TmuxFailure{"Cannot start tmux: " + complaint};
}

TmuxSession::~TmuxSession() {
  // Comes before files_ is destroyed, while the socket is still there to reach the server.
  tmux("kill-server");
}

void TmuxSession::press(std::string_view key) {
  // Sent as a byte, a character that means something to tmux, such as a semicolon, arrives as
  // itself.
  if (key.size() == 1) return send_bytes(key);
  send_when_waiting(shell_quoted(key));
}

void TmuxSession::press(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) press(key);
}

void TmuxSession::type(std::string_view text) {
  for (const char& character : text) send_bytes({&character, 1});
}

void TmuxSession::send_bytes(std::string_view bytes) {
  std::ostringstream arguments;
  arguments << "-H" << std::hex;
  // Unsigned, so that byte E9 is written as "e9" and not as a negative number's "ffffffe9".
  for (const unsigned char byte : bytes) arguments << ' ' << int{byte};
  send_when_waiting(arguments.str());
}

void TmuxSession::press_now(std::string_view key) {
  read_title();
  // Counts the last announced wait as answered, so that wait_until_idle looks for a later one.
  answered_wait_ = latest_wait_;
  tmux("send-keys " + shell_quoted(key));
}

void TmuxSession::wait_until_idle() {
  wait_until("the program to want a key", [&] {
    read_title();
    // A program that has ended announces nothing more, so its exit code must end the wait too.
    return exit_code_ || latest_wait_ > answered_wait_;
  });
}

void TmuxSession::wait_for(std::string_view text) {
  wait_until('"' + std::string{text} + '"', [&] { return capture().find(text) != text.npos; });
}

void TmuxSession::wait_until(std::string_view what, const std::function<bool()>& has_happened) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The pauses grow by half in whole milliseconds, 3, 4, 6, 9, 13 and so on, up to 100.
  for (auto pause = kPause; !has_happened(); pause = std::min(pause * 3 / 2, 100ms)) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw TmuxFailure{"Waited in vain for " + std::string{what} + " at:\n" + capture()};
    }
    std::this_thread::sleep_for(pause);
  }
}

int TmuxSession::wait_for_exit() {
  wait_until("the program to end", [&] {
    read_title();
    return exit_code_.has_value();
  });
  return *exit_code_;
}

std::string TmuxSession::screen() {
  wait_until_idle();
  return capture();
}

std::string TmuxSession::row(int number) {
  std::istringstream rows{screen()};
  std::string text;
  // Rows count from 0, so row 0 takes one line.
  for (int count = 0; count <= number; ++count) std::getline(rows, text);
  return text;
}

std::string TmuxSession::coloured_screen() {
  wait_until_idle();
  return tmux("capture-pane -p -e");
}

std::optional<Position> TmuxSession::cursor() {
  wait_until_idle();
  bool shown = false;
  Position at;
  // An answer of "1 4 20" is a visible cursor at row 4, column 20.
  std::istringstream{query("#{cursor_flag} #{cursor_y} #{cursor_x}")} >> shown >> at.row >>
      at.column;
  return shown ? std::optional{at} : std::nullopt;
}

std::string TmuxSession::raw_output() const {
  return files_.read("output");
}

bool TmuxSession::terminal_is_restored() {
  // Compares with the line settings that the runner saved before it started the program.
  return query("#{alternate_on} #{keypad_cursor_flag} #{cursor_flag}") == "0 0 1" &&
         output_of("stty -g -F " + query("#{pane_tty}")) == files_.read("settings");
}

void TmuxSession::resize(int columns, int rows) {
  tmux("resize-window" + size_options(columns, rows));
  // tmux may put off telling the program.
  const std::string size = std::to_string(rows) + ' ' + std::to_string(columns) + '\n';
  wait_until("the new size",
             [&] { return output_of("stty size -F " + query("#{pane_tty}")) == size; });
}

void TmuxSession::send_signal(std::string_view name) {
  output_of("kill -s " + std::string{name} + ' ' + process_id());
}

void TmuxSession::hang_up() {
  const std::string program = process_id();
  tmux("kill-server");
  // With the server gone no title can tell of the end, so the process itself is watched.
  wait_until("the program to end", [&] { return !is_running(program); });
}

std::string TmuxSession::tmux(const std::string& arguments) const {
  // The socket of its own keeps this server apart from the user's other sessions.
  return output_of("tmux -u -S " + shell_quoted((files_.path() / "socket").native()) + ' ' +
                   arguments);
}

std::string TmuxSession::query(std::string_view format) const {
  const std::string answer = tmux("display-message -p " + shell_quoted(format));
  return answer.substr(0, answer.find('\n'));
}

std::string TmuxSession::capture() const {
  return tmux("capture-pane -p");
}

// From the copy of the output, because asking tmux costs a process each time.
void TmuxSession::read_title() {
  const std::string output = raw_output();
  const std::size_t end = output.rfind(kTitleEnd);
  // Searching back from the last title end passes over a title that is only half written.
  const std::size_t start = end == output.npos ? end : output.rfind(kTitleStart, end);
  if (start == output.npos) return;

  std::string state;
  long long number = 0;
  // "waiting 12" sets latest_wait_ to 12; a title with another first word than these two changes
  // nothing.
  std::istringstream{output.substr(start + kTitleStart.size())} >> state >> number;
  if (state == "waiting") latest_wait_ = number;
  if (state == "ended") exit_code_ = static_cast<int>(number);
}

std::string TmuxSession::process_id() {
  // The line end shows that the id has been written in full.
  wait_until("the program to start", [&] { return files_.read("pid").ends_with('\n'); });
  return std::to_string(std::stoi(files_.read("pid")));
}

void TmuxSession::send_when_waiting(const std::string& arguments) {
  wait_until_idle();
  // wait_until_idle also returns when the program has ended, and then nobody would take the key.
  if (exit_code_) {
    throw TmuxFailure{"The program ended with " + std::to_string(*exit_code_) + " before the key " +
                      arguments + " at:\n" + capture()};
  }
  answered_wait_ = latest_wait_;
  tmux("send-keys " + arguments);
}

}  // namespace orv::test
