/*
 * Checks how the last used account and ticker are kept in two small files, and that neither a long
 * text nor a full disk causes trouble.
 */
#include "account_manager/last_account.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace account_manager;
using namespace std::string_literals;
using LastAccount = MachineTest;

TEST_F(LastAccount, IsWrittenOverTheOneBefore) {
  parameters().paths.option = "OPTIONS\\";
  files.make_directory("OPTIONS");
  EXPECT_EQ(load_last_position(LastUsed::Account, 5), "");

  save_last_position("SMITH", LastUsed::Account);
  save_last_position("AB", LastUsed::Account);
  save_last_position("XYZ", LastUsed::Ticker);
  // The file is not shortened: AB and its zero byte cover the first three bytes of SMITH, and
  // loading stops at that zero.
  EXPECT_EQ(files.read("OPTIONS/PFTPOS.DAT"), "AB\0TH\0"s);
  EXPECT_EQ(files.read("OPTIONS/TICPOS.DAT"), "XYZ\0"s);
  EXPECT_EQ(load_last_position(LastUsed::Account, 5), "AB");
  EXPECT_EQ(load_last_position(LastUsed::Ticker, 8), "XYZ");
}

TEST_F(LastAccount, CutsALongTextAndReportsNoFailure) {
  files.write("PFTPOS.DAT", "ABCDEFGHIJKLM");
  fill_disk_at_write(1);
  save_last_position("LOST", LastUsed::Account);
  EXPECT_EQ(load_last_position(LastUsed::Account, 5), "ABCDE");
}

}  // namespace
}  // namespace orv::test
