#pragma once

#include <map>

#include "closed_report/books.h"
#include "closed_report/report_main.h"
#include "closed_report/tables.h"
#include "support/machine_test.h"
#include "support/numbered_help.h"

namespace orv::test {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// A data directory without accounts, in which the programs can be started.
class ReportTest : public MachineTest {
 protected:
  static constexpr std::string_view kToIndexBuilder = "ORVMOD6E.EXE T 868";
  static constexpr std::string_view kToMenu = "ORV.EXE T 868";

  ReportTest() {
    write_bare_market();
    install_numbered_help("VEKMOD3.MSG", 31);
    for (const char* program : {"ORV.EXE", "ORVMOD6D.EXE", "ORVMOD6E.EXE"})
      files.write(program, "");
  }

  // Gives the command line of the program that it starts in turn.
  std::string start(
      int (*program)(Arguments), std::string_view mode = "T",
      const std::function<void()>& prepare = [] {}) {
    restart();
    prepare();
    const std::array<std::string_view, 2> arguments{mode, "868"};
    return run_to_end([&] { EXPECT_EQ(program(arguments), 0); }).started;
  }

  std::string start_report(std::string_view mode = "T") {
    return start(closed_report::report_main, mode);
  }

  void build_and_index() {
    ASSERT_EQ(start_report(), kToIndexBuilder);
    dbase::Workspace db;
    ASSERT_EQ(closed_report::build_closed_position_indexes(db), Result::Ok);
  }

  bool has_report() const { return files.has("REPORTS/CORVCLS.DBF"); }

  std::map<std::string, std::string> contents_of(std::string_view directory) const {
    std::map<std::string, std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator{files.path() / directory}) {
      contents[file.path().filename()] = files.read(file.path().native());
    }
    return contents;
  }

  // Runs the program with each of its writes failing in turn, alone and with all that follow, and
  // answers the error boxes, expecting at least one and the accounts unchanged. `prepare` comes
  // before each run; `check` gets what it started.
  void check_each_failing_write(int (*program)(Arguments), const std::function<void()>& prepare,
                                const std::function<void(std::string_view started)>& check) {
    int boxes = 0;
    terminal().unscripted_key = [&] {
      EXPECT_THAT(screen_text(), HasSubstr("Press any key to exit help message."));
      ++boxes;
      return Key::Enter;
    };
    prepare();
    start(program);
    const std::int64_t writes = disk().writes;
    ASSERT_GT(writes, 2);

    for (int n = 1; n <= writes; ++n) {
      for (const bool stays_full : {false, true}) {
        SCOPED_TRACE("write " + std::to_string(n) + (stays_full ? " and all later ones" : ""));
        prepare();
        const auto accounts = contents_of("ACCOUNTS");
        boxes = 0;
        const std::string started =
            start(program, "T", [&] { stays_full ? fill_disk_at_write(n) : fail_one_write(n); });
        EXPECT_GT(boxes, 0);
        EXPECT_TRUE(contents_of("ACCOUNTS") == accounts);
        check(started);
      }
    }
  }
};

}  // namespace orv::test
