#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// What the benchmarks share.
namespace orv::bench {

// A machine in an empty directory of its own, which goes with this. Its screen is not shown, and
// waiting for a key is a failure.
class ScratchMachine {
 public:
  ScratchMachine();
  ScratchMachine(const ScratchMachine&) = delete;
  ScratchMachine& operator=(const ScratchMachine&) = delete;
  ~ScratchMachine();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The program's first argument, when it has one.
int size_argument(int argc, char** argv, int usual_size);

// Runs the work, and prints the time that passed and the processor time that it took. Gives the
// time that passed, in seconds.
double measure(std::string_view label, const std::function<void()>& work);
void print_peak_memory();

// Ends the program with a failure unless the condition holds.
void require(bool condition, std::string_view what);

}  // namespace orv::bench
