/*
 * Checks how a program starts, from its arguments to its exit code, and how it hands over to
 * another program. start_up either returns a command line with the parameters loaded, or ends the
 * program, which run_to_end turns into a result that can be compared. The chaining tests do the
 * same for a replaced process, including one that cannot be started. Script entries check the
 * screen at the moment a key is wanted.
 */
#include "lib/program/startup.h"

#include "lib/help/help.h"
#include "lib/program/chain.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/video.h"
#include "support/machine_test.h"
#include "support/numbered_help.h"

namespace orv::test {
namespace {

using platform::Error;
using Words = std::vector<std::string_view>;

// The three rules differ in what they demand: a mode and some function code, a mode and exactly
// code 868, or mode T with the code left optional.
constexpr StartRules kAnyCode{.help_file = "OWN.MSG"};
constexpr StartRules kOneCode{.help_file = "OWN.MSG", .only_function_code = 868};
constexpr StartRules kMenuOnly{
    .help_file = "OWN.MSG", .mode_letters = "T", .needs_function_code = false};

class Startup : public MachineTest {
 protected:
  // A date other than zero tells whether the parameters were loaded, since the setting is 0 before
  // start_up reads the file.
  Startup() {
    ParameterBlock settings;
    settings.last_market_date = 5484;
    files.write(kParametersFile, text_of(pack_parameters(settings)));
  }
};

// The mode is judged by its first letter and by case, so "t" and "YT" fail although "T" passes. A
// refusal still ends with exit code 0, and it comes before the parameters are loaded, which the
// date of 0 shows.
TEST_F(Startup, WrongArgumentsAreRefusedInOneLine) {
  const std::pair<StartRules, Words> cases[] = {{kAnyCode, {}},         {kAnyCode, {"T"}},
                                                {kAnyCode, {"t", "1"}}, {kAnyCode, {"YT", "1"}},
                                                {kAnyCode, {"", "1"}},  {kOneCode, {"T", "869"}},
                                                {kMenuOnly, {}},        {kMenuOnly, {"X", "1"}}};
  for (const auto& [rules, words] : cases) {
    terminal().output.clear();
    EXPECT_EQ(run_to_end([&] { start_up(words, rules); }).exit_code, 0);
    EXPECT_EQ(terminal().output, "Please type CORV <CR> to Start VEK Orvandis\n");
    EXPECT_EQ(parameters().last_market_date, 0);
  }
}

// Leading blanks and a plus sign are skipped and reading stops at the first other character, so
// "1650abc" gives 1650 and "a1" gives 0. The tail keeps the first two words as typed, joined by
// one blank. A missing second word leaves that blank at the end, and a third word is dropped.
TEST_F(Startup, TheCodeIsALeadingNumberAndTheTailIsPassedOnWhole) {
  const struct {
    StartRules rules;
    Words words;
    int code;
    std::string_view tail;
  } cases[] = {{kAnyCode, {"Tree", "1650abc", "more"}, 1650, "Tree 1650abc"},
               {kAnyCode, {"X", "a1"}, 0, "X a1"},
               {kOneCode, {"X", " \t+868"}, 868, "X  \t+868"},
               {kMenuOnly, {"T"}, 0, "T "}};
  for (const auto& [rules, words, code, tail] : cases) {
    const CommandLine command_line = start_up(words, rules);
    EXPECT_EQ(command_line.function_code(), code);
    EXPECT_EQ(command_line.tail(), tail);
  }
}

TEST_F(Startup, HelpAndParametersAreThereUntilTheEnd) {
  install_numbered_help("OWN.MSG", 3);
  restart();
  start_up(Words{"T", "1"}, kAnyCode);
  EXPECT_EQ(parameters().last_market_date, 5484);
  script(sees_message(3), Key::Enter, WhileBusy{Key::Space});
  show_help_message(3);

  close_message_file();
  EXPECT_EQ(show_help_message(3), 3);
  EXPECT_FALSE(key_ready());
  // The screen's rows end at 24, so row 25 puts the cursor out of sight.
  EXPECT_EQ(get_cursor(), (Position{25, 0}));
  EXPECT_EQ(platform::machine().console.screen().cursor_shape, platform::CursorShape{});
}

TEST_F(Startup, ASecondProgramInTheDirectoryEndsAtOnce) {
  // The lock is held until the test ends, so start_up cannot get it. It ends with code 1, not the
  // 0 of refused arguments, and again before any parameters are loaded.
  platform::DirectoryLock first_program;
  ASSERT_TRUE(first_program.acquire());
  EXPECT_EQ(run_to_end([] { start_up(Words{"T", "1"}, kAnyCode); }).exit_code, 1);
  EXPECT_EQ(terminal().output, "Another VEK Orvandis program is running in this directory.\n");
  EXPECT_EQ(parameters().last_market_date, 0);
}

// The program's own name is taken off before the entry is called, so the entry sees one word. It
// returns 7 only for exactly that, and the value becomes the exit code.
TEST_F(Startup, TheEntryGetsTheArgumentsAndGivesTheExitCode) {
  std::string name = "A.EXE", mode = "T";
  char* argv[] = {name.data(), mode.data(), nullptr};
  const auto entry = [](Arguments words) { return words.size() == 1 && words[0] == "T" ? 7 : 8; };
  EXPECT_EQ(run_to_end([&] { run_program(2, argv, entry); }).exit_code, 7);
}

using Chaining = MachineTest;

// Can start nothing.
struct FailingProcess final : platform::Process {
  // Replacing the process fails with the chosen reason and returns, as a failed start does.
  // Leaving must not return to the caller, so exit throws an Ending that names no started program.
  explicit FailingProcess(Error reason) : error{reason} {}
  Error replace(const std::string&, std::vector<std::string>) override { return error; }
  void exit(int code) override { throw Ending{.started = {}, .exit_code = code}; }

