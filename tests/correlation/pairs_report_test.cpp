/*
 * Runs the report that copies from a pairs file the lines whose coefficient lies within two
 * limits. The form tests queue keys and expected screens with script(), start
 * run_pairs_file_report() and then look at GROUPS/OUT or the screen, while others call
 * filter_pairs_file() directly for its result. The fixture's saved request supplies the input
 * name, so a script that begins with Enter keeps PAIRS.TXT. The last test checks which output
 * names are accepted at all.
 */
#include "correlation/pairs_report.h"

#include "correlation/file_names.h"
#include "correlation/pairs_file.h"
#include "correlation/small_market.h"

namespace orv::test {
namespace {

using namespace correlation;
using testing::ElementsAre;

class PairsReport : public SmallMarket {
 protected:
  PairsReport() {
    // After the kind come the first and last day, the period and the name. The days are day
    // numbers: 7319 - 7302 = 17, as from 12/28/99 to 01/14/00.
    files.write("GROUPS/ANALYSIS.IDX", "11\r\n7302\r\n7319\r\n0\r\nPAIRS.TXT\r\n");
    // Four heading lines come before the pairs. 499 and 500 lie on either side of the default
    // lower limit, and the lines of two and four words must be skipped although 600 would fit. The
    // last line has three words and a fitting number, so its absence from the output shows that
    // reading ends at \x1A.
    files.write(
        "GROUPS/PAIRS.TXT",
        " Daily Data Base Analysis \r\nAll Stocks to All Stocks\r\n12/28/99 - 01/14/00\r\n\r\n"
        "ACME      BOLT         499\r\n"
        "ACME      COGS         500\r\n"
        "TWO 600\r\nFOUR WORDS 600 600\r\n"
        "ACME      DJI        -1000\r\n"
        "BOLT      COGS        1000\r\n"
        "\x1A END 600");
  }

