#pragma once

#include <filesystem>
#include <memory>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/drives.h"
#include "platform/file.h"
#include "platform/printer.h"
#include "platform/process.h"

namespace orv::platform {

// The PC that the programs see.
struct Machine {
  // The real thing, with `start_directory` as its current directory.
  explicit Machine(const std::filesystem::path& start_directory,
                   std::unique_ptr<Terminal> terminal = make_host_terminal());

  Drives drives;
  Disk disk;
  DirectoryLock directory_lock;
  Console console;
  Printer printer;
  std::unique_ptr<Clock> clock = make_host_clock();
  std::unique_ptr<Process> process = make_host_process();
};

// The machine of this run: unless another was installed, one in the working directory.
Machine& machine();

// Gives back the machine that was in use, if any.
std::unique_ptr<Machine> install_machine(std::unique_ptr<Machine> replacement);

}  // namespace orv::platform
