/*
 * Gives the import tests a fixed clock, standard settings and short ways to build price histories,
 * option lists and quote files and to read the stores back. A test builds what it needs with the
 * add functions, runs import() and then compares the stores or the log. The readers open the data
 * files at each call, so they see what has reached the disk.
 */
#pragma once

#include <string>
#include <vector>

#include "quote_import/market_file.h"
#include "quote_import/option_days.h"
#include "quote_import/quote_import.h"
#include "sample/data_directory.h"
#include "store/market_lists.h"
#include "support/machine_test.h"

namespace orv::test {

using namespace quote_import;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes the month first, as most of the quote lines do, while date_to_day_number takes the day
// first.
constexpr DayNumber on(int month, int day, int year = 1999) {
  return date_to_day_number(day, month, year);
}

// A data directory without any market on Wednesday 31 March 1999. The 4th of January is a Monday.
class ImportTest : public MachineTest {
 protected:
  static constexpr DayNumber kToday = on(3, 31);
  static constexpr DayNumber kFirstDay = on(1, 4);

  // The ASSERT macros return from the function they stand in, which a constructor does not allow,
  // so a failure here is only recorded.
  ImportTest() {
    set_clock(day_number_to_date(kToday));
    ParameterBlock settings = sample::standard_parameters(kToday);
    settings.colours = kTestColours;
    EXPECT_EQ(sample::write_parameters(settings), Result::Ok);
  }

  // Replaces the quote file of an earlier call. The letters switch on breadth, stocks and options
  // in that order, and only a capital Y counts.
  Result import(std::string_view quotes, std::string_view letters = "YYY",
                ProgressRow progress = {}) {
    files.write("IN/VEKDATA.DAT", quotes);
    return run_quote_import(RunOptions::from_letters(letters), progress, "IN\\");
  }

  // Without the label.
  std::vector<std::string> log() const {
    constexpr std::string_view kLabel = "DB Update:  ";
    std::vector<std::string> lines = files.lines("COMM.ER");
    for (std::string& line : lines) {
      if (line.starts_with(kLabel)) line.erase(0, kLabel.size());
    }
    return lines;
  }

  void close_every_box() {
    // Answers a request for a key when the script has none to give.
    terminal().unscripted_key = [] { return Key::Enter; };
  }

  // The history has no days unless it is given closes.
  static void add_history(PriceFileHeader header, const std::vector<double>& closes = {},
                          DayNumber first = kFirstDay) {
    // Overrides the dates in the caller's header, so that the three of them start out equal.
    header.dates = {first, first, first};
    EXPECT_EQ(sample::add_series(header, sample::daily_closes(first, closes)), Result::Ok);
  }

  static DailyPrices prices_of(std::string_view ticker, DayNumber day) {
    PriceFileHandle history = open_price_file(ticker, IfMissing::Report);
    return read_price_record(history, day).prices;
  }

  static PriceDates dates_of(std::string_view ticker) {
    return open_price_file(ticker, IfMissing::Report).header.dates;
  }

  static BreadthDayRecord breadth_of(DayNumber day) {
    MarketFile market = open_market_file(IfMissing::Report);
    return read_market_record(market, day).record;
  }

  // Series 0, 1, ... 26 of IBM are IBMAA, IBMAB, ... IBMBA.
  static std::string series_symbol(std::string_view root, int number) {
    // Number 244 gives 244 / 26 = 9 and 244 % 26 = 10, which is JK. Beyond 675 the first letter
    // would run past Z.
    return std::string{root} + static_cast<char>('A' + number / 26) +
           static_cast<char>('A' + number % 26);
  }

  // The series have the keys XY00100, XY00101, ...; the inactive ones come first.
  static void add_options(const std::string& root, int active, int inactive = 0,
                          OptionFileKind kind = OptionFileKind::History,
                          DayNumber first = kFirstDay) {
    EXPECT_EQ(
        create_option_day_file(
            root, {.underlying = root, .kind = kind, .first_date = first, .last_date = first}),
        Result::Ok);
    KeyedFile list = KeyedFile::open(0, "OPTIONS\\" + root + "OPT", kOptionSeriesLayout);
    for (int number = 0; number < inactive + active; ++number) {
      // Up to number 899 the key keeps its three last digits, so keys sort in the same order as
      // the symbols.
      const std::string key = "XY00" + std::to_string(100 + number);
      KeyedRecord record{kOptionSeriesLayout};
      record.set_text(OptionSeriesField::Symbol, series_symbol(root, number));
      record.set_letter(OptionSeriesField::Status, number < inactive ? 'X' : kActiveStatus);
      record.set_text(OptionSeriesField::SeriesKey, key);
      EXPECT_TRUE(list.store(key, record).found());
    }
  }

  // For so many series from the first one given, each with the volume given.
  static std::string option_quotes(std::string_view root, std::string_view date, int count,
                                   int volume = 1, int first = 0) {
    std::string quotes;
    for (int number = first; number < first + count; ++number) {
      // The 1, the 2 and the volume are what a day stores; the 0 between them is not kept.
      quotes += '#' + series_symbol(root, number) + ' ' + std::string{date} + " 1 2 0 " +
                std::to_string(volume) + '\n';
    }
    return quotes;
  }

  static OptionDayFile day_file(const std::string& root) {
    // For an index this is the root of the day file, which can differ from the root in the
    // symbols.
    return open_option_day_file("OPTIONS\\DO_" + root + ".DAT");
  }

  static OptionSeriesTable options_of(const std::string& root, DayNumber day) {
    return read_option_day(day_file(root), day);
  }
};

}  // namespace orv::test
