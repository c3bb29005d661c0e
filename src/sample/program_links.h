#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orv::sample {

// The programs start one another by their bare names, so a data directory needs a link to each.
// Adds those that are missing, and replaces nothing. Gives a sentence for each that could not be
// made: its name is taken, in whatever letter case, by something that doesn't lead to the program.
// Both directories are the host's.
std::vector<std::string> link_programs(const std::filesystem::path& data_directory,
                                       const std::filesystem::path& program_directory);

}  // namespace orv::sample
