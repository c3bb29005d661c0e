#pragma once

#include <filesystem>
#include <ostream>

#include "lib/program/startup.h"

namespace orv::sample {

// orv-sample. Takes the arguments after the program's name and the host directory of the suite's
// programs, and gives the exit code: 0, 1 after a failure, or 2 after the usage text. It never
// takes the terminal: what the library would show in a box is written to `errors`.
int run_command(Arguments arguments, const std::filesystem::path& program_directory,
                std::ostream& errors);

}  // namespace orv::sample
