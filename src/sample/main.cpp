/*
 * Passes the arguments, without the program's name, to run_command and returns its exit code.
 */
#include <iostream>
#include <vector>

#include "platform/process.h"
#include "sample/command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return orv::sample::run_command(arguments, orv::platform::own_host_directory(), std::cerr);
}