  Error error;
};

// The first letter decides, so "Tx" goes back to the menu with both words passed on. The file has
// to exist, or the start would fail instead.
TEST_F(Chaining, OnlyModeTLeadsBackToTheMenu) {
  files.write("ORV.EXE", "");
  EXPECT_EQ(run_to_end([] { chain_to_menu_if_wanted({"Tx", "868"}); }).started, "ORV.EXE Tx 868");
  EXPECT_EQ(run_to_end([] { chain_to_menu_if_wanted({"X", "868"}); }).started, "");
}

// No ORV.EXE is written here, so the start fails, the box waits for a key, and the call returns to
// its caller.
TEST_F(Chaining, AMissingProgramIsShownAndTheCallerGoesOn) {
  script(sees({2, 32}, " FUNCTION ERROR "), sees({4, 28}, "Function not installed."),
         sees({6, 27}, "Press any key to continue"), Key::Enter);
  chain_to_program("ORV.EXE", "T 1");
  EXPECT_EQ(colours_at({6, 27}), (ColourPair{15, 7}));
  EXPECT_EQ(colours_at({3, 6}), kTestColours.popup_body);
  EXPECT_EQ(colours_at({24, 79}), (ColourPair{7, 0}));
}

TEST_F(Chaining, EachReasonHasItsTextOrNone) {
  const std::pair<Error, Action> cases[] = {
      {Error::NotAProgram, sees({4, 28}, "Call VEK for assistance")},
      {Error::TooManyOpenFiles, sees({4, 19}, "Too many open files. Cannot load function.")},
      {Error::Io, [] { EXPECT_EQ(screen_text(), std::string(25, '\n')); }},
      {Error::OutOfMemory, sees({1, 4}, "FATAL ERROR")}};
  for (const auto& [error, expectation] : cases) {
    platform::machine().process = std::make_unique<FailingProcess>(error);
    script(expectation, Key::Enter);
    // Set only if the call returns. It does for the first three reasons, and Error::Io does so
    // without drawing anything, but running out of memory ends the program.
    bool went_on = false;
    run_to_end([&] {
      chain_to_program("ORV.EXE", "T 1");
      went_on = true;
    });
    EXPECT_EQ(went_on, error != Error::OutOfMemory);
  }
}

}  // namespace
}  // namespace orv::test
