#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/terminal.h"

namespace orv::test {

// Runs when the program waits for a key and the script has come this far.
using Action = std::function<void()>;

// A key pressed during long work: it is waiting once the program has asked `after_polls` times in
// vain.
struct WhileBusy {
  Key key;
  int after_polls = 0;
};

// Thrown to leave the program under test when it waits for a key that the script doesn't have.
struct OutOfKeys : std::exception {
  explicit OutOfKeys(std::string screen) : message{"Waiting for a key at:\n" + std::move(screen)} {}
  const char* what() const noexcept override { return message.c_str(); }

  std::string message;
};

// A keyboard that follows a script. Keys arrive one by one when the program waits, since fields
// drop what was typed ahead.
class ScriptedTerminal final : public platform::Terminal {
 public:
  void add(Key key) { script_.emplace_back(key); }
  void add(std::string_view text);
  void add(Action action) { script_.emplace_back(std::move(action)); }
  void add(WhileBusy key) { script_.emplace_back(key); }

  bool script_is_done() const { return script_.empty(); }
  void clear_script() { script_.clear(); }

  void show(const platform::Screen&) override { ++frames; }
  std::optional<Key> poll_key() override;
  Key wait_for_key() override;
  void ring_bell() override { ++bells; }
  void release() override {}
  void print_line(std::string_view line) override { output.append(line).append("\n"); }

  int frames = 0;
  int bells = 0;
  std::string output;
  // Stands in for the user when the script is done; by default it throws OutOfKeys.
  std::function<Key()> unscripted_key;
  // The same during long work; by default no key is pressed.
  std::function<std::optional<Key>()> unscripted_poll;

 private:
  std::deque<std::variant<Key, Action, WhileBusy>> script_;
};

}  // namespace orv::test
