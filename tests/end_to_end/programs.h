#pragma once

#include <filesystem>
#include <initializer_list>

#include "support/scratch_directory.h"

namespace orv::test {

// Links to the real programs, and in the menu's place a script that writes its arguments to
// MENU.TXT.
inline void install_programs(const ScratchDirectory& files,
                             std::initializer_list<const char*> programs) {
  namespace fs = std::filesystem;
  for (const char* program : programs) {
    fs::create_symlink(fs::path{PROGRAM_DIRECTORY} / program, files.path() / program);
  }
  files.write("ORV.EXE", "#!/bin/sh\necho \"$*\" >MENU.TXT\n");
  fs::permissions(files.path() / "ORV.EXE", fs::perms::owner_all);
}

}  // namespace orv::test
