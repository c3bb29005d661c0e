/*
 * Puts a symbolic link to each program into the data directory, unless an entry of that name is
 * already there. link_programs lists the directory once, under upper-case names, and then checks
 * each program against that list. A problem with one program becomes a sentence in the result, and
 * the others are still handled.
 */
#include "sample/program_links.h"

#include <map>

#include "lib/program/programs.h"
#include "platform/bytes.h"

namespace orv::sample {
namespace {

namespace fs = std::filesystem;

// A link to a program that is not built yet counts too.
bool leads_to(const fs::path& entry, const fs::path& program) {
  std::error_code error;
  // equivalent follows links and fails when the target doesn't exist; comparing the link's stored
  // path covers that case.
  return fs::equivalent(entry, program, error) || fs::read_symlink(entry, error) == program;
}

std::string name_is_taken(const fs::path& entry, const fs::path& program) {
  return entry.string() + " is in the way of the link to " + program.string() +
         ". Move or rename it, then try again.";
}

}  // namespace

std::vector<std::string> link_programs(const fs::path& data_directory,
                                       const fs::path& program_directory) {
  std::error_code error;
  // A multimap, because a case-sensitive host can hold several entries whose names differ only in
  // case.
  std::multimap<std::string, fs::path, std::less<>> entries;
  for (fs::directory_iterator entry{data_directory, error}, end; entry != end;
       entry.increment(error)) {
    entries.emplace(upper_case(entry->path().filename().string()), entry->path());
  }
  // An error while listing also makes the iterator equal to end, so one check after the loop is
  // enough.
  if (error) return {"Cannot read " + data_directory.string() + ": " + error.message() + "."};

  std::vector<std::string> problems;
  for (const std::string_view name : kAllPrograms) {
    const fs::path program = program_directory / name;
    for (auto [namesake, end] = entries.equal_range(name); namesake != end; ++namesake) {
      const fs::path& entry = namesake->second;
      if (!leads_to(entry, program)) problems.push_back(name_is_taken(entry, program));
    }
    if (entries.contains(name)) continue;

    const fs::path link = data_directory / name;
    fs::create_symlink(program, link, error);
    if (error) problems.push_back("Cannot make " + link.string() + ": " + error.message() + ".");
  }
  return problems;
}

}  // namespace orv::sample
