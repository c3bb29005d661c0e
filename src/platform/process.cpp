/*
 * Ends the running program or replaces it with another, and keeps a lock on the current directory
 * meanwhile. Both ways out first finish the printer and release the terminal, then go through the
 * machine's Process.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <tuple>

#include "platform/machine.h"

namespace orv::platform {
namespace {

class HostProcess final : public Process {
 public:
  Error replace(const std::string& host_path, std::vector<std::string> arguments) override {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // execv finds the end of the arguments by this null pointer; the others point into the
    // strings, which must stay unchanged until the call.
    argv.push_back(nullptr);
    ::execv(host_path.c_str(), argv.data());
    // A file without the right to run is what DOS calls an invalid program.
    return errno == EACCES ? Error::NotAProgram : last_host_error();
  }

  void exit(int code) override { std::exit(code); }
};

void release_devices() {
  std::ignore = machine().printer.finish();
  machine().console.terminal().release();
}

}  // namespace

std::unique_ptr<Process> make_host_process() {
  return std::make_unique<HostProcess>();
}

Error start_program(std::string_view path, std::string_view tail) {
  const auto host_path = machine().drives.host_path(path);
  // Checked before the devices are released, so an unknown path leaves printer and terminal as
  // they were.
  if (!host_path) return Error::NotFound;

  std::vector<std::string> arguments{std::string{path}};
  std::istringstream words{std::string{tail}};
  // Runs of blanks count as one: a tail of "/a  b" adds the two arguments "/a" and "b".
  arguments.insert(arguments.end(), std::istream_iterator<std::string>{words}, {});
  // Must come before the replacement, since a successful exec runs no destructors and would lose
  // buffered printer output.
  release_devices();
  return machine().process->replace(*host_path, std::move(arguments));
}

std::string own_host_directory() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

void exit_program(int code) {
  release_devices();
  machine().process->exit(code);
  // Reached when a replaced Process returns from exit(); this function must not return to its
  // caller.
  std::abort();
}

DirectoryLock::~DirectoryLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool DirectoryLock::acquire() {
  if (descriptor_ < 0) {
    const std::string directory = machine().drives.host_path(".").value_or(".");
    // Close-on-exec drops the lock when another program takes over, while a failed start keeps it.
    descriptor_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  // A file system without locks must not keep the programs from running.
  return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace orv::platform
