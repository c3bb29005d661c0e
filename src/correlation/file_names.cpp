/*
 * Builds paths in the group data folder and judges the names that a user gives to files. A name
 * must first be usable in itself; an output name must also match none of the suite's patterns that
 * apply in that folder. The patterns are in capitals and are compared exactly, so the name is put
 * in upper case before it reaches is_suite_file.
 */
#include "correlation/file_names.h"

#include <algorithm>
#include <vector>

#include "lib/files/file_access.h"
#include "lib/program/parameters.h"

namespace orv::correlation {
namespace {

constexpr std::size_t kLongestStem = 8;

struct SuiteFiles {
  std::string directory;
  std::vector<std::string_view> patterns;  // One '*' stands for any text.
};

std::vector<SuiteFiles> suite_files() {
  const DataPaths& paths = parameters().paths;
  return {
      {paths.group,
       {"ANAL.DBF", "TANAL.NDX", "RANAL.NDX", "CANAL.NDX", kSavedRequestFile, "GRPLIST",
        "GRPLIST.DAT", "GRPLIST.IDX", "*.IDD"}},
      {paths.stock, {"TICLIST.DAT", "TICLIST.IDX", "*.DTA"}},
      {paths.market, {"MKTDATA.DAT"}},
      {paths.option, {"*OPT.DAT", "*OPT.IDX", "DO_*.DAT", "PFTPOS.DAT"}},
      {paths.account,
       {"*.IDX", "ACCLIST.DAT", "CLS*.DAT", "PFT*.DAT", "COMMIS.DAT", "SCHEDULE.DAT"}},
      {paths.report, {"*.DBF", "*.NDX", "*.IDX", "*.CTR"}},
      {"",
       {"*.EXE", "*.MSG", "*.IDX", "*.CTR", "COMM.ER", "COMMER.NDX", kTickerListFile, "VEKDATA.DAT",
        "LPT1.PRN"}},
  };
}

// DO_1.DAT matches DO_*.DAT, and the star may also stand for nothing. The prefix is tested first
// because it proves the name long enough for substr, which would otherwise throw; the ending is
// sought only after the prefix, so the two cannot overlap.
bool matches(std::string_view name, std::string_view pattern) {
  const std::size_t star = pattern.find('*');
  if (star == pattern.npos) return name == pattern;
  return name.starts_with(pattern.substr(0, star)) &&
         name.substr(star).ends_with(pattern.substr(star + 1));
}

bool is_suite_file(const std::string& name) {
  // The configured folders may coincide, so a pattern counts only if its folder is the group data
  // folder. SALES.DBF, for example, is refused through *.DBF only when reports are kept there too.
  return std::ranges::any_of(suite_files(), [&](const SuiteFiles& files) {
    return std::ranges::any_of(files.patterns,
                               [&](std::string_view pattern) { return matches(name, pattern); }) &&
           platform::same_place(files.directory + name, group_file_path(name));
  });
}

}  // namespace

std::string group_file_path(std::string_view name) {
  return parameters().paths.group + std::string{name};
}

bool is_usable_file_name(std::string_view name) {
  // Without a dot, find gives npos and the whole length counts: RESULTS.TXT has a stem of 7 and
  // passes, RESULTS12 has 9 and is refused.
  return std::min(name.find('.'), name.size()) <= kLongestStem && !trim(name).empty() &&
         is_plain_file_name(name);
}

bool is_usable_output_name(std::string_view name) {
  return is_usable_file_name(name) && !is_suite_file(upper_case(name));
}

}  // namespace orv::correlation
