/*
 * Gives the benchmarks a scratch directory with a machine installed over it, a stopwatch, and
 * checks that end the program. A benchmark creates its ScratchMachine first, because the code it
 * measures reaches files and terminal through the machine installed there. A check that fails
 * prints its text to the error stream and exits at once.
 */
#include "measure.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "lib/text/value_text.h"
#include "platform/machine.h"

namespace orv::bench {
namespace {

class NoTerminal final : public platform::Terminal {
 public:
  void show(const platform::Screen&) override {}
  std::optional<Key> poll_key() override { return std::nullopt; }
  // The return is there for the compiler's sake; require has ended the program before it.
  Key wait_for_key() override {
    require(false, "the work needs no key");
    return Key::Enter;
  }
  void ring_bell() override {}
  void release() override {}
  void print_line(std::string_view) override {}
};

}  // namespace

ScratchMachine::ScratchMachine() {
  std::string pattern = std::filesystem::temp_directory_path() / "orvandis-bench-XXXXXX";
  // mkdtemp replaces the six X in place, so it needs a writable string, and the path may be taken
  // from it only afterwards.
  require(::mkdtemp(pattern.data()) != nullptr, "a scratch directory is made");
  path_ = pattern;
  platform::install_machine(
      std::make_unique<platform::Machine>(path_, std::make_unique<NoTerminal>()));
}

ScratchMachine::~ScratchMachine() {
  std::error_code ignored;
  // Takes an error code because a destructor must not throw; a directory that cannot be removed is
  // left behind.
  std::filesystem::remove_all(path_, ignored);
}

int size_argument(int argc, char** argv, int usual_size) {
  const int size = argc > 1 ? leading_integer(argv[1]) : usual_size;
  require(size > 0, "the size is a number above 0");
  return size;
}

double measure(std::string_view label, const std::function<void()>& work) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  // Counts the processor time of the whole process, so with several threads it can exceed the time
  // that passed.
  const std::clock_t processor_start = std::clock();
  work();
  const double processor = static_cast<double>(std::clock() - processor_start) / CLOCKS_PER_SEC;
  const std::chrono::duration<double> passed = Clock::now() - start;
  std::printf("%-56s %7.3f s  (processor %.3f s)\n", std::string{label}.c_str(), passed.count(),
              processor);
  return passed.count();
}

void print_peak_memory() {
  constexpr std::string_view kLabel = "VmHWM:";
  constexpr int kKibPerMib = 1024;
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    // The kernel gives the figure in KiB: a line with 20480 prints as 20 MiB. Where the file
    // cannot be read, nothing is printed.
    if (!line.starts_with(kLabel)) continue;
    std::printf("Peak memory: %d MiB\n", leading_integer(line.substr(kLabel.size())) / kKibPerMib);
  }
}

void require(bool condition, std::string_view what) {
  if (condition) return;
  std::fprintf(stderr, "Not so: %s\n", std::string{what}.c_str());
  // Objects on the stack are not destroyed by this, so the scratch directory of a failed run
  // remains.
  std::exit(EXIT_FAILURE);
}

}  // namespace orv::bench
