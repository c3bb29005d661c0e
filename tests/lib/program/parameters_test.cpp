/*
 * Loads, updates and packs the 512-byte parameter block against a file whose bytes were chosen to
 * show where each setting comes from. The fixture writes the file and keeps a copy of it in
 * stored. Tests then compare the settings with the known bytes, or patch stored with the expected
 * change and compare the whole file, which also catches a write to a wrong place.
 */
#include "lib/program/parameters.h"

#include "lib/program/library_state.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace std::string_literals;
using testing::FieldsAre;

class Parameters : public MachineTest {
 protected:
  Parameters() {
    // Each colour byte holds its own offset, so a colour that comes out as 208 was read from byte
    // 208.
    std::string colour_bytes;
    for (int offset = 200; offset < 235; ++offset) colour_bytes += static_cast<char>(offset);
    // Dates use the signed form of put_signed_word. Day 5480 is 0x1568, stored low byte first as
    // 68 15. Day -3759 is 0xF151 in two's complement, and its high byte is stored one higher, as
    // F2. The s suffix keeps the bytes after an embedded zero.
    const std::pair<std::size_t, std::string> fields[] = {
        {0, "\x68\x15\x02\x0A\x0B"},  // Day 5480, 1 January 1995.
        {5, "C:\\MARKET"},
        {35, "STOCKS\\\0junk"s},
        {95, std::string(30, 'G')},
        {125, "ACC"},
        {155, "REP"},
        {185, "DMY-abcHPLyFD"},
        {200, colour_bytes},
        {240, "\x51\xF2"},  // Day -3759, 15 September 1969, a Monday.
        {254, "\x01\x02KEPT.1Z"},
        {511, "!"}};
    // Four bytes follow the block, so a write that shortens the file or runs past byte 511 changes
    // the comparison.
    files.write(kParametersFile, std::string(512, '\0') + "More");
    for (const auto& [offset, bytes] : fields) files.patch(kParametersFile, offset, bytes);
    stored = files.read(kParametersFile);
  }

  std::string stored;
};

TEST_F(Parameters, EveryFieldBecomesItsSetting) {
  ASSERT_EQ(load_parameters(ParameterMode::Read), Result::Ok);
  const ParameterBlock& settings = parameters();
  EXPECT_EQ(day_to_date_text(settings.last_market_date), "01-01-95");
  EXPECT_EQ(settings.video_mode_code, 2);
  // A path ends at its first zero byte and gets a backslash unless it has one. The third field is
  // all zeros and becomes a lone backslash, while the fourth fills its 30 bytes without a
  // terminator.
  EXPECT_THAT(settings.paths, FieldsAre("C:\\MARKET\\", "STOCKS\\", "\\",
                                        std::string(30, 'G') + '\\', "ACC\\", "REP\\"));
  EXPECT_EQ(settings.printer_type, "HPL");
  EXPECT_TRUE(settings.check_printer);
  EXPECT_EQ(settings.default_storage_type, PriceFormat::Fraction);
  EXPECT_EQ(settings.default_display_type, PriceFormat::TwoDecimals);
  EXPECT_THAT(colours(),
              FieldsAre(ColourPair{200, 201}, 208, ColourPair{209, 210}, ColourPair{211, 212},
                        ColourPair{213, 214}, 215, ColourPair{216, 217}, ColourPair{218, 219},
                        ColourPair{220, 221}));
  // Entry 7 lies at 240 + 2 * 7 = 254, where the bytes 01 02 make 0x0201. The date below is a
  // Monday, so only the table can turn it into a holiday.
  EXPECT_EQ(holiday_table().days[7], 0x0201);
  EXPECT_EQ(weekday_or_holiday(date_to_day_number(15, 9, 1969)), Weekday::Holiday);
  EXPECT_EQ(files.read(kParametersFile), stored);
}

// Loading can switch the check on but not off: the last "N" leaves it as the "Y" before it set it.
TEST_F(Parameters, ThePrinterCheckOnceOnStaysOn) {
  for (const auto& [letter, on] : {std::pair{"N", false}, {"Y", true}, {"N", true}}) {
    files.patch(kParametersFile, 195, letter);
    ASSERT_EQ(load_parameters(ParameterMode::Read), Result::Ok);
    EXPECT_EQ(parameters().check_printer, on);
  }
}

TEST_F(Parameters, AdvancingStoresTheLastTradingDayAndTheKeptSettings) {
  // This is a Sunday, so the last trading day is Friday, day 5485 or 0x156D. The mode, the two
  // kept bytes, the text and the letter come from memory, while the printer type is still read
  // from the file.
  set_clock({1995, 1, 8});
  parameters().video_mode_code = 1;
  parameters().kept_bytes = {3, 4};
  parameters().kept_text = "NEW";
  parameters().kept_letter = "Q";
  ASSERT_EQ(load_parameters(ParameterMode::AdvanceMarketDate), Result::Ok);
  stored.replace(0, 5, "\x6D\x15\x01\x03\x04").replace(256, 7, "NEW\0\0\0Q"s);  // Friday the 6th.
  EXPECT_EQ(files.read(kParametersFile), stored);
  EXPECT_EQ(parameters().printer_type, "HPL");
}

TEST_F(Parameters, WritingTheMarketDateChangesNothingElse) {
  parameters().last_market_date = 0x1234;
  ASSERT_EQ(load_parameters(ParameterMode::WriteMarketDate), Result::Ok);
  EXPECT_EQ(files.read(kParametersFile), stored.replace(0, 2, "\x34\x12"));
  // The empty printer type shows that this mode writes the date without loading the other
  // settings.
  EXPECT_EQ(parameters().printer_type, "");

  fill_disk_at_write(1);
  script(sees("OUT OF DISK SPACE"), Key::Enter);
  EXPECT_EQ(load_parameters(ParameterMode::WriteMarketDate), Result::DiskFull);
}

TEST_F(Parameters, PackingGivesBackTheBytesOfTheSettings) {
  ASSERT_EQ(load_parameters(ParameterMode::Read), Result::Ok);
  const std::string packed{text_of(pack_parameters(parameters()))};
  // The ranges leave out bytes that loading normalises, such as a path that gained its backslash
  // or the lowercase "y" at 195. The 30 G's do come back unchanged, because the added backslash
  // does not fit in their field.
  for (const auto [offset, width] :
       {ByteField{0, 14}, {95, 33}, {185, 4}, {192, 3}, {196, 6}, {208, 14}, {240, 23}}) {
    EXPECT_EQ(packed.substr(offset, width), stored.substr(offset, width)) << offset;
  }
}

TEST_F(Parameters, AMissingFileIsShownReadablyAndAnEmptyOneIsLeftAlone) {
  files.remove(kParametersFile);
  script(sees("FILE OPEN ERROR - VEKPARMS.IDX"), Action{[] {
           EXPECT_EQ(colours_at({8, 3}), (ColourPair{0, 7}));
           EXPECT_EQ(colours_at({10, 26}), (ColourPair{7, 0}));
         }},
         Key::Enter);
  EXPECT_EQ(load_parameters(ParameterMode::Read), Result::Failed);

  // An empty file counts as success, yet nothing is written and the paths stay empty instead of
  // becoming a backslash.
  files.write(kParametersFile, "");
  EXPECT_EQ(load_parameters(ParameterMode::AdvanceMarketDate), Result::Ok);
  EXPECT_EQ(files.read(kParametersFile), "");
  EXPECT_EQ(parameters().paths.stock, "");
}

}  // namespace
}  // namespace orv::test
