/*
 * Checks the smaller routines behind the report programs: report dates, ranges of indicators, the
 * stage screen, and the video and keyboard calls. They are called directly, without building
 * report tables. The video tests depend on the driver and mode kept in library_state(), which last
 * from call to call until restart() clears them, so the order of the calls matters there.
 */
#include <cmath>

#include "closed_report/indicators.h"
#include "closed_report/low_level.h"
#include "closed_report/output_screen.h"
#include "closed_report/report_dates.h"
#include "closed_report/report_programs.h"
#include "closed_report/report_test.h"
#include "lib/memory/heap.h"
#include "lib/program/library_state.h"
#include "lib/screen/video.h"

namespace orv::test {
namespace {

using namespace closed_report;
using ReportSupport = ReportTest;

TEST_F(ReportSupport, AReportStandsForTheLatestDayOrTheLastCompleteWeek) {
  struct Case {
    int code;
    DayNumber market_day, report_day, expected;
  };
  const DayNumber wednesday = on(6, 16, 1999);
  // For 911 a report from the day before moves up to the market day, while an older one stays. For
  // 912 the result is the last trading day of the latest complete week: Monday 06/07 gives Friday
  // 06/04, and a Friday gives itself. For 913 the same Monday gives the end of its own week,
  // 06/11.
  const Case cases[] = {
      {911, wednesday, on(6, 15, 1999), wednesday},
      {911, wednesday, on(6, 14, 1999), on(6, 14, 1999)},
      {912, wednesday, wednesday, on(6, 11, 1999)},
      {912, wednesday, on(6, 7, 1999), on(6, 4, 1999)},
      {913, wednesday, on(6, 7, 1999), on(6, 11, 1999)},
      {912, wednesday, on(6, 4, 1999), on(6, 4, 1999)},
      {912, wednesday, on(6, 5, 1999), on(6, 4, 1999)},
      {912, wednesday, on(4, 2, 1999), on(4, 1, 1999)},      // Good Friday.
      {912, wednesday, on(11, 25, 1998), on(11, 20, 1998)},  // Before Thanksgiving.
  };
  for (const Case& each : cases) {
    EXPECT_EQ(week_bounds_for_day(each.code, each.market_day, each.report_day), each.expected)
        << day_to_date_text(each.report_day);
  }

  ASSERT_TRUE(is_trading_day(wednesday));
  // With Thursday and Friday as holidays, Wednesday ends its week. The same arguments that gave
  // 06/11 above now give Wednesday itself.
  holiday_table().days = {on(6, 17, 1999), on(6, 18, 1999)};
  EXPECT_EQ(week_bounds_for_day(912, wednesday, wednesday), wednesday);
}

TEST_F(ReportSupport, ADateOutsideTheLatestDayOrWeekIsPointedOut) {
  const auto check = [&](ReportPeriod period, std::string_view date, bool allowed) {
    // The box has to be scripted before the call. For an allowed date the script stays empty, and
    // no box is expected.
    if (!allowed) script(sees_message(message::kDateOutOfRange), Key::Enter);
    check_report_date_range(period, date);
    EXPECT_TRUE(terminal().script_is_done()) << date;
  };
  using enum ReportPeriod;
  // The latest day is Wednesday 06/30/99, so the weekly range runs from the Friday before it to
  // the Friday after it, both included.
  check(Weekly, "06/24/99", false);
  check(Weekly, "06/25/99", true);
  check(Weekly, "07/02/99", true);
  check(Weekly, "07/03/99", false);
  check(Daily, "06/29/99", false);
  check(Daily, "06/30/99", true);
  check(Daily, "07/01/99", false);
  // Once the clock stands on the latest day itself, the day before it is accepted too, but not the
  // one before that.
  set_clock({1999, 6, 30});
  check(Daily, "06/29/99", true);
  check(Daily, "06/28/99", false);
}

TEST_F(ReportSupport, AnIndicatorWidensItsExtremesOrIsLogged) {
  std::array<double, 2> highest{}, lowest{};
  const auto check = [&](IndicatorSet set, double value) {
    return check_indicator_range(set, "ACME", 1, value, highest, lowest);
  };
  // Values strictly between -1000 and 1000 are accepted and widen the extremes in place 1. The two
  // refused values leave both arrays as they were, so 999.5 and -3 remain.
  EXPECT_EQ(check(IndicatorSet::First, 999.5), Result::Ok);
  EXPECT_EQ(check(IndicatorSet::First, -3), Result::Ok);
  EXPECT_EQ(check(IndicatorSet::First, 1000), Result::Failed);
  EXPECT_EQ(check(IndicatorSet::Second, -1000), Result::Failed);
  EXPECT_THAT(highest, ElementsAre(0, 999.5));
  EXPECT_THAT(lowest, ElementsAre(0, -3));
  EXPECT_THAT(files.read("COMM.ER"), HasSubstr(" Range error (LT delta) - Check price/volume"));
  EXPECT_THAT(files.read("COMM.ER"), HasSubstr(" Range error (MAC) - Check price/volume"));
}

TEST(ScaleToIndex, RoundsAndKeepsWithinTheLimit) {
  // (7 - 2) / 2 is 2.5, which rounds up to 3, while the quotient keeps its fraction.
  EXPECT_EQ(scale_to_index(7, 2, 2, 9).index, 3);
  EXPECT_EQ(scale_to_index(7, 2, 2, 9).quotient, 2.5);
  // (1 - 20) / 4 is negative, so the index stops at 0. At the other end a limit of 9.9 gives 9,
  // and a value that is not a number gives 0.
  EXPECT_EQ(scale_to_index(1, 20, 4, 9).index, 0);
  EXPECT_EQ(scale_to_index(1e30, 0, 1, 9.9).index, 9);
  EXPECT_EQ(scale_to_index(NAN, 0, 1, 9).index, 0);
  // A step of zero gives a quotient of 0 instead of a division by zero.
  EXPECT_EQ(scale_to_index(7, 2, 0, 9).quotient, 0);
}

TEST_F(ReportSupport, TheOutputScreenNamesTheStage) {
  draw_output_reports_screen(OutputStage::Start);
  // Screens are drawn over each other, and the status row must keep nothing of the stages before.
  draw_output_reports_screen(OutputStage::WeeklyGroups);
  draw_output_reports_screen(OutputStage::MarketLog);
  EXPECT_THAT(row_text(1), HasSubstr("═ Output Bundled Reports ═"));
  EXPECT_EQ(text_at({2, 0}, 79), "│ Status:    Market Log");
  EXPECT_EQ(text_at({4, 0}, 79), "│ Request:");
  EXPECT_EQ(text_at({21, 78}), "─┤");
}

using OwnRoutines = ReportTest;

// What the graphics driver was asked to do.
struct DriverCall {
  int mode, first_argument, second_argument;