  static std::string indented(std::size_t blanks, const char* text) {
    return std::string(blanks, ' ') + text;
  }
};

TEST_F(PairsReport, KeepsThePairsFrom500To1000UnlessToldOtherwise) {
  script(sees(" All Stocks to All Stocks Report "),
         sees({6, 21}, "Input File Name              PAIRS.TXT"), sees({10, 50}, " 1000"),
         sees({12, 50}, "  500"), "\rOUT\r\r\r", sees(" VEK Kinsight ═"),
         sees("BOLT      COGS        1000"), Key::Escape);
  run_pairs_file_report();
  // The indents centre each text in 75 columns, rounded down: 24 characters get (75 - 24) / 2 = 25
  // blanks, and 19 characters get 28.
  EXPECT_THAT(files.lines("GROUPS/OUT"), ElementsAre(indented(25, "Daily Data Base Analysis"),
                                                     indented(25, "All Stocks to All Stocks"),
                                                     indented(28, "12/28/99 - 01/14/00"), "",
                                                     indented(26, "Data Range (500 - 1000)"),
                                                     indented(24, "ACME      COGS         500"),
                                                     indented(24, "BOLT      COGS        1000")));
  // The last line is filled with blanks to 24 + 26 + 28 = 78 columns, and nothing follows its line
  // end.
  EXPECT_THAT(files.read("GROUPS/OUT"), testing::EndsWith("1000" + indented(28, "\r\n")));
}

TEST_F(PairsReport, RefusesALowerLimitAboveTheUpperAndSaysWhenNothingFits) {
  // The upper limit is asked first. With 400 there, the default lower limit of 500 is refused
  // until -999 replaces it.
  script("\rOUT\r400\r\r", sees("correlation lower limit"), "-999\r", Key::Escape);
  run_pairs_file_report();
  const std::vector<std::string> lines = files.lines("GROUPS/OUT");
  EXPECT_THAT(std::vector(lines.begin() + 4, lines.end()),
              ElementsAre(indented(26, "Data Range (-999 - 400)"), "", "", "", "", "",
                          indented(25, "(No data meets criteria.)")));

  // Both limits are inclusive: -1000 and 499 each match one pair.
  EXPECT_EQ(filter_pairs_file({"PAIRS.TXT", "OUT", -1000, 499}).count, 2);
}

TEST_F(PairsReport, NeverWritesOverItsInput) {
  const std::string before = files.read("GROUPS/PAIRS.TXT");
  script("\rPAIRS.TXT\r", sees_message(message::kBadFileName), " ", Key::Escape);
  run_pairs_file_report();
  // The input is changed after the output was accepted.
  script("OTHER\rPAIRS.TXT\r", Key::PageUp, "PAIRS.TXT\r", Key::PageDown, "\r",
         sees_message(message::kBadFileName), " ", Key::Escape);
  // PAIRS.TXT passes as output while the input is OTHER; Page Up then makes the input the same, so
  // the names must be compared again when the form is left.
  run_pairs_file_report();
  EXPECT_EQ(files.read("GROUPS/PAIRS.TXT"), before);

  files.write("GROUPS/ANALYSIS.IDX", "2\r\n1\r\n2\r\n0\r\n..\\SECRET\r\n");
  // A name taken from the saved request is checked like a typed one, even if the user never edits
  // it.
  script(Key::Up, sees_message(message::kBadFileName), " ", Key::Escape);
  run_pairs_file_report();
}

TEST_F(PairsReport, ShowsThatTheInputIsNotFoundAndMakesNoOutput) {
  script("NOSUCH\rOUT\r\r\r", sees("FILE OPEN ERROR - " + group_file_path("NOSUCH")),
         sees({10, 26}, "File or path name not found."), " ");
  run_pairs_file_report();
  EXPECT_FALSE(files.has("GROUPS/OUT"));
}

TEST_F(PairsReport, LeavesTheOutputAloneWhenTheInputIsNoPairsFile) {
  files.write("GROUPS/OUT", "precious");
  // The 12 characters of ANALYSIS.IDX fill the field, which moves the cursor on without Enter.
  // That file exists but does not begin with a pairs heading.
  script("ANALYSIS.IDXOUT\r\r\r");
  run_pairs_file_report();
  EXPECT_EQ(text_at({14, 34}, 10), "Loading...");
  EXPECT_EQ(files.read("GROUPS/OUT"), "precious");
}

TEST_F(PairsReport, EndsAtAHeadingThatIsCutOff) {
  files.write("GROUPS/SHORT", " Daily Data Base Analysis \r\nAll Stocks to All Stocks\r\n");
  EXPECT_EQ(filter_pairs_file({"SHORT", "OUT"}).result, Result::FailedQuietly);
}

// As a full disk during an analysis leaves it.
TEST_F(PairsReport, TakesASavedRequestThatIsCutOffForNone) {
  for (const char* saved :
       {"", "11\r\n", "11\r\n7302\r\n7319\r\n", "11\r\n7302\r\n7319\r\n0\r\n"}) {
    // None of these texts reaches the fifth line, which holds the name, so the form must come up
    // with an empty input field.
    files.write("GROUPS/ANALYSIS.IDX", saved);
    script(Key::Escape);
    run_pairs_file_report();
    EXPECT_EQ(text_at({6, 21}, 41), "Input File Name") << saved;
  }
  files.remove("GROUPS/ANALYSIS.IDX");
  script(sees({6, 21}, "Input File Name"), Key::Escape);
  run_pairs_file_report();
}

TEST_F(PairsReport, KeepsTheCursorInANameLeftEmpty) {
  files.remove("GROUPS/ANALYSIS.IDX");
  // Up in the first field, and Enter in the last after PgDn, leave the form once both names are in.
  script(Key::Up, "PAIRS.TXT\r", Key::PageDown, "\r", "OUT\r\r\r", sees(" VEK Kinsight ═"),
         Key::Escape);
  run_pairs_file_report();
  // Four heading lines, the data range and the two pairs within the default limits.
  EXPECT_EQ(files.lines("GROUPS/OUT").size(), 7U);
}

TEST_F(PairsReport, StopsAtEscapeAndKeepsWhatItHas) {
  script(WhileBusy{Key::Escape, 1});
  EXPECT_EQ(filter_pairs_file({"PAIRS.TXT", "OUT"}).result, Result::Escaped);
  // Five lines come before the pairs, so one pair had been written when Escape took effect.
  EXPECT_EQ(files.lines("GROUPS/OUT").size(), 6U);
}

TEST_F(PairsReport, ShowsThatTheLastBytesOfEitherFileWereLost) {
  fill_disk_at_write(1);
  script(sees("OUT OF DISK SPACE"), " ", sees("OUT OF DISK SPACE"), " ");
  EXPECT_EQ(filter_pairs_file({"PAIRS.TXT", "OUT"}).result, Result::DiskFull);
  EXPECT_EQ(write_all_pairs_file({}, {Kind::AllPairs, {}, {"PAIRS.TXT"}}), Result::DiskFull);
}

TEST_F(PairsReport, AllowsOnlyNamesThatHarmNoFileOfTheSuite) {
  for (const char* name : {"PAIRS.TXT", "ABCDEFGH.TXT", "ABCDEFGH", "SPX.DTA", "COMM.ER"}) {
    EXPECT_TRUE(is_usable_output_name(name)) << name;
  }
  for (const char* name :
       {"ABCDEFGHIJKL", "ABCDEFGHI.JK", "..\\COMM.ER", "../X", "C:X", "..", " ", "*.TXT",
        "ANAL.DBF", "RANAL.NDX", "ANALYSIS.IDX", "GRPLIST.DAT", "NEW.IDD"}) {
    EXPECT_FALSE(is_usable_output_name(name)) << name;
  }

  // "\\" and "C:\\" spell the root in two ways. The refusals below need both to count as one
  // directory, where the group files share their place with all the others.
  DataPaths& paths = parameters().paths;
  paths.group = "\\";
  paths.stock = paths.account = paths.option = paths.report = paths.market = "C:\\";
  EXPECT_TRUE(is_usable_output_name("PAIRS.DAT"));
  // SPX.DTA and COMM.ER were accepted above, when the directories differed. PAIRS.DAT stays
  // allowed, so the extension alone does not decide.
  for (const char* name : {"SPX.DTA", "TICLIST.IDX", "CLSA.DAT", "DO_ABC.DAT", "ORVCLSX.DBF",
                           "MKTDATA.DAT", "VEKPARMS.IDX", "ORV.EXE", "COMM.ER"}) {
    EXPECT_FALSE(is_usable_output_name(name)) << name;
  }
}

}  // namespace
}  // namespace orv::test
