/*
 * Runs a probe program inside tmux sessions and checks what a user at a terminal would meet: the
 * drawn screen, the names given to keys, the cursor, and the terminal's state once the program has
 * let go of it. Tests start their sessions in a scratch directory, send keys or signals, then read
 * rows or wait for a text. The waits matter because the probe is a separate process, and input
 * sent too early could reach it before it is ready.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "support/tmux_session.h"

namespace orv::test {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

// Shells report a process killed by signal n as 128 + n, so SIGTERM, 15, is seen as 143.
constexpr int kEndedBySignal = 128;

class RealTerminal : public testing::Test {
 protected:
  RealTerminal() { std::filesystem::create_symlink(TERMINAL_PROBE, files.path() / "probe"); }

  TmuxSession start(std::string_view command = "./probe") { return {files.path(), command}; }

  // Members are set up before the constructor's body runs, so the directory is there when the link
  // is made in it. It also outlives the sessions, which are locals of the tests.
  ScratchDirectory files;
};

// What the probe calls the key.
std::string name_of(TmuxSession& session, std::string_view key) {
  session.press(key);
  const std::string row = session.row(4);
  // The names begin with "character" or "extended", so the first c or e skips the frame and the
  // padding.
  const std::size_t start = row.find_first_of("ce");
  // A name holds one space itself, as in "extended 59", so two are needed to end it. If there are
  // none, the count is huge and substr stops at the end of the row.
  return start == row.npos ? "" : row.substr(start, row.find("  ", start) - start);
}

// A cursor shape or a bell puts no text in the screen's rows, so the raw bytes are searched
// instead.
void wait_for_output(TmuxSession& session, std::string_view bytes) {
  session.wait_until("a control sequence",
                     [&] { return session.raw_output().find(bytes) != bytes.npos; });
}

TEST_F(RealTerminal, ShowsAWindowInColourAndIsRestoredAfterwards) {
  TmuxSession session = start("-u LANG LC_ALL=C ./probe");
  EXPECT_EQ(session.row(2), "          ╔═══════════ PROBE ═══════════╗");
  EXPECT_EQ(session.row(3), "          ║                             ║");
  EXPECT_EQ(session.row(6), "          ╚═════════════════════════════╝");
  EXPECT_EQ(session.row(8), "←[2J•¢é");
  // 74 spaces and six letters reach column 80 of the last row, where a plain write could scroll
  // the screen.
  EXPECT_EQ(session.row(24), std::string(74, ' ') + "corner");
  EXPECT_THAT(session.coloured_screen(), HasSubstr("\33[93m\33[44m╔"));
  EXPECT_THAT(session.coloured_screen(), HasSubstr("\33[97m PROBE "));
  // The dots match "[", which would open a set in a regular expression. The codes mean blinking,
  // red on cyan.
  EXPECT_THAT(session.coloured_screen(), ContainsRegex("\33.5m\33.31m\33.46m←"));
  EXPECT_FALSE(session.terminal_is_restored());

  session.press("q");
  EXPECT_EQ(session.wait_for_exit(), 0);
  EXPECT_TRUE(session.terminal_is_restored());
}

TEST_F(RealTerminal, BrightIsBoldWhereThereAreEightColours) {
  TmuxSession session = start("TERM=screen ./probe");
  EXPECT_THAT(session.coloured_screen(), HasSubstr("\33[1m\33[33m\33[44m╔"));
}

TEST_F(RealTerminal, TellsTheKeysApart) {
  // M-F5 has to follow KP+: a dropped key leaves the row as it was, so the 43 of the key before is
  // still read.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Enter", "character 13"},   {"C-j", "character 10"},     {"BSpace", "character 8"},
      {"C-h", "character 127"},    {"Escape", "character 27"},  {"C-s", "character 19"},
      {"C-z", "character 26"},     {"C-c", "extended 3"},       {"F1", "extended 59"},
      {"F10", "extended 68"},      {"Home", "extended 71"},     {"End", "extended 79"},
      {"Up", "extended 72"},       {"C-End", "extended 117"},   {"C-Home", "extended 119"},
      {"C-PPage", "extended 132"}, {"C-NPage", "extended 118"}, {"C-Left", "extended 115"},
      {"KP+", "character 43"},     {"M-F5", "character 43"},  // Dropped.
  };
  for (const std::string type : {"tmux-256color", "screen", "xterm"}) {
    TmuxSession session = start("TERM=" + type + " ./probe");
    for (const auto& [key, name] : cases) {
      EXPECT_EQ(name_of(session, key), name) << key << " on " << type;
    }
  }
}

TEST_F(RealTerminal, CtrlHIsPlainBackspaceWhereItMayBeThat) {
  for (const char* command : {"sh -c 'stty erase ^H; exec ./probe'", "TERM=vt220 ./probe"}) {
    TmuxSession session = start(command);
    EXPECT_EQ(name_of(session, "C-h"), "character 8") << command;
  }
}

TEST_F(RealTerminal, TypedAheadKeysAreKeptUntilTheyAreFlushed) {
  // The shell holds the probe back until the file "go" exists, so Enter is typed before the probe
  // starts.
  TmuxSession session =
      start("sh -c 'echo ready; until [ -e go ]; do sleep 0.01; done; exec ./probe'");
  session.wait_for("ready");
  session.press_now("Enter");
  files.write("go", "");
  session.wait_for("character 13");

  // f is character 102. The digits and the Up sequence arrive in the same burst, and the row must
  // not move on to them.
  session.send_bytes("f123\33[A");
  EXPECT_THAT(session.row(4), HasSubstr("character 102"));
}

TEST_F(RealTerminal, TheCursorAndTheBellWork) {
  TmuxSession session = start();
  EXPECT_EQ(session.cursor(), std::nullopt);
  session.press("n");
  EXPECT_EQ(session.cursor(), (Position{4, 25}));
  wait_for_output(session, "\33[3 q");
  session.press("i");
  wait_for_output(session, "\33[1 q");
  session.press("o");
  EXPECT_EQ(session.cursor(), std::nullopt);
  session.press("b");
  wait_for_output(session, "\a");
  session.press("q");
  wait_for_output(session, "\33[0 q");
}

TEST_F(RealTerminal, LongWorkShowsItsProgressAndCanBeStopped) {
  TmuxSession session = start();
  session.press("w");
  session.wait_for("working");
  session.press_now("Escape");
  EXPECT_THAT(session.screen(), HasSubstr("stopped"));
}

TEST_F(RealTerminal, ASmallWindowTakesNoKeysUntilItGrows) {
  // One row short of the 25 needed. Had q been taken, the probe would have ended instead of asking
  // for room.
  TmuxSession session{files.path(), "./probe", 80, 24};
  session.press("q");
  EXPECT_EQ(session.row(0), "Please enlarge this window to 80x25 (Ctrl-C quits).");

  session.resize(100, 30);
  session.wait_for("corner");
  EXPECT_EQ(session.row(0), "");
  EXPECT_EQ(name_of(session, "Enter"), "character 13");

  session.resize(79, 30);
  session.wait_for("80x25");
  session.press("C-c");
  EXPECT_EQ(session.wait_for_exit(), 1);
  EXPECT_TRUE(session.terminal_is_restored());
}

TEST_F(RealTerminal, IsRestoredAfterAFatalSignal) {
  const std::pair<std::string_view, int> cases[] = {
      {"TERM", SIGTERM}, {"HUP", SIGHUP}, {"ABRT", SIGABRT}};
  for (const auto& [name, number] : cases) {
    // exec puts the probe in the shell's place, so the status is its own. The limit keeps SIGABRT
    // from leaving a core file.
    TmuxSession session = start("sh -c 'ulimit -c 0; exec ./probe'");
    session.wait_until_idle();
    session.send_signal(name);
    EXPECT_EQ(session.wait_for_exit(), kEndedBySignal + number);
    EXPECT_TRUE(session.terminal_is_restored()) << name;
  }
}

TEST_F(RealTerminal, IsRestoredForTheNextProgramAndRetakenWhenThatIsMissing) {
  TmuxSession session = start();
  session.press("x");
  EXPECT_EQ(name_of(session, "Enter"), "character 13");
  EXPECT_THAT(session.row(2), HasSubstr("PROBE"));

  // Now there is a program to hand over to. The shell stays in the session, so the test polls the
  // terminal's state and does not wait for an exit.
  std::filesystem::create_symlink("/bin/sh", files.path() / "NEXT.EXE");
  session.press("x");
  session.wait_until("the terminal to be restored", [&] { return session.terminal_is_restored(); });
}

TEST_F(RealTerminal, IsGivenBackWhileTheProgramIsSuspended) {
  // "set -m" turns on job control, so the script goes on when the probe stops. The first Enter
  // then ends "read", and "fg" resumes the probe.
  TmuxSession session = start("sh -c 'set -m; ./probe; echo suspended; read line; fg'");
  session.press("s");
  session.wait_for("suspended");
  EXPECT_TRUE(session.terminal_is_restored());

  session.press_now("Enter");
  EXPECT_EQ(name_of(session, "Enter"), "character 13");
  EXPECT_THAT(session.row(2), HasSubstr("PROBE"));
  EXPECT_EQ(session.cursor(), std::nullopt);
  session.press("q");
  EXPECT_EQ(session.wait_for_exit(), 0);
  EXPECT_TRUE(session.terminal_is_restored());
}

TEST_F(RealTerminal, TerminationWaitsForWhatIsUninterrupted) {
  TmuxSession session = start();
  session.press("u");
  session.wait_until_idle();
  session.send_signal("TERM");
  EXPECT_EQ(session.wait_for_exit(), kEndedBySignal + SIGTERM);
  EXPECT_THAT(files.lines("RECORD.TXT"), ElementsAre("character 27", "whole"));
  EXPECT_TRUE(session.terminal_is_restored());
}

TEST_F(RealTerminal, ClosingItEndsTheProgramEvenWithoutASignal) {
  // An ignored signal stays ignored across exec, so the second probe has to notice the closed
  // terminal by itself.
  for (const char* command : {"./probe", "sh -c 'trap \"\" HUP; exec ./probe'"}) {
    for (const auto& [key, shown] :
         {std::pair{"Enter", "13"}, {"w", "working"}, {"u", "uninterrupted"}}) {
      TmuxSession session = start(command);
      session.press(key);
      session.wait_for(shown);
      session.hang_up();
    }
    EXPECT_THAT(files.lines("RECORD.TXT"), ElementsAre("character 27", "whole")) << command;
    // Otherwise the second command could pass on the record left by the first.
    files.remove("RECORD.TXT");
  }
}

TEST_F(RealTerminal, WithoutOneOnlyALineCanBePrinted) {
  // With standard output sent to OUT the message is still expected on the screen, so it has to
  // take another way out.
  for (const char* command :
       {"./probe </dev/null", "./probe >OUT", "TERM=dumb ./probe", "TERM=nonesuch ./probe"}) {
    TmuxSession session = start(command);
    EXPECT_EQ(session.wait_for_exit(), 1) << command;
    EXPECT_EQ(session.row(0), "This program needs a text terminal of 80x25, named in TERM.");
    EXPECT_TRUE(session.terminal_is_restored()) << command;
  }
  EXPECT_EQ(start("./probe refused </dev/null >OUT").wait_for_exit(), 0);
  EXPECT_EQ(files.read("OUT"), "refused\n");
}

}  // namespace
}  // namespace orv::test