  // ElementsAre compares calls with this, and PrintTo below is what the test library uses to show
  // them when they differ.
  bool operator==(const DriverCall&) const = default;
  friend void PrintTo(const DriverCall& call, std::ostream* out) {
    *out << "mode " << call.mode << " (" << call.first_argument << ", " << call.second_argument
         << ')';
  }
};

TEST_F(OwnRoutines, GraphicsModesGoThroughTheDriver) {
  EXPECT_TRUE(set_video_mode_with_driver(7, 0, 0));
  EXPECT_FALSE(set_video_mode_with_driver(135, 0, 0));
  // Without a driver, mode 132 is accepted and recorded here, but the BIOS mode stays 7, as the
  // later check shows.
  EXPECT_TRUE(set_video_mode_with_driver(132, 0, 0));
  EXPECT_EQ(library_state().driver_video.mode, 132);

  // Static, so that the driver can reach it without a capture.
  static std::vector<DriverCall> calls;
  library_state().driver_video.driver = [](int mode, int first_argument, int second_argument) {
    calls.push_back({mode, first_argument, second_argument});
  };
  EXPECT_TRUE(set_video_mode_with_driver(20, 1, 2));
  // This change to mode 3 still goes to the driver and leaves the BIOS at 7. The second one,
  // without arguments, goes to the BIOS and does not reach the driver.
  EXPECT_TRUE(set_video_mode_with_driver(3, 4, 5));
  EXPECT_EQ(get_video_mode().mode, 7);
  EXPECT_TRUE(set_video_mode_with_driver(3, 0, 0));
  EXPECT_EQ(get_video_mode().mode, 3);
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre(DriverCall{20, 1, 2}, DriverCall{3, 4, 5}));
  empty_routine();
}

// Whatever the program before it set, the next one sets a text mode through the BIOS.
TEST_F(OwnRoutines, EachProgramStartsWithoutAModeOrADriver) {
  static int driver_calls = 0;
  library_state().driver_video.driver = [](int, int, int) { ++driver_calls; };
  EXPECT_TRUE(set_video_mode_with_driver(20, 0, 0));
  // Clears the driver and its mode. If either were kept, leaving mode 20 could count a second
  // driver call.
  restart();
  EXPECT_TRUE(set_video_mode_with_driver(0, 0, 0));
  EXPECT_EQ(get_video_mode().mode, 0);
  // Sets the static counter back to zero, so that the test can be repeated in one process.
  EXPECT_EQ(std::exchange(driver_calls, 0), 1);
}

TEST_F(OwnRoutines, TheFatalScreenTakesTheModeCodeAsTheMode) {
  use_own_video_routines();
  parameters().video_mode_code = 0;
  // The mode is looked at while the fatal screen waits for its key, since the program ends
  // afterwards.
  script([] { EXPECT_EQ(get_video_mode().mode, 0); }, Key::Enter);
  run_to_end(fatal_out_of_memory);

  // In mode 4, neither writing nor clearing may bring back a text mode.
  run_video_service(4);
  write_text_at({0, 0}, {}, "text");
  clear_screen_colors({});
  EXPECT_EQ(get_video_mode().mode, 4);
  EXPECT_EQ(row_text(0), "");
}

TEST_F(OwnRoutines, TheBiosGivesTheKeysThatTheLibraryDoes) {
  script("P", Key::Down, Key::CtrlC, Key::CtrlBreak);
  // Both Ctrl-C and Ctrl-Break arrive as the same key, Break.
  for (const Key key : {key_of('P'), Key::Down, Key::Break, Key::Break}) {
    EXPECT_EQ(read_bios_key(), key);
  }
}

}  // namespace
}  // namespace orv::test
