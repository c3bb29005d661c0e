/*
 * Checks price files on disk: finding one by its ticker, the two header blocks, the place of a
 * day's record, growth by blocks of zeros, and what remains after a failed write or close. The
 * fixture writes a stock file ACME and a group file METALS with headers only, so their first day
 * record has to be added. The header functions give the starting bytes as well as the expected
 * ones, and script() answers the error box that a test provokes.
 */
#include "store/price_file.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr DayNumber kMonday = 0x1569;  // 2 January 1995.
constexpr std::size_t kBlock = 512;

// That many weekdays after kMonday.
constexpr DayNumber weekday(int count) {
  // The count must not be negative. weekday(33) is six weeks and three days on: 5481 + 42 + 3 =
  // 5526.
  return static_cast<DayNumber>(kMonday + count / 5 * 7 + count % 5);
}

// The letters at 43 are the kind, the stored format and the display type. From 72 come the first,
// last and final dates, low byte first: 5481, 5483 and 5482, which are days 0, 2 and 1.
std::string stock_header(std::string_view letters = "SDF") {
  std::string bytes(2 * kBlock, '\0');
  bytes.replace(0, 4, "ACME").replace(8, 9, "Acme Corp").replace(43, 3, letters);
  return bytes.replace(55, 1, "A").replace(72, 6, "\x69\x15\x6B\x15\x6A\x15");
}

// The name starts at byte 5, so the header holds only five characters of METALS. The dates lie at
// 47, and the members take eight bytes each from 90.
std::string group_header() {
  std::string bytes(2 * kBlock, '\0');
  bytes.replace(0, 10, "METALMines")
      .replace(40, 2, "SA")
      .replace(47, 6, "\x69\x15\x6B\x15\x6A\x15");
  return bytes.replace(90, 4, "ACME").replace(98, 8, "LONGNAME");
}

class PriceFiles : public MachineTest {
 protected:
  PriceFiles() {
    parameters().paths.stock = "S\\";
    parameters().paths.group = "G\\";
    files.write("S/ACME.DTA", stock_header());
    files.write("G/METALS.IDD", group_header());
  }

  static PriceFileHandle open(std::string_view ticker = "ACME") {
    return open_price_file(ticker, IfMissing::Silent);
  }
  std::string acme() const { return files.read("S/ACME.DTA"); }
};

TEST_F(PriceFiles, AStockHeaderIsReadAndMadeByteForByte) {
  const PriceFileHeader header = open().header;
  EXPECT_EQ(header.name, "Acme Corp");
  EXPECT_TRUE(header.is(SecurityKind::Stock) && header.is_active());
  EXPECT_EQ(header.format, PriceFormat::TwoDecimals);
  EXPECT_EQ(header.display_type, PriceFormat::Fraction);
  EXPECT_THAT(header.dates, testing::FieldsAre(kMonday, kMonday + 2, kMonday + 1, kMonday + 2));

  files.remove("S/ACME.DTA");
  // A block holds 32 records of 16 bytes, so day 33 is the second record of the second data block,
  // at 512 + 16 = 528, and its close is 9 bytes further, at 537. The header keeps its last date
  // although this day is later.
  const DatedPrices days[] = {{weekday(33), {.close = 7.5}}};
  EXPECT_EQ(create_price_file(header, days), Result::Ok);
  EXPECT_EQ(acme(), stock_header() + std::string(2 * kBlock, '\0').replace(537, 3, "\7\0\x32"s));
}

TEST_F(PriceFiles, AGroupIsFoundBySixCharactersWhenNoStockHasTheTicker) {
  files.patch("G/METALS.IDD", 90, " AC ME  LONGNAME        HIDDEN");
  const PriceFileHeader header = open("METALSXY").header;
  EXPECT_EQ(header.ticker, "METALS");
  EXPECT_EQ(header.name, "Mines");
  EXPECT_TRUE(header.is(GroupType::Sector) && !header.is(SecurityKind::Stock));
  EXPECT_EQ(header.format, PriceFormat::TwoDecimals);
  EXPECT_THAT(header.members, ElementsAre("ACME", "LONGNAME"));
  EXPECT_EQ(create_price_file(header), Result::Ok);
  EXPECT_EQ(files.read("G/METALS.IDD"), group_header());

  files.write("S/METALS.DTA", stock_header());
  EXPECT_EQ(open("METALS").header.type(), PriceFileType::Stock);
}

TEST_F(PriceFiles, OnlyAPlainTickerNamesAFile) {
  EXPECT_EQ(price_file_path(PriceFileType::Stock, "con"), "S\\conXX.DTA");
  EXPECT_EQ(price_file_path(PriceFileType::Group, "CONX"), "G\\CONX.IDD");

  files.write("S/LONGNAME.DTA", stock_header());
  files.write("S/LONGNAMES.DTA", stock_header());
  EXPECT_TRUE(open("LONGNAME").is_open());
  for (const char* ticker : {"LONGNAMES", "METALSXYZ", "METALS*", ".\\ACME", "./ACME", "..", ""}) {
    EXPECT_EQ(open(ticker).open_result, Result::Missing) << ticker;
  }
}

