/*
 * Gives each test a machine with a scripted terminal, a clock that stands still and a process that
 * throws instead of ending, and lets the test make disk writes and closes fail. The constructor
 * and restart() both go through install_test_machine, which resets the library's state and the
 * memory, so a restarted program starts afresh on the same files.
 */
#include "support/machine_test.h"

#include "lib/program/library_state.h"
#include "platform/memory.h"

namespace orv::test {
namespace {

// Time passes only while the program sleeps.
class SetClock final : public platform::Clock {
 public:
  explicit SetClock(Reading start) : start_{start} {}

  Reading now() override {
    // The time slept becomes a negative time of day, so the time elapsed from it to the start is
    // start plus sleep: after 250 ms, earlier is -25 hundredths. The date doesn't move.
    const TimeOfDay earlier{.hundredths = -static_cast<int>(slept_.count() / 10)};
    return {start_.date, elapsed_time(earlier, start_.time)};
  }

  void sleep(std::chrono::milliseconds duration) override { slept_ += duration; }

 private:
  Reading start_;
  std::chrono::milliseconds slept_{};
};

// Ends a program by throwing its Ending to run_to_end.
class ThrowingProcess final : public platform::Process {
 public:
  platform::Error replace(const std::string& host_path,
                          std::vector<std::string> arguments) override {
    // A missing program gives the caller an error to handle; otherwise nothing is run, and the
    // arguments go into the Ending, joined by blanks.
    if (!std::filesystem::exists(host_path)) return platform::Error::NotFound;
    Ending ending;
    for (const std::string& argument : arguments) {
      ending.started += (ending.started.empty() ? "" : " ") + argument;
    }
    throw ending;
  }

  void exit(int code) override { throw Ending{.started = {}, .exit_code = code}; }
};

void install_test_machine(const std::filesystem::path& directory,
                          std::unique_ptr<ScriptedTerminal> terminal) {
  library_state() = {};
  platform::memory() = {};
  parameters().colours = kTestColours;
  platform::install_machine(std::make_unique<platform::Machine>(directory, std::move(terminal)));
  platform::machine().process = std::make_unique<ThrowingProcess>();
  platform::machine().disk.waits_for_commits = false;
}

}  // namespace

MachineTest::MachineTest() {
  install_test_machine(files.path(), std::make_unique<ScriptedTerminal>());
  set_clock({1995, 1, 5});
}

MachineTest::~MachineTest() {
  // A test that failed may have stopped before it used up its keys.
  if (!HasFailure()) {
    EXPECT_TRUE(terminal().script_is_done()) << "Keys are left over at:\n" << screen_text();
  }
}

ScriptedTerminal& MachineTest::terminal() {
  return static_cast<ScriptedTerminal&>(platform::machine().console.terminal());
}

void MachineTest::set_clock(Date date, TimeOfDay time) {
  platform::machine().clock = std::make_unique<SetClock>(platform::Clock::Reading{date, time});
}

void MachineTest::fill_disk_at_write(int n, std::size_t bytes_taken) {
  // This sets both limits, so the last one has to be moved afterwards to make the later writes
  // fail too.
  fail_one_write(n);
  disk().last_failing_write = platform::Disk::kNever;
  disk().bytes_before_failure = bytes_taken;
}

void MachineTest::fail_one_write(int n, platform::Error error) {
  // n counts from now, so 1 is the next write.
  disk().first_failing_write = disk().last_failing_write = disk().writes + n;
  disk().failure = error;
}

void MachineTest::fail_one_close(int n, platform::Error error) {
  disk().failing_close = disk().closes + n;
  disk().failure = error;
}

void MachineTest::mend_disk() {
  disk().first_failing_write = disk().failing_close = platform::Disk::kNever;
  disk().bytes_before_failure = 0;
}

Ending MachineTest::run_to_end(const std::function<void()>& program) {
  try {
    program();
  } catch (const Ending& ending) {
    return ending;
  }
  return {};
}

void MachineTest::restart() {
  // The clock has to be taken out before the old machine is replaced. The terminal moves over as
  // well, so the rest of its script goes on after the restart.
  auto clock = std::move(platform::machine().clock);
  install_test_machine(files.path(), std::make_unique<ScriptedTerminal>(std::move(terminal())));
  platform::machine().clock = std::move(clock);
}

}  // namespace orv::test
