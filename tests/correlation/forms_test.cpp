/*
 * Types into the two request forms, one for a group of compared series and one for a pair or a
 * list of tickers, and checks the request that comes out. The tests follow the cursor, because a
 * form answers a bad entry by going back to the field at fault. The rest covers what surrounds the
 * forms: the list of tickers and its file, the estimate of disk space that a request must pass,
 * and the saved request from which the fields are filled.
 */
#include "correlation/forms.h"
#include "correlation/disk_estimate.h"
#include "correlation/group_form.h"
#include "correlation/pair_form.h"
#include "correlation/small_market.h"
#include "support/environment_variable.h"

namespace orv::test {
namespace {

using namespace correlation;

class Forms : public SmallMarket {
 protected:
  // Starts from an empty request each time, so nothing typed in an earlier edit carries over. The
  // script has to be queued beforehand.
  Result edit(Kind kind) {
    request = {kind};
    clear_screen_colors(colours().normal);
    return uses_pair_form(kind) ? edit_pair_request_form(request)
                                : edit_group_request_form({}, request);
  }

  // As a default argument, the location is that of the caller. A failure then names the line of
  // the script and not this lambda.
  static Action cursor_at(Position at,
                          std::source_location where = std::source_location::current()) {
    return [=] { EXPECT_EQ(get_cursor(), at) << "line " << where.line(); };
  }