TEST_F(PriceFiles, OpenFailuresAreShown) {
  script(sees("FILE OPEN ERROR - NONE"), Key::Enter);
  EXPECT_EQ(open_price_file("NONE", IfMissing::Report).open_result, Result::Failed);
  script(sees("FILE OPEN ERROR - G\\NONE.IDD"), Key::Enter);
  EXPECT_EQ(open_group_price_file("NONE", IfMissing::Report).open_result, Result::Failed);

  // IfMissing::Silent doesn't cover a file that is there but cut short: it is reported, and the
  // group METALS isn't tried in its place.
  files.write("S/METALS.DTA", stock_header().substr(0, 511));
  script(sees("FILE OPEN ERROR - S\\METALS.DTA"), Key::Enter);
  const PriceFileHandle cut_off = open("METALS");
  EXPECT_EQ(cut_off.open_result, Result::Failed);
  EXPECT_FALSE(cut_off.is_open());
}

TEST_F(PriceFiles, ADayLiesAtItsSlotAndRecordsNeverStraddleBlocks) {
  // A record takes 16 bytes for SD and 24 for FI, so a block holds 32 or 21 of them. Day 40 is
  // record 8 of the second data block, at 128. Day 25 is record 4 there, at 96, because the last 8
  // bytes of the first block stay unused.
  for (const auto& [letters, days, offset] : {std::tuple{"SDD", 40, 3 * kBlock + 128},
                                              {"FII", 20, 2 * kBlock + 480},
                                              {"FII", 25, 3 * kBlock + 96}}) {
    files.write("S/ACME.DTA",
                (stock_header(letters) + std::string(2 * kBlock, '\0')).replace(offset, 1, "\x09"));
    PriceFileHandle history = open();
    EXPECT_EQ(read_price_record(history, weekday(days)).prices.open, 9);
    // The days are multiples of 5 and so Mondays; a Saturday shares the slot of the Monday after
    // it.
    const auto saturday_before = static_cast<DayNumber>(weekday(days) - 2);
    EXPECT_EQ(read_price_record(history, saturday_before).prices.open, 9);
    EXPECT_EQ(read_price_record(history, weekday(days - 1)).prices.open, 0);
  }
}

TEST_F(PriceFiles, ADayBeforeTheFirstDateTouchesNothing) {
  PriceFileHandle history = open();
  for (const DayNumber day : std::initializer_list<DayNumber>{kMonday - 1, kMonday - 60, -32768}) {
    EXPECT_EQ(read_price_record(history, day).result, Result::Missing);
    EXPECT_EQ(read_closes(history, std::array{day, kMonday}).result, Result::Missing);
    EXPECT_EQ(write_price_record(history, day, {.close = 1}), Result::Missing);
  }
  EXPECT_EQ(acme(), stock_header());
}

TEST_F(PriceFiles, ReadingPastTheEndAddsZeroBlocksAndKeepsWhatACutOffBlockHolds) {
  const std::string record(16, '\1');
  // Of these 27 bytes the whole record is kept, and the 11 of the unfinished second one become
  // zeros. Day 64 opens the third data block, so the file grows to three.
  files.write("S/ACME.DTA", stock_header() + record + record.substr(0, 11));
  PriceFileHandle history = open();
  EXPECT_THAT(read_price_record(history, weekday(64)),
              testing::FieldsAre(Result::Ok, DailyPrices{}));
  EXPECT_EQ(acme(), stock_header() + record + std::string(3 * kBlock - 16, '\0'));

  // The second header block keeps its 10 bytes and is only filled up with zeros.
  const std::string extension =
      stock_header().substr(0, kBlock + 10).replace(kBlock, 10, "trendlines");
  files.write("S/ACME.DTA", extension);
  history = open();
  EXPECT_EQ(read_price_record(history, kMonday).result, Result::Ok);
  EXPECT_EQ(acme(), extension + std::string(2 * kBlock - 10, '\0'));
}

TEST_F(PriceFiles, ClosesAreReadTogetherUpToAFailure) {
  PriceFileHandle history = open();
  for (const int day : {31, 32, 70}) {
    ASSERT_EQ(write_price_record(history, weekday(day), {.close = day + 0.5}), Result::Ok);
  }
  const std::array days{weekday(32), weekday(33), weekday(70), weekday(96), weekday(160)};
  // The file has three data blocks by now. Day 96 needs a fourth, the first write; day 160 needs
  // two more, so the second write fails there and the four closes read so far are returned. The
  // repeat succeeds and leaves 2 + 6 = 8 blocks.
  fail_one_write(2);
  script(sees("OUT OF DISK SPACE"), Key::Enter);
  EXPECT_THAT(read_closes(history, days),
              testing::FieldsAre(Result::DiskFull, ElementsAre(32.5, 0, 70.5, 0)));
  EXPECT_THAT(read_closes(history, days),
              testing::FieldsAre(Result::Ok, ElementsAre(32.5, 0, 70.5, 0, 0)));
  EXPECT_EQ(acme().size(), 8 * kBlock);
}

