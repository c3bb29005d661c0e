/*
 * Runs whole imports and checks what they leave in the three stores, in the log and on the screen.
 * Most tests set up a small market, take a snapshot of its files, import a few lines and compare
 * the files with the snapshot or read the records back. Where several cases share a test, the
 * snapshot is restored before each, so that none sees the effects of another. The last tests let
 * disk writes fail, at the end one after the other, and check that repeating the import completes
 * the stores.
 */
#include <filesystem>
#include <map>

#include "lib/program/library_state.h"
#include "quote_import/import_fixture.h"
#include "sample/sample.h"
#include "support/numbered_help.h"

namespace orv::test {
namespace {

using testing::AnyOf;
using testing::Contains;

class QuoteImportTest : public ImportTest {
 protected:
  using Snapshot = std::map<std::string, std::string>;

  // Two days of a stock, of the breadth and of 45 options are there already.
  void add_small_market() {
    add_history({.ticker = "IBM"}, {10, 10});
    // Eight letters, so that the ticker ABCDEFGHI, if cut to eight, would hit this history.
    add_history({.ticker = "ABCDEFGH"}, {10, 10});
    add_history({.ticker = "OIL", .kind = SecurityKind::Future}, {10, 10});
    add_options("IBM", 50);
    // The first date itself takes no record, so the file starts on the trading day before the 4th.
    ASSERT_EQ(create_breadth_file(on(12, 31, 1998)), Result::Ok);
    ASSERT_EQ(import("$ADV 1/4/99 0 0 4\n$ADV 1/5/99 0 0 5\n" + option_quotes("IBM", "1/4/99", 45) +
                     option_quotes("IBM", "1/5/99", 45)),
              Result::Ok);
  }

  // The data files, without the indexes, which note the time of every use.
  Snapshot snapshot() const {
    Snapshot contents;
    for (const std::string directory : {"MARKET/", "STOCKS/", "OPTIONS/"}) {
      for (const auto& entry : std::filesystem::directory_iterator{files.path() / directory}) {
        const std::string name = directory + entry.path().filename().string();
        if (!name.ends_with(".IDX")) contents[name] = files.read(name);
      }
    }
    return contents;
  }

  // Writes back the files of the snapshot and empties the log. It does not remove files made
  // since.
  void restore(const Snapshot& contents) const {
    for (const auto& [name, bytes] : contents) files.write(name, bytes);
    files.write("COMM.ER", "");
  }

