/*
 * Checks the starting of real programs, the lock on the data directory and the delaying of
 * termination signals. Work that replaces or ends the process runs in a child, whose exit code,
 * signal and error output are then compared.
 */
#include "platform/process.h"

#include <csignal>

#include "platform/signals.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace platform;

class HostProcess : public MachineTest {
 protected:
  // The process interface is replaced by one that really starts programs on the host.
  HostProcess() { machine().process = make_host_process(); }

  void write_program(std::string_view name, std::string_view contents) {
    files.write(name, contents);
    std::filesystem::permissions(files.path() / name, std::filesystem::perms::owner_all);
  }
};

TEST_F(HostProcess, TheNextProgramGetsTheTailsWordsAndAFreeDirectory) {
  // The script prints its arguments in angle brackets, then tries to lock its own directory
  // without waiting. It exits with 7 only if the lock is free.
  write_program("next.exe",
                "#!/bin/sh\nprintf '<%s>' \"$@\" >&2\nflock -n \"${0%/*}\" true && exit 7\n");
  const auto chain = [] {
    // The lock is held and a printer byte is pending when the program starts; the lock must be
    // released and the byte written by then.
    machine().directory_lock.acquire();
    machine().printer.put(0, 'p');
    std::ignore = start_program("NEXT.EXE", " T  868 $HOME;*");
  };
  // Blanks separate the words, and $HOME;* arrives unchanged because no shell expands it.
  EXPECT_EXIT(chain(), testing::ExitedWithCode(7), testing::Eq("<T><868><$HOME;*>"));
  EXPECT_EQ(files.read("LPT1.PRN"), "p");
}

TEST_F(HostProcess, AFailedStartSaysWhy) {
  // This file may be executed but has no "#!" line; PLAIN.EXE has the line but not the permission.
  write_program("TEXT.EXE", "exit 1\n");
  files.write("PLAIN.EXE", "#!/bin/sh\nexit 1\n");
  EXPECT_EQ(start_program("ABSENT.EXE", ""), Error::NotFound);
  EXPECT_EQ(start_program("TEXT.EXE", ""), Error::NotAProgram);
  EXPECT_EQ(start_program("PLAIN.EXE", ""), Error::NotAProgram);
}

TEST_F(HostProcess, OneProgramAtATimeHoldsTheDirectory) {
  DirectoryLock second;
  {
    DirectoryLock first;
    EXPECT_TRUE(first.acquire());
    EXPECT_FALSE(second.acquire());
  }
  EXPECT_TRUE(second.acquire());
  EXPECT_TRUE(std::filesystem::is_empty(files.path()));
}

TEST_F(HostProcess, TerminationWaitsForTheOutermostUninterrupted) {
  const auto work = [] {
    handle_signals();
    {
      const Uninterrupted outer;
      {
        const Uninterrupted inner;
        std::raise(SIGTERM);
      }
      // The signal came inside the inner guard, yet this text still appears; the process ends when
      // the outer guard goes.
      std::fputs("whole", stderr);
    }
    std::fputs(" and more", stderr);
  };
  EXPECT_EXIT(work(), testing::KilledBySignal(SIGTERM), testing::Eq("whole"));
}

}  // namespace
}  // namespace orv::test
