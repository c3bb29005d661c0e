/*
 * Holds the program's one machine, built in the working directory on first use unless
 * install_machine put another there before.
 */
#include "platform/machine.h"

#include <utility>

namespace orv::platform {
namespace {

constinit std::unique_ptr<Machine> installed_machine;

}  // namespace

Machine::Machine(const std::filesystem::path& start_directory, std::unique_ptr<Terminal> terminal)
    : drives{start_directory}, console{std::move(terminal)} {}

Machine& machine() {
  if (!installed_machine) installed_machine = std::make_unique<Machine>(".");
  return *installed_machine;
}

std::unique_ptr<Machine> install_machine(std::unique_ptr<Machine> replacement) {
  // Ownership of the previous machine passes to the caller, so dropping the result destroys it;
  // installing null makes the next machine() call build a fresh one.
  return std::exchange(installed_machine, std::move(replacement));
}

}  // namespace orv::platform
