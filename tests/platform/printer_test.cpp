/*
 * Checks that print jobs reach the right file byte for byte and that failures are reported. A job
 * is a run of single characters put to the first port and then finished. Its result comes from
 * finish, so errors during the characters must be kept until then.
 */
#include "support/environment_variable.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using platform::Error;

class PrinterPort : public MachineTest {
 protected:
  Error print(std::string_view text) {
    for (const char character : text) printer.put(0, character);
    return printer.finish();
  }

  platform::Printer& printer = platform::machine().printer;
};

TEST_F(PrinterPort, JobsAreAppendedUnchanged) {
  const std::string long_job(10'000, '\xC4');
  EXPECT_EQ(print("\33@\n\f"), Error::None);
  EXPECT_EQ(print(long_job), Error::None);
  EXPECT_EQ(files.read("LPT1.PRN"), "\33@\n\f" + long_job);
  EXPECT_TRUE(printer.status(0).ready());
  EXPECT_FALSE(printer.status(1).ready());
}

TEST_F(PrinterPort, TheEnvironmentNamesAnotherFileOrDevice) {
  {
    // The variable holds for this block alone, so the next case starts without it.
    const EnvironmentVariable named{"ORV_PRINTER", files.path() / "spool"};
    EXPECT_EQ(print("page"), Error::None);
    EXPECT_EQ(files.read("spool"), "page");
  }
  {
    // On Linux this device refuses all writes as if the disk were full.
    const EnvironmentVariable named{"ORV_PRINTER", "/dev/full"};
    EXPECT_EQ(print("page"), Error::DiskFull);
  }
  const EnvironmentVariable named{"ORV_PRINTER", files.path() / "absent/spool"};
  EXPECT_EQ(printer.status(0).bits, 0x08);
  EXPECT_EQ(print("page"), Error::NotFound);
  EXPECT_FALSE(files.has("LPT1.PRN"));
}

TEST_F(PrinterPort, ALostByteFailsItsJobButNotTheNext) {
  fail_one_write(1);
  EXPECT_EQ(print(std::string(10'000, 'x')), Error::DiskFull);
  EXPECT_EQ(print("next"), Error::None);
  // Nothing of the failed job is in the file, and its error isn't carried over to the next one.
  EXPECT_EQ(files.read("LPT1.PRN"), "next");
}

}  // namespace
}  // namespace orv::test
