/*
 * Checks log_system_message by the lines it leaves in COMM.ER, the Result it returns and the error
 * screens it shows. Expected screens and the keys that answer them are queued with script before
 * the call, since the call itself runs through them.
 */
#include "lib/files/message_log.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using MessageLog = MachineTest;

constexpr DayNumber kNewYear1995 = 5480;

TEST_F(MessageLog, EntriesAreAppendedAndWrappedUnderTheirLabel) {
  // The label and date "Reports:  01/01/95 " take 19 characters, so 58 letters just reach the
  // limit of 77 and one more moves the whole message to the next line.
  const std::string fits(77 - 19, 'a');
  // Two such words fit on an indented line, 10 + 28 + 1 + 28 = 67, but a third would reach 96.
  const std::string word(28, 'w');
  EXPECT_EQ(log_system_message(LogModule::Kinsight, "XYZ", kNewYear1995, "Short"), Result::Ok);
  for (const std::string& message : {fits, fits + 'b', word + ' ' + word + ' ' + word}) {
    EXPECT_EQ(log_system_message(LogModule::Reports, kNoSubject, kNewYear1995, message),
              Result::Ok);
  }

  const std::string indent(10, ' ');
  EXPECT_THAT(files.lines("COMM.ER"),
              testing::ElementsAre("Kinsight:  XYZ 01/01/95 Short", "Reports:  01/01/95 " + fits,
                                   "Reports:  01/01/95", indent + fits + 'b', "Reports:  01/01/95",
                                   indent + word + ' ' + word, indent + word));
}

TEST_F(MessageLog, AFailedCloseIsQuietButAFailedOpenIsShown) {
  fail_one_close(1);
  EXPECT_EQ(log_system_message(LogModule::Parvello, "IRA", kNewYear1995, "Lost"), Result::Missing);

  // A log that is there but may not be written is not called missing.
  disk().write_protected = true;
  const auto refused = sees({10, 17}, "Attempted to open a read-only file for writing.");
  script(sees("FILE OPEN ERROR - COMM.ER"), refused, Key::Enter);
  EXPECT_EQ(log_system_message(LogModule::Parvello, "IRA", kNewYear1995, "Lost"), Result::Failed);
  disk().write_protected = false;

  // A directory under the log's name cannot be opened for writing either, and must count as
  // Failed, not Missing.
  files.remove("COMM.ER");
  files.make_directory("COMM.ER");
  script(sees("FILE OPEN ERROR - COMM.ER"), refused, Key::Enter);
  EXPECT_EQ(log_system_message(LogModule::Parvello, "IRA", kNewYear1995, "Lost"), Result::Failed);
}

TEST_F(MessageLog, AFullDiskIsShown) {
  fill_disk_at_write(1);
  script(sees("OUT OF DISK SPACE"), sees({10, 6}, "You have run out of disk space"), Key::Enter);
  EXPECT_EQ(log_system_message(LogModule::Parvello, "IRA", kNewYear1995, "Lost"), Result::DiskFull);
  EXPECT_EQ(row_text(10), "");
}

}  // namespace
}  // namespace orv::test
