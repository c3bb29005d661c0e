/*
 * Runs the menu program with scripted keys and checks how it ends: by starting another program or
 * with an exit code. Each run begins with a restart, and the command line of a started program
 * carries the number of the menu entry. The menu takes that number back as an argument to find its
 * place again.
 */
#include "menu/menu.h"

#include "sample/data_directory.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

class Menu : public MachineTest {
 protected:
  // Without a parameter file the menu ends with an error, so each test starts with one.
  Menu() { EXPECT_EQ(sample::write_parameters(sample::standard_parameters(0)), Result::Ok); }

  Ending run(std::vector<std::string_view> arguments) {
    restart();
    return run_to_end([&] { platform::exit_program(menu::menu_main(arguments)); });
  }
};

TEST_F(Menu, StartsTheChosenFunctionAndComesBackToItsEntry) {
  for (const char* program : {"ORVCORR.EXE", "ORVCLSMG.EXE", "ORVMOD6D.EXE"}) {
    files.write(program, "");
  }
  script(Key::Down, Key::Enter);
  EXPECT_EQ(run({}).started, "ORVCORR.EXE T 1650");
  // Up from the first entry wraps round to the last.
  script(Key::Up, Key::Enter);
  EXPECT_EQ(run({}).started, "ORVMOD6D.EXE T 868");
  script(Key::Enter);
  EXPECT_EQ(run({"T", "1104", "0"}).started, "ORVCLSMG.EXE T 1104");
  script(Key::Down, Key::Enter);
  EXPECT_EQ(run({"X", "1700"}).started, "ORVCORR.EXE T 1653");
}

TEST_F(Menu, GoesOnAfterAMissingProgramAndEndsOnEscape) {
  script(Key::Enter, sees("Function not installed."), Key::Space, sees("Index to All Sectors"),
         Key::Escape);
  EXPECT_EQ(run({}).exit_code, 0);
}

TEST_F(Menu, EndsInADirectoryWithoutParameters) {
  files.remove("VEKPARMS.IDX");
  script(sees("FILE OPEN ERROR - VEKPARMS.IDX"), Key::Space);
  EXPECT_EQ(run({}).exit_code, 1);
}

}  // namespace
}  // namespace orv::test
