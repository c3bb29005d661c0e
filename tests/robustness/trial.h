#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "robustness/programs.h"
#include "robustness/typist.h"
#include "support/machine_test.h"

namespace orv::test {

// A program's command line, and what is typed into it.
struct Visit {
  std::string_view command;
  std::string_view keys{};
};

// Trials of the programs on a small sample in which each of them has already worked. Its data
// directory lies inside another, which is watched.
//
// ORV_SEEDS sets how many seeds a test tries, and ORV_FIRST_SEED where it begins. A failure names
// its trial and seed, and so does a crash, or a hang that the alarm ends, on the standard error.
class TrialTest : public MachineTest {
 protected:
  TrialTest();

  // Runs the trial for each seed, each time on fresh data, up to the first that fails. Gives true
  // after at least the usual seeds, which is when a test may expect them to have got somewhere.
  bool for_each_seed(std::string_view purpose, int usual_count,
                     const std::function<void(Chance&)>& trial);
  void restore_data();

  // Runs the command, and the programs that it starts in turn short of returning to the menu. Boxes
  // that wait for any key are closed; after the keys comes ESC, which must soon end it all. Gives
  // every screen at which a key was awaited.
  std::string run(std::string_view command, Keystrokes keys);

  // As the host spells it, from the watched directory on.
  static std::string in_data(std::string_view name);

  bool outside_is_untouched() const;
  // Every account's index is a flawless tree, and its records are whole transactions.
  void expect_sound_accounts();

 private:
  void start_machine();
  void use_every_program();
  std::string start(std::string_view command);
  Key next_key();
  std::optional<Key> key_during_work();
  Key take_key();

  std::map<std::string, std::string> data_;
  Keystrokes keys_;
  int spare_keys_ = 0;
  std::string screens_;
};

}  // namespace orv::test