  Request request;
};

TEST_F(Forms, OfferAYearOfWeeksOrOnceTwoMonthsOfDays) {
  // Choosing D moves the untouched start from a year to two months ago. Going back to W does not
  // move it again, so 11/28/99 stays.
  script(sees({2, 30}, "VEK Kinsight v2.00"), sees({3, 16}, "╒════════════ Group to All Stocks ═"),
         sees({6, 21}, "Group "), sees({8, 21}, "Period (W/D)                 W"),
         sees({10, 21}, "Starting date                01/28/99"),
         sees({12, 21}, "Ending date                  01/28/00"), "OIL\rD",
         sees({10, 50}, "11/28/99"), Key::Up, "W\r\r");
  ASSERT_EQ(edit(Kind::GroupToAllStocks), Result::Ok);
  EXPECT_EQ(request.timeframe, (Timeframe{on(11, 28, 1999), kLastDay, Period::Weekly}));
  EXPECT_EQ(request.reference.description, "Name of OIL");

  // A start of the user's own stays, and so does the pair form's.
  script("OIL\r\r060199", Key::Up, Key::Up, "D\r\r");
  ASSERT_EQ(edit(Kind::GroupToAllStocks), Result::Ok);
  EXPECT_EQ(request.timeframe.start, on(6, 1, 1999));
  script("OIL\rACME\rD\r\r");
  ASSERT_EQ(edit(Kind::GroupToTicker), Result::Ok);
  EXPECT_EQ(request.timeframe, (Timeframe{on(1, 28, 1999), kLastDay, Period::Daily}));
}

TEST_F(Forms, EndTheOfferYesterdayWhileTheMarketIsOpen) {
  set_clock({2000, 1, 28});
  script(sees({12, 50}, "01/27/00"), Key::Escape);
  EXPECT_EQ(edit(Kind::StockToAllStocks), Result::Escaped);
}

TEST_F(Forms, RefuseAReferenceOfTheWrongSortWithItsMessage) {
  using enum Kind;
  const struct {
    Kind kind;
    int help;
    std::string text;
    int message;
  } cases[] = {
      {StockToTicker, help::kSymbol, "DJI", message::kNotAStock},
      {StockToAllStocks, help::kSymbol, "CORN", message::kNotAStock},
      {StockToAllGroups, help::kSymbol, "ENRGY", message::kNotAStock},
      {StockToAllStocks, help::kSymbol, "GONE", message::kInactive},
      {GroupToTicker, help::kGroup, "ENRGY", message::kNotAGroup},
      {AllStocksInGroup, help::kGroup, "ACME", message::kNotAGroup},
      {SectorToAllGroups, help::kSector, "OIL", message::kNotASector},
      {AllGroupsInSector, help::kSector, "ACME", message::kNotASector},
      {IndexToTicker, help::kIndex, "ACME", message::kNotAnIndex},
      {IndexToAllSectors, help::kSymbol, "NONE", message::kUnknownSymbol},
      {StockToTicker, help::kSymbol, "..\\SPX", message::kUnknownSymbol},
      {AllPairs, help::kOutputFile, "ANAL.DBF", message::kBadFileName},
  };
  for (const auto& [kind, help, text, message] : cases) {
    SCOPED_TRACE(text);
    // The two forms have their first field in different columns.
    const Position field{6, uses_pair_form(kind) ? 32 : 50};
    // Nor does it get in by leaving the field some other way.
    script(Key::F1, sees_message(help), " ", text + '\r', sees_message(message), " ",
           cursor_at(field), Key::PageDown, Key::Down, cursor_at(field), Key::Escape);
    EXPECT_EQ(edit(kind), Result::Escaped);
  }
}

TEST_F(Forms, TakeASymbolOnlyWithEnterDownOrItsEighthCharacter) {
  add({.ticker = "LONGNAME"});
  // Enter on an empty field goes nowhere, and the eighth character moves on by itself. BOLT is
  // left with PageDown and so is not taken: LONGNAME remains.
  script("\r", cursor_at({6, 50}), "LONGNAME", cursor_at({8, 50}), Key::Up, "BOLT", Key::PageDown,
         cursor_at({18, 50}), "\r");
  ASSERT_EQ(edit(Kind::StockToAllStocks), Result::Ok);
  EXPECT_EQ(request.reference.symbol, "LONGNAME");
}

TEST_F(Forms, GoBackToTheFirstThingWrong) {
  // From 01/05/00 to 01/13/00 there is one Friday, 01/07, and a single period is refused. With
  // 01/14/00 as the end there are two, which is enough.
  script("ACME\rW", "010500010500", cursor_at({10, 50}),  // The end is not after the start.
         "\r011300", cursor_at({10, 50}),                 // A single Friday.
         "\r020100", cursor_at({12, 50}),                 // After the last market date.
         "011400");
  EXPECT_EQ(edit(Kind::StockToAllStocks), Result::Ok);

  // A ticker equal to the reference is refused like an empty one, and an erased period has to be
  // entered again.
  script("ACME\r", Key::PageDown, "\r", cursor_at({9, 32}), "\rACME\r", cursor_at({9, 32}),
         "GONE\r", sees_message(message::kInactive), " OIL\r", sees({7, 32}, "Name of ACME"),
         sees({10, 32}, "Name of OIL"), Key::CtrlD, "\r", cursor_at({12, 32}), "W\r\r");
  EXPECT_EQ(edit(Kind::StockToTicker), Result::Ok);
}

TEST_F(Forms, SayWhichFileIsMissing) {
  files.remove("STOCKS/TICLIST.IDX");
  files.remove("GROUPS/GRPLIST.DAT");
  files.remove("STOCKS/SPX.DTA");
  for (const auto& [kind, message] : {std::pair{Kind::StockToAllStocks, message::kNoTickerList},
                                      {Kind::GroupToAllSectors, message::kNoGroupList}}) {
    // The symbol cannot be checked without its list, but the form lets the user go on. The lack of
    // a market series then ends it with a result of its own.
    script("ANY\r", sees_message(message), " \r\r\r", sees_message(message::kNoMarketSeries), " ");
    EXPECT_EQ(edit(kind), kSeriesAbsent);
  }
}

TEST_F(Forms, KeepAListOfTickersSortedAndWithoutRepeats) {
  // SPX, typed as the single ticker, becomes the first entry of the list.
  script("ACME\rSPX\r", Key::Up, Key::CtrlEnter,
         sees({9, 12}, "╒══════════════════ List of Tickers"), sees({11, 14}, "SPX"),
         cursor_at({11, 25}));
  // The reference counts as a repeat as well, although it is not in the list itself.
  script("ACME\r", sees_message(message::kRepeatedTicker), " SPX\r",
         sees_message(message::kRepeatedTicker), " NONE\r", sees_message(message::kUnknownSymbol),
         " ");
  // Five tickers fill a row, 11 columns apart, so BOLT begins the second one. Deleting OIL closes
  // the gap and brings BOLT up to the first row, and FUND then replaces COGS.
  script("OIL\rGAS\rDJI\rCOGS\rBOLT\r", cursor_at({12, 25}), Key::Up, Key::Down,
         cursor_at({11, 25}), Key::CtrlBackspace,
         sees({11, 14}, "SPX        GAS        DJI        COGS       BOLT"),
         sees({12, 14}, "        "), Key::CtrlEnd, cursor_at({11, 58}), Key::Left, "FUND\r",
         Key::CtrlHome, Key::Left, cursor_at({11, 14}), Key::End, Key::Right, Key::PageDown,
         Key::F1, sees_message(help::kTickerList), " ", cursor_at({11, 25}), Key::Escape);
  script(sees({9, 14}, "Ticker            Multiple"), sees({10, 32}, "           "), Key::Up, "\r",
         sees({11, 14}, "BOLT       DJI"), "\r\r\r\r");
  ASSERT_EQ(edit(Kind::StockToTicker), Result::Ok);
  EXPECT_EQ(files.read("ANALLIST.TXT"), "BOLT\r\nDJI\r\nFUND\r\nGAS\r\nSPX\r\n");
  EXPECT_EQ(terminal().bells, 1);
}

TEST_F(Forms, TakeAListOfOneAsThatTickerAndRefuseAnEmptyOne) {
  // Closing an empty list leads back to the ticker field. After OIL is deleted only GAS is left,
  // which turns the list into an ordinary single ticker, so the file is empty.
  script("ACME\r\n\r", cursor_at({9, 32}), "\nOIL\rGAS\r", Key::CtrlHome, Key::CtrlBackspace,
         Key::Escape, sees({9, 32}, "GAS"), sees({10, 32}, "Name of GAS"), "\r\r\r");
  ASSERT_EQ(edit(Kind::StockToTicker), Result::Ok);
  EXPECT_TRUE(request.is_single_pair());
  EXPECT_TRUE(files.has("ANALLIST.TXT"));
  EXPECT_EQ(files.read("ANALLIST.TXT"), "");
}

TEST_F(Forms, CloseTheListAtItsFiftiethTicker) {
  script("ACME\r\n");
  // T10 to T59 are 50 tickers in ten rows of five, from row 11 to row 20. The last one stands at
  // the end of row 20, and taking it closes the list.
  for (int number = 10; number < 60; ++number) {
    add({.ticker = 'T' + std::to_string(number)}, {}, kLastDay, false);
    script('T' + std::to_string(number) + '\r');
  }
  // There is no room for the single ticker taken in between.
  script(cursor_at({12, 32}), Key::Up, "BOLT\r", Key::Up, "\n", cursor_at({11, 14}),
         sees({20, 58}, "T59"), Key::Escape, "\r\r\r");
  ASSERT_EQ(edit(Kind::StockToTicker), Result::Ok);
  EXPECT_EQ(files.lines("ANALLIST.TXT").size(), 50U);
}

TEST(DiskEstimate, CountsTableIndexesAndPairsWithoutWrapping) {
  const DiskEstimate year =
      estimate_disk_space(TableUse::Build, Kind::StockToAllStocks, {1, 365, Period::Weekly}, 1000);
  // 365 days are 52 weeks. Each stock takes 52 records of 79 bytes and 8 * 1024 bytes of indexes,
  // 12,300 in all, of which the largest index has 3 * 1024.
  EXPECT_EQ(year.total, 12'300'000U);
  EXPECT_EQ(year.largest_index, 3'072'000U);

  const Timeframe days{1, 3780, Period::Daily};
  // 26 bytes for each of 70,000 * 70,000 pairs. The total is far beyond 32 bits.
  EXPECT_EQ(estimate_disk_space(TableUse::Reuse, Kind::AllPairs, days, 70'000).total,
            127'400'000'000U);
  EXPECT_EQ(estimate_disk_space(TableUse::Build, Kind::StockToAllStocks, days, 70'000).total,
            70'000ULL * (79 * 3780 + (181 + 106 + 211) * 1024));
}

// 8 histories of 52 weeks: 98,400 bytes, and 24,576 for the largest index.
TEST_F(Forms, WarnOfAFullDiskAndGoBackToThePeriod) {
  const auto leave_free = [&](int bytes) {
    return Action{[=, this] { disk().pretended_free_space['C'] = bytes; }};
  };
  // The current drive must hold the table and, on top of it, the largest index once more for
  // sorting: 98,400 + 24,576 = 122,976. One byte less is refused. The box rounds to the nearest
  // thousand bytes.
  script(leave_free(98'399), "ACME\r\r\r\r",
         sees({10, 13}, "There is insufficient space on your drive associated"),
         sees({14, 13}, "You will need approximately 98K to accomplish"), " ", cursor_at({8, 50}),
         leave_free(122'975), "\r\r\r", sees("approximately 123K"), " ", leave_free(122'976),
         "\r\r\r");
  EXPECT_EQ(edit(Kind::StockToAllStocks), Result::Ok);

  for (const char* group : {"OIL", "GAS", "RAIL", "ENRGY", "TRANS"}) {
    files.remove(std::string{"GROUPS/"} + group + ".IDD");
  }
  // With these histories gone the form goes back to the period as well, but no box is queued for
  // it.
  script("ACME\r\r\r\r", cursor_at({8, 50}), Key::Escape);
  EXPECT_EQ(edit(Kind::StockToAllGroups), Result::Escaped);
}

TEST_F(Forms, NeedRoomForSortingOnTheCurrentDriveWhenTheGroupsHaveTheirOwn) {
  const EnvironmentVariable drive{"ORV_DRIVE_D", files.path() / "GROUPS"};
  restart();
  parameters().paths.stock = "STOCKS\\";
  parameters().paths.group = "D:\\";
  const auto fits = [&](std::uint64_t on_c, std::uint64_t on_d) {
    disk().pretended_free_space = {{'C', on_c}, {'D', on_d}};
    return check_disk_space(TableUse::Build, Kind::StockToAllStocks, {1, 365, Period::Weekly});
  };
  // On separate drives the two needs are not added up: the table and its indexes count against D,
  // the sorting against C. Each is tried at its exact limit and then one byte below.
  EXPECT_TRUE(fits(24'576, 98'400));
  script(sees({11, 13}, "with your group data path"), sees("approximately 98K"), " ");
  EXPECT_FALSE(fits(1'000'000, 98'399));
  script(sees({10, 13}, "There is insufficient space on your ORV drive "),
         sees({11, 13}, "to continue without running out of disk space."),
         sees({12, 13}, "          "), sees("approximately 25K"), " ");
  EXPECT_FALSE(fits(24'575, 98'400));

  parameters().paths.group = "E:\\";
  EXPECT_FALSE(check_disk_space(TableUse::Reuse, Kind::StockToAllStocks, {1, 365, Period::Weekly}));
}

TEST_F(Forms, ReadAsMuchOfASavedRequestAsThereIs) {
  SavedRequest saved{.name = "KEPT"};
  EXPECT_EQ(read_write_last_request(Access::Read, saved), Result::Missing);
  files.write("GROUPS/ANALYSIS.IDX", "2\r\n7000\r\n7100\r\n");
  EXPECT_EQ(read_write_last_request(Access::Read, saved), Result::FailedQuietly);
  // What could be read is taken over, and the rest keeps its value: the period stays unset and the
  // name is still KEPT.
  EXPECT_EQ(saved, (SavedRequest{Kind::StockToAllStocks, {7000, 7100, Period::Unset}, "KEPT"}));

  // Four lines, without the name, are still not a whole request, so the form offers its usual
  // period and start.
  files.write("GROUPS/ANALYSIS.IDX", "2\r\n7000\r\n7100\r\n0\r\n");
  script(sees({8, 50}, "W"), sees({10, 50}, "01/28/99"), Key::Escape);
  run_analysis(Kind::StockToAllStocks);

  // A period that is neither has to be entered.
  files.write("GROUPS/ANALYSIS.IDX", "99\r\n7000\r\n7100\r\n5\r\n\r\n");
  script(sees({10, 50}, "03/01/99"), Key::PageDown, "\r", cursor_at({8, 50}), Key::Escape);
  run_analysis(Kind::StockToAllStocks);
}

TEST(KindTexts, AreEmptyForAnUnknownKind) {
  // The frame adds a blank on each side, which is all that remains for an unknown kind.
  EXPECT_EQ(analysis_kind_name(Kind{7}, Framed::Yes), " Group to All Sectors ");
  EXPECT_EQ(analysis_kind_name(Kind{16}, Framed::Yes), "  ");
  EXPECT_EQ(kind_reference_label(Kind::None), "");
  EXPECT_EQ(kind_column_label(Kind{0}), "");
}

}  // namespace
}  // namespace orv::test
