#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv::platform {

// Maps DOS paths onto host directories.
//
// The start directory is the current directory and the root of drive C:, unless ORV_DRIVE_C,
// ORV_DRIVE_D, ... name other roots. Names match without regard to case, and no path leads above
// its drive's root.
class Drives {
 public:
  explicit Drives(const std::filesystem::path& start_directory);

  char current_drive() const { return current_drive_; }

  // The drive that a path names, or the current one.
  char drive_of(std::string_view path) const;

  // Where a DOS path lies on the host; a name that doesn't exist yet is given in upper case.
  // Nothing for an unknown drive, a wildcard or a path that leaves its drive.
  std::optional<std::string> host_path(std::string_view path);

 private:
  struct Directory {
    std::string root;
    std::vector<std::string> names;  // From the root down, as the host spells them.

    std::string joined() const;
  };
  // The entries of one host directory that are not all upper case, under their upper-case names.
  using MixedCaseNames = std::unordered_map<std::string, std::string>;

  std::string host_name(const std::string& directory, std::string_view name);

  std::map<char, std::string> roots_;
  char current_drive_ = 'C';
  Directory current_directory_;
  // Each directory is read once a run: no other program works in it meanwhile.
  std::unordered_map<std::string, MixedCaseNames> listings_;
};

}  // namespace orv::platform
