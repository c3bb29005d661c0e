/*
 * Provides a small set of price series on disk together with an independent calculation of the
 * coefficients that the program should find in them. The constructor writes the series through
 * add(), which also records each close in closes_; expected() works from that record alone, so
 * tests may damage the files without losing the right answer. Other helpers run an analysis from
 * scripted keys and read its coefficients from the screen, the table or the pairs file. A series
 * has to go through add() before expected() is asked about it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>

#include "correlation/analysis_run.h"
#include "correlation/messages.h"
#include "sample/data_directory.h"
#include "support/machine_test.h"
#include "support/numbered_help.h"

// A market of a few series around the turn of the year 2000, and the coefficients that follow from
// its closes by the textbook's arithmetic.
namespace orv::test {

using correlation::Kind;
using Coefficients = std::map<std::string, int>;
using Symbols = std::vector<std::string>;

// Takes the month first, as the scripted dates do, while date_to_day_number() takes the day first.
constexpr DayNumber on(int month, int day, int year) {
  return date_to_day_number(day, month, year);
}

// The span must cover every day in kDaily and kWeekly, the base included, or close_on() finds no
// close and throws.
inline constexpr DayNumber kFirstDay = on(11, 1, 1999);
inline constexpr DayNumber kLastDay = on(1, 28, 2000);

// The keys for the period and the two dates, and the days that they mean, the base first.
struct Dates {
  std::string keys;
  std::vector<DayNumber> days;
};

// The typed dates are 12/28/99 and 01/14/00, entered without separators or Enter. The base is 27
// December, the trading day before the first, so 15 days give 14 changes.
inline const Dates kDaily{
    "D122899011400",
    {on(12, 27, 1999), on(12, 28, 1999), on(12, 29, 1999), on(12, 30, 1999), on(12, 31, 1999),
     on(1, 3, 2000), on(1, 4, 2000), on(1, 5, 2000), on(1, 6, 2000), on(1, 7, 2000),
     on(1, 10, 2000), on(1, 11, 2000), on(1, 12, 2000), on(1, 13, 2000), on(1, 14, 2000)}};
// Friday 24 December is a holiday.
inline const Dates kWeekly{
    "W112999012500",
    {on(11, 26, 1999), on(12, 3, 1999), on(12, 10, 1999), on(12, 17, 1999), on(12, 23, 1999),
     on(12, 31, 1999), on(1, 7, 2000), on(1, 14, 2000), on(1, 21, 2000)}};

// CORN, a future, and GONE, with status 'I', do not belong here. The symbols are in alphabetical
// order, which expected_pair_lines() relies on for the order of its pairs.
inline const Symbols kStocks{"ACME", "BOLT", "COGS", "DJI", "FUND", "SPX"};
inline const Symbols kGroups{"GAS", "OIL", "RAIL"};
inline const Symbols kSectors{"ENRGY", "TRANS"};

enum class Measure { AgainstMarket, Plain };

struct TableRecord {
  bool deleted;
  std::string ticker, description, date, change, rank, type, coefficient;  // Without blanks.
};

class SmallMarket : public MachineTest {
 protected:
  SmallMarket() {
    using enum SecurityKind;
    EXPECT_EQ(sample::write_parameters(sample::standard_parameters(kLastDay)), Result::Ok);
    // Every number that the program uses, up to its last message.
    install_numbered_help(correlation::kHelpFile, correlation::message::kSeriesUnavailable);
    for (const char* ticker : {"ACME", "BOLT", "COGS"}) add({.ticker = ticker});
    add({.ticker = "SPX", .kind = Index});
    add({.ticker = "DJI", .kind = Index});
    add({.ticker = "FUND", .kind = MutualFund});
    add({.ticker = "CORN", .kind = Future});
    add({.ticker = "GONE", .status = 'I'});
    // GONE is a member although its status keeps it out of kStocks.
    add({.ticker = "OIL", .kind = GroupType::Group, .members = {"COGS", "GONE", "ACME"}});
    add({.ticker = "GAS", .kind = GroupType::Group});
    add({.ticker = "RAIL", .kind = GroupType::Group});
    add({.ticker = "ENRGY", .kind = GroupType::Sector, .members = {"OIL", "GAS"}});
    add({.ticker = "TRANS", .kind = GroupType::Sector});
  }

  // Whole closes for every weekday, different for each ticker; `changed` replaces some of them.
  void add(PriceFileHeader header, const std::map<DayNumber, double>& changed = {},
           DayNumber from = kFirstDay, bool listed = true) {
    // Seeding with the ticker gives a series the same closes in every run, so failures can be
    // repeated.
    std::seed_seq seed(header.ticker.begin(), header.ticker.end());
    std::mt19937 random{seed};
    std::vector<DatedPrices> days;
    for (DayNumber day = from; day <= kLastDay; ++day) {
      // Day numbers divide evenly by 7 on Mondays, so the highest remainders are the weekend.
      if (day % kDaysPerWeek >= kSlotsPerWeek) continue;
      // Random closes lie within 500 to 899. A replaced day draws no random number, so all random
      // closes after it move up by one draw and differ from those of an earlier add() of the same
      // ticker.
      const double close = changed.contains(day) ? changed.at(day) : 500.0 + random() % 400;
      // A second add() overwrites day by day; closes before a later `from` remain from the first.
      closes_[header.ticker][day] = close;
      days.push_back({day, {.close = close}});
    }
    if (header.name.empty()) header.name = "Name of " + header.ticker;
    EXPECT_EQ(listed ? sample::add_series(header, days) : sample::write_history(header, days),
              Result::Ok);
  }

  int expected(const std::string& a, const std::string& b, const Dates& dates,
               Measure measure = Measure::AgainstMarket) const {
    const std::vector<double> first = changes(a, dates, measure);
    const std::vector<double> second = changes(b, dates, measure);
    const auto n = static_cast<double>(first.size());
    double sum = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
      sum += std::pow(rank(first, i) - rank(second, i), 2);
    // Spearman's rank correlation times 1000, rounded. With n = 8 the divisor is 504: equal ranks
    // give a sum of 0 and 1000, reversed ranks a sum of 168 and 1000 - 2000 = -1000. There must be
    // at least two changes, or the divisor is 0.
    return static_cast<int>(std::lround(1000 - 6000 * sum / (n * n * n - n)));
  }

  Coefficients expected(const std::string& reference, const Symbols& compared, const Dates& dates,
                        Measure measure = Measure::AgainstMarket) const {
    Coefficients coefficients;
    for (const std::string& symbol : compared) {
      if (symbol != reference) coefficients[symbol] = expected(reference, symbol, dates, measure);
    }
    return coefficients;
  }

  std::vector<std::string> expected_pair_lines(const Symbols& symbols, const Dates& dates) const {
    std::vector<std::string> lines;
    for (auto a = symbols.begin(); a != symbols.end(); ++a) {
      for (auto b = a + 1; b != symbols.end(); ++b) {
        char line[64];
        // The widths 8 + 2 + 8 + 8 make the 26 columns of a line in the pairs file.
        std::snprintf(line, sizeof line, "%-8s  %-8s%8d", a->c_str(), b->c_str(),
                      expected(*a, *b, dates));
        lines.push_back(line);
      }
    }
    return lines;
  }

  std::vector<std::string> pair_lines() const {
    const std::vector<std::string> lines = files.lines("GROUPS/PAIRS.TXT");
    // Skips the four heading lines; the minimum keeps a shorter file from moving the start past
    // the end.
    return {lines.begin() + std::min<std::ptrdiff_t>(4, std::ssize(lines)), lines.end()};
  }

  // Types the keys, and gives the coefficients of the report that follows.
  Coefficients report_of(Kind kind, const std::string& keys) {
    Coefficients shown;
    // The coefficients are read by an action while the report is still displayed, since Escape
    // then leaves it.
    script(keys, sees("Kinsight Analysis"), Action{[&] { shown = coefficients_on_screen(); }},
           Key::Escape);
    run_until_form(kind);
    return shown;
  }

  // Runs the script, which must lead back to the form, and leaves from there.
  void run_until_form(Kind kind) {
    // These entries queue up behind whatever the caller has scripted, so the caller's keys run
    // first.
    script(sees("Enter symbol or ESCape"), Key::Escape);
    correlation::run_analysis(kind);
  }

  static Coefficients coefficients_on_screen() {
    Coefficients shown;
    // Covers the 19 rows of both halves, and so at most 19 series of each sign. Fourteen columns
    // hold the coefficient and the ticker but not the description; empty rows fail to parse and
    // are skipped.
    for (int row = 4; row <= 22; ++row) {
      for (const int column : {1, 41}) {
        std::istringstream words{text_at({row, column}, 14)};
        int coefficient = 0;
        std::string ticker;
        if (words >> coefficient >> ticker) {
          EXPECT_TRUE(shown.emplace(ticker, coefficient).second) << ticker << " is shown twice";
        }
      }
    }
    return shown;
  }

  std::vector<TableRecord> table_records() const {
    const std::string bytes = files.read("GROUPS/ANAL.DBF");
    std::vector<TableRecord> records;
    // A dBASE header takes 32 bytes, 32 for each of the 7 fields and an end mark: 257. A record is
    // the deletion mark and 78 bytes of fields: 79. The condition leaves out a trailing byte that
    // is no whole record.
    for (std::size_t at = 257; at + 79 <= bytes.size(); at += 79) {
      const auto field = [&](std::size_t offset, std::size_t width) {
        return std::string{trim(std::string_view{bytes}.substr(at + offset, width))};
      };
      records.push_back({bytes[at] == '*', field(1, 8), field(9, 39), field(48, 8), field(56, 11),
                         field(67, 6), field(73, 1), field(74, 5)});
    }
    return records;
  }

  Coefficients stored_coefficients() const {
    Coefficients stored;
    for (const TableRecord& record : table_records()) {
      // Records of single changes carry no coefficient and are passed over.
      if (!record.deleted && !record.coefficient.empty()) {
        stored[record.ticker] = std::stoi(record.coefficient);
      }
    }
    return stored;
  }

  std::vector<std::string> saved_request() const { return files.lines("GROUPS/ANALYSIS.IDX"); }
  bool saved_request_is_invalid() const {
    return files.read("GROUPS/ANALYSIS.IDX") == "-1\r\n-1\r\n-1\r\n-1\r\n\r\n";
  }

 private:
  double close_on(const std::string& ticker, const Dates& dates, std::size_t period) const {
    const double close = closes_.at(ticker).at(dates.days[period]);
    // A close of 0 stands for a missing price and is replaced by that of the period before, not of
    // the day before. The base, period 0, must have a positive close, because there is nothing
    // earlier to fall back on.
    return close > 0 ? close : close_on(ticker, dates, period - 1);
  }

  std::vector<double> changes(const std::string& ticker, const Dates& dates,
                              Measure measure) const {
    const auto value = [&](std::size_t period) {
      // SPX measured against itself is 1 in every period, so all its changes are equal.
      const double market = measure == Measure::Plain ? 1 : close_on("SPX", dates, period);
      return close_on(ticker, dates, period) / market;
    };
    std::vector<double> all;
    for (std::size_t period = 1; period < dates.days.size(); ++period) {
      all.push_back(value(period) / value(period - 1));
    }
    return all;
  }

  // One more than the number of higher changes, and of equal ones before it.
  static int rank(const std::vector<double>& changes, std::size_t of) {
    int rank = 1;
    for (std::size_t i = 0; i < changes.size(); ++i) {
      // Ties are broken by position, so no two changes share a rank: four equal changes rank 1, 2,
      // 3, 4.
      rank += changes[i] > changes[of] || (changes[i] == changes[of] && i < of);
    }
    return rank;
  }

  std::map<std::string, std::map<DayNumber, double>> closes_;
};

}  // namespace orv::test