TEST_F(PriceFiles, EachOpenFileHasItsOwnBlock) {
  PriceFileHandle writer = open();
  PriceFileHandle reader = open();
  EXPECT_EQ(read_price_record(reader, kMonday).prices.close, 0);
  EXPECT_EQ(write_price_record(writer, kMonday, {.close = 5}), Result::Ok);
  // The reader still holds its block from before the write, so it has to ask for a fresh one to
  // see the 5.
  EXPECT_EQ(read_price_record(reader, kMonday, Refresh::Yes).prices.close, 5);
  reader = open("METALS");
  EXPECT_EQ(read_price_record(reader, kMonday).prices.close, 0);
}

TEST_F(PriceFiles, AFailedWriteLeavesNoTrace) {
  PriceFileHandle history = open();
  EXPECT_EQ(write_price_record(history, weekday(4), {.close = 70000}), Result::Failed);
  fail_one_write(1);
  script(sees("OUT OF DISK SPACE"), Key::Enter);
  EXPECT_EQ(write_price_record(history, weekday(4), {.close = 5}), Result::DiskFull);
  // The 5 must not linger in the handle's own block, from which this read could be answered, and
  // the last date must not move either.
  EXPECT_EQ(read_price_record(history, weekday(4)).prices.close, 0);
  EXPECT_EQ(history.header.dates.last, weekday(2));
}

TEST_F(PriceFiles, ClosingSettlesTheLastFinalDateAndKeepsTheOtherBytes) {
  // The file ends on day 2 and is final to day 1; day 4 is written.
  for (const auto& [loaded, end_of_day, final_date] : {std::tuple{4, EndOfDay::Yes, '\x6D'},
                                                       {5, EndOfDay::No, '\x6D'},
                                                       {4, EndOfDay::No, '\x6B'},
                                                       {2, EndOfDay::No, '\x6A'}}) {
    // Day 4 is 5485, or 0x156D, and becomes the last date. Without the end of the day, the final
    // date stays before the loaded day: for day 4 it is day 2, 0x6B, as day 3 was never written,
    // and for day 2 it is day 1, 0x6A. The filler must come through unchanged.
    std::string header = stock_header().replace(46, 9, "kept text").replace(78, 900, 900, 'x');
    files.write("S/ACME.DTA", header);
    PriceFileHandle history = open();
    EXPECT_EQ(write_price_record(history, weekday(4), {.close = 5}), Result::Ok);
    EXPECT_EQ(close_stock_price_file(history, weekday(loaded), end_of_day), Result::Ok);
    EXPECT_EQ(acme().substr(0, 2 * kBlock), header.replace(74, 3, "\x6D\x15"s + final_date));
  }
}

TEST_F(PriceFiles, TheHeaderIsRewrittenOnlyWhenAskedAndWhole) {
  PriceFileHandle history = open("METALS");
  EXPECT_EQ(close_price_file(history), Result::Ok);
  EXPECT_EQ(files.read("G/METALS.IDD"), group_header());
  history = open("METALS");
  EXPECT_EQ(close_price_file(history, kMonday), Result::Ok);
  EXPECT_EQ(files.read("G/METALS.IDD"), group_header().replace(51, 1, "\x6B"));

  history = open("METALS");
  // The file is cut after opening, so the handle still has a header, but closing must fail rather
  // than write it into a file too short for it.
  files.write("G/METALS.IDD", "cut");
  EXPECT_EQ(read_price_record(history, kMonday).result, Result::IoError);
  EXPECT_EQ(close_group_price_file(history, kMonday, EndOfDay::Yes), Result::FailedQuietly);
  EXPECT_FALSE(history.is_open());
  EXPECT_EQ(files.read("G/METALS.IDD"), "cut");
}

TEST_F(PriceFiles, AFailedCloseFailsTheRewrite) {
  PriceFileHandle history = open();
  fail_one_close(1);
  script(sees("A file close error"), Key::Enter);
  EXPECT_EQ(close_stock_price_file(history, kMonday, EndOfDay::Yes), Result::Failed);
  EXPECT_FALSE(history.is_open());
}

TEST_F(PriceFiles, TheWidestSpanOfDatesIsSafe) {
  files.patch("S/ACME.DTA", 72, "\x00\x81"s);
  PriceFileHandle history = open();
  EXPECT_THAT(read_closes(history, std::array<DayNumber, 2>{-32768, 32767}),
              testing::FieldsAre(Result::Ok, ElementsAre(0, 0)));
}

}  // namespace
}  // namespace orv::test
