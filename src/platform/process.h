#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"

namespace orv::platform {

// How the running program comes to its end. Tests replace it, to run a whole program and go on.
class Process {
 public:
  virtual ~Process() = default;

  // Returns only when the program could not be started.
  virtual Error replace(const std::string& host_path, std::vector<std::string> arguments) = 0;
  // Never returns.
  virtual void exit(int code) = 0;
};

std::unique_ptr<Process> make_host_process();

// Starts a program in place of this one, never through a shell, with the tail split at blanks as
// its arguments. Returns only when that failed.
Error start_program(std::string_view path, std::string_view tail);

// The host directory that holds the running program itself, not a link to it.
std::string own_host_directory();

// Sends what the printer still holds, restores the terminal and ends the program.
[[noreturn]] void exit_program(int code);

// DOS ran one program at a time, and the file formats rely on it: a program holds an advisory lock
// on its current directory until it ends or starts the next one.
class DirectoryLock {
 public:
  DirectoryLock() = default;
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock();

  // False when another program holds the lock.
  bool acquire();

 private:
  int descriptor_ = -1;
};

}  // namespace orv::platform