  // Row 5, with the ticker in column 30, the date in column 42 and the text from column 2.
  static constexpr ProgressRow kProgress{5, 30, 42, 2};
};

TEST_F(QuoteImportTest, ImportsAMixedFileIntoTheSampleAndAgainToTheSameEffect) {
  files.remove("VEKPARMS.IDX");
  ASSERT_EQ(sample::write_sample({.tickers = 3, .first_date = kFirstDay, .last_date = on(3, 29)}),
            Result::Ok);
  const char* const quotes =
      "INTERDAY\r\n"
      "#SPXAB,19990331,2.5,2.75,0,30,400\r\n"
      "LATE,03/31/1999,51,49,50.25,120049,0\r\n"
      "$ADV,990330,0,0,1200,0,0\r\n"
      "$SPX,3-30-99,4001,4010.5,3990,4005.25,0,0\r\n"
      "SPXMA,99/03/31,7,7.125,0,5,60\r\n"
      "LATE,3.30.99,50,51,49,49.5,100,0\r\n"
      "$DECL,990330,0,0,800,0,0\r\n"
      "UNKNOWN,990330,1,1,1,1,0\r\n\x1A";
  Snapshot first_import;
  for (int round = 0; round < 2; ++round) {
    // Taken at the start of each round, so after the loop it holds the outcome of the first
    // import, before the second one.
    first_import = snapshot();
    ASSERT_EQ(import(quotes), Result::Ok);
    // The line for the 30th comes later in the file but is stored first. The line for the 31st
    // gives no open, which becomes the previous close of 49.5. The volume is kept in hundreds, so
    // 120049 becomes 1200.
    EXPECT_EQ(prices_of("LATE", on(3, 31)), (DailyPrices{49.5, 51, 49, 50.25, 1200}));
    EXPECT_EQ(dates_of("LATE").last_final, on(3, 31));
    EXPECT_EQ(prices_of("SPX", on(3, 30)), (DailyPrices{4001, 4010.5, 3990, 4005.25}));
    EXPECT_EQ(breadth_of(on(3, 30)), (BreadthDayRecord{1200, 800, 0, 2000}));
    const OptionSeriesTable options = options_of("SPX", on(3, 31));
    ASSERT_EQ(options.size(), 2U);
    EXPECT_EQ(options[0].symbol + options[1].symbol, "SPXABSPXMA");
    EXPECT_EQ(options[0].figures, (OptionFigures{2.5, 2.75, 30, 400}));
    EXPECT_EQ(options[1].figures, (OptionFigures{7, 7.125, 5, 60}));
  }
  EXPECT_TRUE(snapshot() == first_import);
  EXPECT_THAT(log(), testing::Not(Contains(testing::EndsWith("discarded"))));
}

TEST_F(QuoteImportTest, EachBadLineGetsItsEntryAndChangesNothing) {
  add_small_market();
  // This is where "..\OUT" leads from STOCKS, so a ticker used unchecked as a file name would
  // alter the copy.
  files.write("OUT.DTA", files.read("STOCKS/IBM.DTA"));
  install_numbered_help();
  const Snapshot before = snapshot();

  // A bad date or an overlong line is logged under the date of the quote file, the others under
  // their own. Several values lie just past a limit: 214748364800 is 2147483648 hundreds, one too
  // many for 31 bits, and 16777216 needs a fourth byte. 0.02 is less than 1/32 and would be stored
  // as zero.
  const std::pair<std::string, std::string> kCases[] = {
      {"", "unknown ticker 03/31/99 bad date (data line 1)"},
      {"IBM", "IBM 03/31/99 bad date (data line 1)"},
      {"IBM 2/30/99 11 9 10 100", "IBM 03/31/99 bad date (data line 1)"},
      {"#IBMAA 1/5/2070 1 2", "#IBMAA 03/31/99 bad date (data line 1)"},
      {"IBM 1/5/99 11 9 10 " + std::string(3000, '1'), "IBM 03/31/99 line too long (data line 1)"},
      {"IBM 1/5/99 11 9 nan 100", "IBM 01/05/99 11.00 9.00 nan 100"},
      {"IBM 1/5/99 1e999 9 10 100", "IBM 01/05/99 value out of range"},
      {"IBM 1/5/99 nan 11 9 10 100 0", "IBM 01/05/99 value out of range"},
      {"IBM 1/5/99 65536 9 10 100", "IBM 01/05/99 value out of range"},
      {"IBM 1/5/99 11 9 10 -100", "IBM 01/05/99 value out of range"},
      {"IBM 1/5/99 11 9 10 214748364800", "IBM 01/05/99 value out of range"},
      {"OIL 1/5/99 11 9 10 100 2147483648", "OIL 01/05/99 value out of range"},
      {"..\\OUT 1/5/99 11 9 10 100", "..\\OUT 01/05/99 bad ticker"},
      {"ABCDEFGHI 1/5/99 11 9 10 100", "ABCDEFGHI 01/05/99 bad ticker"},
      {"$ADV 1/5/99 0 0 32768", "$ADV 01/05/99 value out of range"},
      {"$NUHI 1/5/99 nan", "$NUHI 01/05/99 value out of range"},
      {"$UVOL 1/5/99 0 0 0 4294967296", "$UVOL 01/05/99 value out of range"},
      {"#IBMAA 1/5/99 2 1", "IBMAA 01/05/99 2.00 1.00 0.00 0 0 option data"},
      {"#IBMAA 1/5/99 1 32767.9999", "IBMAA 01/05/99 value out of range"},
      {"#IBMAA 1/5/99 0.02 1", "IBMAA 01/05/99 value out of range"},
      {"#IBMAA 1/5/99 1 2 0 16777216", "IBMAA 01/05/99 value out of range"},
      {"#IBMAAX 1/5/99 1 2", "IBMAAX 01/05/99 bad ticker"},
      {"#/..AA 1/5/99 1 2", "/..AA 01/05/99 bad ticker"}};
  for (const auto& [line, entry] : kCases) {
    SCOPED_TRACE(line.substr(0, 40));
    // This also empties the log, so the entry expected below is the only one in it.
    restore(before);
    script(sees_message(kQuotesDiscardedMessage), Key::Enter);
    EXPECT_EQ(import(line + "\n"), Result::Ok);
    EXPECT_THAT(log(), ElementsAre(entry + " - discarded"));
    EXPECT_TRUE(snapshot() == before);
  }
  EXPECT_EQ(files.read("OUT.DTA"), before.at("STOCKS/IBM.DTA"));
}

TEST_F(QuoteImportTest, TheLaterQuoteStandsAndLinesAreCountedAcrossBatches) {
  add_history({.ticker = "IBM"});
  std::string quotes = "INTERDAY\n\x1A\n";
  for (int line = 1; line <= 1200; ++line) {
    // Odd lines quote the 4th and even lines the 5th, and the volume in hundreds is the number of
    // the line. The stored volume therefore tells which line won: 1199 and 1200 are the last of
    // each. The header and the \x1A line are not counted.
    const char* const date = line == 7 || line == 1100 ? "never" : line % 2 ? "1/4/99" : "1/5/99";
    quotes += "IBM " + std::string{date} + " 11 9 10 " + std::to_string(100 * line) + '\n';
  }
  EXPECT_EQ(import(quotes), Result::Ok);
  EXPECT_EQ(prices_of("IBM", on(1, 4)).volume, 1199);
  EXPECT_EQ(prices_of("IBM", on(1, 5)).volume, 1200);
  EXPECT_THAT(log(), ElementsAre("IBM 03/31/99 bad date (data line 7) - discarded",
                                 "IBM 03/31/99 bad date (data line 1100) - discarded"));
}

TEST_F(QuoteImportTest, FillsOnlyTheStoresThatAreOn) {
  add_small_market();
  const Snapshot before = snapshot();
  const char* const quotes =
      "$ADV 1/6/99 0 0 6\nIBM 1/6/99 11 9 10 100\n#IBMAA 1/6/99 1 2\nIBMAB 1/6/99 1 2\n";
  // A small y, or no letter at all, leaves a store off: "yyY" fills the options alone and "NY" the
  // stocks alone.
  const std::tuple<const char*, int, double, std::size_t> kCases[] = {
      {"YNN", 6, 0, 0}, {"NY", 0, 10, 0}, {"yyY", 0, 0, 1}, {"NYY", 0, 10, 2}};
  for (const auto& [letters, advances, close, series] : kCases) {
    SCOPED_TRACE(letters);
    restore(before);
    EXPECT_EQ(import(quotes, letters), Result::Ok);
    EXPECT_EQ(breadth_of(on(1, 6)).advances, advances);
    EXPECT_EQ(prices_of("IBM", on(1, 6)).close, close);
    EXPECT_EQ(options_of("IBM", on(1, 6)).size(), series);
  }
}

TEST_F(QuoteImportTest, ReadsTheCallersStreamAndDoesNothingWithoutQuotes) {
  add_small_market();
  const std::int64_t writes = disk().writes;
  EXPECT_EQ(run_quote_import({true, true, true}, {}, "NOWHERE\\"), Result::Ok);
  EXPECT_EQ(import(""), Result::Ok);
  // The count covers the writes of the program and not those of files.write, which has just made
  // the empty quote file.
  EXPECT_EQ(disk().writes, writes);

  files.write("OTHER.TXT", "IBM 1/6/99 11 9 10.5 100");
  // VEKDATA.DAT is empty at this point, so the price can only come from the stream passed in. Its
  // one line has no line end and is read all the same.
  EXPECT_EQ(run_quote_import({.stocks = true}, {}, "IN\\", platform::TextReader{"OTHER.TXT"}),
            Result::Ok);
  EXPECT_EQ(prices_of("IBM", on(1, 6)).close, 10.5);
}

// Unlike a missing one, which is an empty import, as a directory in its place.
TEST_F(QuoteImportTest, AQuoteFileThatWontOpenIsLoggedAndGivesTheOpensError) {
  add_small_market();
  const Snapshot before = snapshot();
  // Setting up the market has left a quote file, which would be in the way of the directory.
  files.remove("IN/VEKDATA.DAT");
  files.make_directory("IN/VEKDATA.DAT");
  EXPECT_EQ(run_quote_import({true, true, true}, {}, "IN\\"),
            to_result(platform::Error::AccessDenied));
  EXPECT_THAT(log(), ElementsAre("IN\\VEKDATA.DAT"));
  EXPECT_TRUE(snapshot() == before);
}

TEST_F(QuoteImportTest, ShowsProgressAndStopsOnAConfirmedEscape) {
  add_history({.ticker = "IBM"});
  // The quotes are sorted by day, so the 4th is shown first although it comes last in the file.
  // Enter accepts the N on offer and the run goes on. A y pressed while no question is open does
  // nothing, and only the second Escape, answered with y, stops the run.
  script(WhileBusy{Key::Escape}, sees({5, 2}, "updating VEK files          IBM         01/04/99"),
         sees({11, 15}, "You have pressed ESCape."),
         sees({17, 15}, "Are you sure that you wish to stop processing?  N"), Key::Enter,
         WhileBusy{key_of('y')}, WhileBusy{Key::Escape}, sees({5, 42}, "01/06/99"), "y");
  EXPECT_EQ(import("IBM 1/7/99 9 9 9 1\nIBM 1/6/99 9 9 9 1\nIBM 1/5/99 9 9 9 1\nIBM 1/4/99 9 9 9 1",
                   "YYY", kProgress),
            Result::Failed);
  // The day on the screen when the run was stopped has been stored, and the 7th has not.
  EXPECT_EQ(dates_of("IBM").last, on(1, 6));
  EXPECT_EQ(text_at({5, 30}), "closing files...");
  EXPECT_EQ(colours_at({5, 30}), kTestColours.normal.blinking());
  EXPECT_EQ(row_text(11), "");
}

TEST_F(QuoteImportTest, UnattendedTheQuestionWaitsAMinuteForItsAnswer) {
  library_state().unattended = true;
  // With no key after the Escape, the question ends as a No.
  script(WhileBusy{Key::Escape});
  EXPECT_FALSE(confirm_escape());
  script(WhileBusy{Key::Escape}, WhileBusy{key_of('Y'), 5});
  EXPECT_TRUE(confirm_escape());
}

TEST_F(QuoteImportTest, OnlyAFullDiskStopsTheRun) {
  add_small_market();
  const Snapshot before = snapshot();
  const char* const quotes = "IBM 1/6/99 11 9 10 100\nOIL 1/6/99 11 9 10 100\n";
  script(sees("FILE ACCESS ERROR"), Key::Enter);
  // An error of this kind costs only the ticker it strikes: IBM fails and is logged, and OIL is
  // still stored.
  fail_one_write(1, platform::Error::Io);
  EXPECT_EQ(import(quotes, "NYN"), Result::IoError);
  EXPECT_EQ(dates_of("OIL").last, on(1, 6));
  EXPECT_THAT(log(), ElementsAre("IBM"));

  restore(before);
  script(sees("OUT OF DISK SPACE"), Key::Enter);
  // With no error named, the write fails for want of disk space, and the run ends before it gets
  // to OIL.
  fail_one_write(1);
  EXPECT_EQ(import(quotes, "NYN"), Result::Failed);
  EXPECT_EQ(dates_of("OIL").last, on(1, 5));
  EXPECT_THAT(log(), ElementsAre("IBM"));
}

// The parameter tells whether the disk stays full, or one write fails for another reason.
class FailingWriteTest : public QuoteImportTest, public testing::WithParamInterface<bool> {};

TEST_P(FailingWriteTest, IsReportedLosesNothingAndCanBeMadeGood) {
  add_small_market();
  // The failures below bring up boxes at points that differ from write to write, so no fixed
  // script would fit.
  close_every_box();
  const Snapshot before = snapshot();
  // A run that breaks off after writing a day and before compacting it can leave series without
  // prices. They are no quotes, so they are left out of the comparison.
  const auto priced = [](DayNumber day) {
    OptionSeriesTable table = options_of("IBM", day);
    std::erase_if(table, [](const auto& series) { return !series.figures.has_prices(); });
    return table;
  };
  const OptionSeriesTable fourth = priced(on(1, 4));
  const OptionSeriesTable old_fifth = priced(on(1, 5));
  // The quotes extend the breadth and the IBM history far past their last days, put 47 series in
  // place of 45 on the 5th, and give the 6th 21 series, one more than a block holds.
  const std::string quotes =
      "$ADV 1/6/99 0 0 6\n$ADV 3/1/99 0 0 7\nIBM 3/1/99 11 9 10.5 100\n"
      "OIL 1/6/99 11 9 10 100\n" +
      option_quotes("IBM", "1/5/99", 47, 2) + option_quotes("IBM", "1/6/99", 21, 3);
  const std::int64_t writes_before = disk().writes;
  ASSERT_EQ(import(quotes), Result::Ok);
  // The undisturbed run tells how many writes there are, and the loop below lets each of them fail
  // in turn.
  const std::int64_t writes = disk().writes - writes_before;
  const Snapshot complete = snapshot();
  const OptionSeriesTable new_fifth = priced(on(1, 5));
  const OptionSeriesTable sixth = priced(on(1, 6));
  ASSERT_EQ(new_fifth.size() + sixth.size(), 47U + 21U);

  for (int write = 1; write <= writes; ++write) {
    SCOPED_TRACE(write);
    restore(before);
    // A full disk refuses the later writes too, until mend_disk() is called, while the other
    // failure strikes once.
    GetParam() ? fill_disk_at_write(write) : fail_one_write(write, platform::Error::Io);
    const Result result = import(quotes);
    mend_disk();
    // Opening a list does without noting the time in its index.
    if (result == Result::Ok && snapshot() == complete) continue;
    EXPECT_NE(result, Result::Ok);
    if (!GetParam()) {
      // A single failed write leaves exactly one entry, which names the store it struck.
      EXPECT_THAT(log(), ElementsAre(AnyOf("mts", "IBM", "OIL", "OPTIONS\\DO_IBM.DAT")));
    }
    EXPECT_EQ(prices_of("IBM", on(1, 5)).close, 10);
    EXPECT_EQ(breadth_of(on(1, 5)).advances, 5);
    // The stored quotes have volume 1 and the new ones 2, so a mixture of the two would match
    // neither table.
    EXPECT_THAT(priced(on(1, 5)), AnyOf(old_fifth, new_fifth));
    EXPECT_THAT(priced(on(1, 6)), AnyOf(IsEmpty(), sixth));

    ASSERT_EQ(import(quotes), Result::Ok);
    EXPECT_EQ(prices_of("IBM", on(3, 1)).close, 10.5);
    EXPECT_EQ(breadth_of(on(3, 1)).advances, 7);
    // The whole tables are compared here, not just the priced series, so the second import must
    // also clear away what the broken one left behind.
    EXPECT_EQ(options_of("IBM", on(1, 4)), fourth);
    EXPECT_EQ(options_of("IBM", on(1, 5)), new_fifth);
    EXPECT_EQ(options_of("IBM", on(1, 6)), sixth);
  }
}

INSTANTIATE_TEST_SUITE_P(AtEveryWrite, FailingWriteTest, testing::Bool(),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace orv::test
