/*
 * Resolves a DOS path to a host path one name at a time, starting from a drive's root or the
 * current directory. The constructor settles the roots from the environment and places the start
 * directory beneath one of them; later calls change only the cache of listings. Each name is
 * looked up in the directory built so far, so its result depends on the host spelling of the names
 * before it.
 */
#include "platform/drives.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/bytes.h"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

constexpr std::string_view kSeparators = "\\/";
// The sv suffix keeps the NUL in the set; a plain literal would end before it.
constexpr std::string_view kNeverInAName = "*?:\0"sv;

bool names_drive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':';
}

bool exists(const std::string& host_path) {
  return ::access(host_path.c_str(), F_OK) == 0;
}

fs::path real_path(const fs::path& path) {
  std::error_code error;
  const fs::path real = fs::canonical(path, error);
  return error ? path : real;
}

// The names that lead from `root` down to `directory`; nothing when it lies elsewhere.
std::optional<std::vector<std::string>> names_below(const fs::path& root,
                                                    const fs::path& directory) {
  // Compares whole path components, so /data/a is no root of /data/ab. Equal paths give an empty
  // list, not nothing.
  const auto [in_root, below] = std::ranges::mismatch(root, directory);
  if (in_root != root.end()) return std::nullopt;
  return std::vector<std::string>(below, directory.end());
}

}  // namespace

Drives::Drives(const fs::path& start_directory) {
  const fs::path start = real_path(start_directory);
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    const char* root = std::getenv((std::string{"ORV_DRIVE_"} + drive).c_str());
    if (root != nullptr && *root != '\0') roots_[drive] = real_path(root);
  }

  current_directory_.root = start;
  for (const auto& [drive, root] : roots_) {
    // Roots come in letter order, so the lowest letter wins when several contain the start
    // directory.
    if (auto names = names_below(root, start)) {
      current_drive_ = drive;
      current_directory_ = {root, std::move(*names)};
      break;
    }
  }
  // Must follow the loop: added earlier, this root would match the start directory itself and hide
  // a later drive that contains it. A configured C stays as it is.
  roots_.try_emplace('C', start);
}

char Drives::drive_of(std::string_view path) const {
  return names_drive(path) ? upper_case(path[0]) : current_drive_;
}

std::optional<std::string> Drives::host_path(std::string_view path) {
  const auto root = roots_.find(drive_of(path));
  if (names_drive(path)) path.remove_prefix(2);
  if (root == roots_.end() || path.find_first_of(kNeverInAName) != path.npos) return std::nullopt;

  const bool from_root = root->first != current_drive_ || path.find_first_of(kSeparators) == 0;
  Directory place = from_root ? Directory{root->second, {}} : current_directory_;
  while (!path.empty()) {
    const std::string_view name = path.substr(0, path.find_first_of(kSeparators));
    // The last name has no separator after it, hence the limit: for "A\B" this removes 2
    // characters, then 1.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    if (name == "..") {
      if (place.names.empty()) return std::nullopt;
      place.names.pop_back();
    } else if (!name.empty() && name != ".") {
      place.names.push_back(host_name(place.joined(), name));
    }
  }
  return place.joined();
}

std::string Drives::Directory::joined() const {
  std::string path = root;
  for (const std::string& name : names) path.append("/").append(name);
  return path;
}

std::string Drives::host_name(const std::string& directory, std::string_view name) {
  std::string upper = upper_case(name);
  if (exists(directory + '/' + upper)) return upper;

  const auto [listing, first_look] = listings_.try_emplace(directory);
  MixedCaseNames& names = listing->second;
  if (first_look) {
    std::error_code error;
    for (fs::directory_iterator entry{directory, error}, end; entry != end;
         entry.increment(error)) {
      const std::string spelling = entry->path().filename();
      // If two spellings differ only in case, the one listed last is kept.
      if (const std::string key = upper_case(spelling); key != spelling) names[key] = spelling;
    }
  }
  const auto match = names.find(upper);
  // The cached listing may name a file that is gone by now, so the match is checked again.
  return match != names.end() && exists(directory + '/' + match->second) ? match->second : upper;
}

}  // namespace orv::platform
