/*
 * Imports breadth lines such as $ADV and checks what they leave in the market file, both as raw
 * bytes and as records read back. The fixture first creates a file that starts on 4 January 1999.
 * Later imports add to what earlier ones stored, so their order within a test matters.
 */
#include "quote_import/import_fixture.h"

namespace orv::test {
namespace {

using namespace std::string_literals;

class BreadthStoreTest : public ImportTest {
 protected:
  BreadthStoreTest() { EXPECT_EQ(create_breadth_file(kFirstDay), Result::Ok); }

  std::string bytes() const { return files.read(kFile); }
  static PriceDates dates() { return open_market_file(IfMissing::Report).dates; }

  static constexpr std::string_view kFile = "MARKET/MKTDATA.DAT";
};

TEST_F(BreadthStoreTest, PutsEachFigureInItsPlace) {
  files.patch(kFile, 6, "kept");
  files.write(kFile, bytes() + std::string(512, 'x'));
  // Twenty weekdays after the first date.
  EXPECT_EQ(import("$ADV 2/1/99 9 9 1.9 9\n$DECL 2/1/99 9 9 2 9\n$UCHG 2/1/99 9 9 256 9\n"
                   "$NUHI 2/1/99 4 9 9 9\n$NULO 2/1/99 5 9 9 9\n$UVOL 2/1/99 9 9 9 4294967295\n"
                   "$DVOL 2/1/99 9 9 9 7\n$SVOL 2/1/99 9 9 9 8\n$TVOL 2/1/99 9 9 9 9\n"),
            Result::Ok);
  // The wanted figure stands among nines: third number for issues, first for highs and lows,
  // fourth for volumes. 1.9 is cut to 1, the total 259 is 1 + 2 + 256, and of $SVOL and $TVOL only
  // the 8 is kept.
  const std::string slot = "\1\0\2\0\0\1\3\1\4\0\5\0\xFF\xFF\xFF\xFF\7\0\0\0\10\0\0\0\0\0\0\0"s;
  // The slot begins at byte 640, which is 20 days of 32 bytes, and the x bytes around it are
  // cleared.
  EXPECT_EQ(bytes().substr(512), std::string(128, '\0') + slot + std::string(356, '\0'));
  // The days 6944 and 6972.
  EXPECT_EQ(bytes().substr(0, 10), "\x20\x1B\x3C\x1B\x3C\x1Bkept");
}

TEST_F(BreadthStoreTest, MergesWithWhatIsStored) {
  EXPECT_EQ(import("$NUHI 1/5/99 40\n$UCHG 1/5/99 0 0 300\n$SVOL 1/5/99 0 0 0 70\n"), Result::Ok);
  // The zero for $UCHG does not erase the stored 300, but $TVOL displaces the 70 of $SVOL.
  EXPECT_EQ(import("$ADV 1/5/99 0 0 1200\n$DECL 1/5/99 0 0 800\n$UCHG 1/5/99 0 0 0\n"
                   "$TVOL 1/5/99 0 0 0 90\n"),
            Result::Ok);
  EXPECT_EQ(breadth_of(on(1, 5)), (BreadthDayRecord{1200, 800, 300, 2300, 40, 0, 0, 0, 0, 90}));
}

TEST_F(BreadthStoreTest, ATotalThatDoesNotFitDiscardsItsNewParts) {
  EXPECT_EQ(import("$ADV 1/5/99 0 0 30000\n"), Result::Ok);
  // 30000 + 2768 is 32768, one more than a signed 16-bit count holds.
  EXPECT_EQ(import("$DECL 1/5/99 0 0 2768\n$NULO 1/5/99 7\n"), Result::Ok);
  EXPECT_EQ(breadth_of(on(1, 5)),
            (BreadthDayRecord{.advances = 30000, .total = 30000, .new_lows = 7}));
  EXPECT_THAT(log(), ElementsAre("$DECL 01/05/99 total of issues out of range - discarded"));
}

TEST_F(BreadthStoreTest, WritesOnlyTradingDaysAfterTheFirstDate) {
  const std::string before = bytes();
  // A day before the first date, the first date itself and a Saturday.
  EXPECT_EQ(import("$ADV 12/30/98 0 0 1\n$ADV 1/4/99 0 0 1\n$ADV 1/9/99 0 0 1\n"), Result::Ok);
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(import("$ADV 2/15/99 0 0 1\n"), Result::Ok);
  EXPECT_EQ(breadth_of(on(2, 15)), BreadthDayRecord{});
}

TEST_F(BreadthStoreTest, TheLastMarketDateIsNotFinalDuringTheDay) {
  EXPECT_EQ(import("INTRADAY  03/31/99\n$ADV 3/30/99 0 0 1\n$ADV 3/31/99 0 0 1\n"), Result::Ok);
  EXPECT_EQ(dates().last, on(3, 31));
  EXPECT_EQ(dates().last_final, on(3, 30));
}

TEST_F(BreadthStoreTest, SurvivesAFileThatIsDamagedOrMissing) {
  files.patch(kFile, 2, "\0\0"s);
  EXPECT_EQ(import("$ADV 1/5/99 0 0 1\n$ADV 2/1/99 0 0 2\n"), Result::Ok);
  EXPECT_EQ(breadth_of(on(1, 5)).advances, 1);

  files.write(kFile, bytes().substr(0, 600));
  // The cut falls in the block of 1 February, so that quote fails, yet 1 March in the next block
  // is stored.
  EXPECT_EQ(import("$ADV 2/1/99 0 0 3\n$ADV 3/1/99 0 0 4\n"), Result::Failed);
  EXPECT_EQ(breadth_of(on(3, 1)).advances, 4);

  files.remove(kFile);
  EXPECT_EQ(import("$ADV 1/5/99 0 0 1\n"), Result::Ok);
  EXPECT_FALSE(files.has(kFile));
  EXPECT_THAT(log(), ElementsAre("mts"));
}

}  // namespace
}  // namespace orv::test
