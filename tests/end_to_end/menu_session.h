#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "lib/text/value_text.h"
#include "sample/program_links.h"
#include "support/tmux_session.h"

namespace orv::test {

// Gives the data directory its links to the real programs.
inline const std::filesystem::path& with_programs(const ScratchDirectory& files) {
  EXPECT_THAT(sample::link_programs(files.path(), PROGRAM_DIRECTORY), testing::IsEmpty());
  return files.path();
}

// The real menu in a real terminal, in a data directory that has the sample's colours.
class MenuSession : public TmuxSession {
 public:
  explicit MenuSession(const ScratchDirectory& files)
      : TmuxSession{with_programs(files), "./ORV.EXE"} {}

  // Empty while the menu is not on the screen.
  std::string highlighted_entry() {
    constexpr std::string_view kOnCyan = "\x1B[46m";
    const std::string text = coloured_screen();
    const std::size_t colour = text.find(kOnCyan);
    if (colour == text.npos || text.find("Enter to start") == text.npos) return {};
    const std::size_t start = colour + kOnCyan.size();
    return std::string{trim(text.substr(start, text.find('\x1B', start) - start))};
  }

  void choose(std::string_view entry) {
    for (int tries = 0; highlighted_entry() != entry; ++tries) {
      if (tries == kScreenRows) throw TmuxFailure{"No " + std::string{entry} + " at:\n" + screen()};
      press("Down");
    }
    press("Enter");
  }

  // ESC in the menu ends the session, which is expected to exit with 0 and to leave the terminal
  // as a shell has it.
  void leave_and_expect_a_clean_end() {
    press("Escape");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_TRUE(terminal_is_restored());
  }
};

}  // namespace orv::test
