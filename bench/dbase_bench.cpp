// The analysis table of a correlation run, with its three indexes.
// Usage: dbase_bench [series]

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "dbase/workspace.h"
#include "measure.h"

namespace orv::bench {
namespace {

using namespace dbase;

constexpr int kUsualSeries = 3000;
constexpr int kPeriods = 1265;

const DbfFieldDescriptor kFields[] = {
    {"TICKER", FieldType::Character, 8}, {"DESC", FieldType::Character, 39},
    {"DATE", FieldType::Character, 8},   {"PCHG", FieldType::Numeric, 11, 5},
    {"RPCHG", FieldType::Character, 6},  {"TYPE", FieldType::Character, 1},
    {"CORR", FieldType::Numeric, 5}};
constexpr std::string_view kByDate = "TICKER+DATE";
// Subtracting from 100 puts the largest change first within a ticker: 2.5 becomes 97.50000 and
// -2.5 becomes 102.50000. The fixed width of 11 makes text order agree with the order of the
// numbers.
constexpr std::string_view kByChange = "TICKER+STR(100-PCHG,11,5)";
// Adding 1000 keeps the key from going negative: coefficients from -1000 to 1000 become 0 to 2000,
// right-aligned in five places, so that they sort as numbers.
constexpr std::string_view kByCoefficient = "STR(1000+CORR,5,0)";

// Tickers and dates are plain counters of eight digits, which fill their fields exactly and sort
// as text in the order they were made. The dates are not days of a calendar.
struct Market {
  explicit Market(int series) {
    for (int i = 0; i < series; ++i) tickers.push_back(std::to_string(10'000'000 + i));
    for (int i = 0; i < kPeriods; ++i) dates.push_back(std::to_string(20'200'000 + i));
    std::normal_distribution<double> change{0, 2};
    // One flat array holds the changes series by series, so that of period p in series s stands at
    // s * kPeriods + p. append_series reads it straight through and relies on this size.
    changes.resize(tickers.size() * kPeriods);
    std::ranges::generate(changes, [&] { return static_cast<float>(change(random)); });
  }

  std::mt19937 random;
  std::vector<std::string> tickers;
  std::vector<std::string> dates;
  std::vector<float> changes;
};

void append_series(Workspace& db, const Market& market) {
  const DbfFieldRef date = db.field_ref("DATE");
  const DbfFieldRef change = db.field_ref("PCHG");
  const DbfFieldRef rank = db.field_ref("RPCHG");
  const DbfFieldRef coefficient = db.field_ref("CORR");
  auto next_change = market.changes.begin();
  int series = 0;
  for (const std::string& ticker : market.tickers) {
    // Clears what the previous series left behind, above all CORR. The ticker is then put once and
    // stays in the record for the whole series.
    db.record_clear();
    db.field_put_string(db.field_ref("TICKER"), ticker);
    for (int period = 0; period < kPeriods; ++period) {
      db.field_put_string(date, market.dates[period]);
      db.field_put_double(change, *next_change++);
      // 499 and 1265 have no common factor, so each rank from 1 to 1265 occurs once per series, in
      // scattered order: 1, 500, 999, 233 and so on. The sum checked in walk depends on this.
      db.field_put_int(rank, 1 + period * 499 % kPeriods);
      // CORR goes into the last record of a series alone. The values scatter between -1000 and
      // 1000; the first series gets 617 - 1000 = -383.
      if (period + 1 == kPeriods) db.field_put_int(coefficient, ++series * 617 % 2001 - 1000);
      if (failed(db.record_append())) require(false, "a record is appended");
    }
  }
}

void build(const Market& market, std::string_view table, bool indexed) {
  Workspace db;
  require(db.table_create(table, kFields) >= 0, "the table is created");
  // The indexes are named after the table's first letter, AR and AT for A.DBF. They are created
  // while the table is empty, so that every append has to update both.
  if (indexed) {
    require(db.index_create(std::string{table, 0, 1} + "R", kByChange) >= 0 &&
                db.index_create(std::string{table, 0, 1} + "T", kByDate) >= 0,
            "the indexes are created");
  }
  append_series(db, market);
  require(!failed(db.dbf_shutdown()), "the table is closed");
}

// Writes whole pages of 64 KiB, so the count is rounded up: 100,000 bytes become 131,072.
void write_bytes(std::uintmax_t count) {
  const std::vector<std::uint8_t> page(64 * 1024);
  platform::File file = platform::File::open("BYTES", platform::OpenMode::Create);
  for (std::uintmax_t done = 0; done < count; done += page.size()) {
    require(file.append(page) == platform::Error::None, "the bytes are written");
  }
}

void walk(Workspace& db, int step) {
  const DbfFieldRef rank = db.field_ref("RPCHG");
  std::int64_t sum = 0;
  for (Result result = step > 0 ? db.record_top() : db.record_bottom(); !failed(result);
       result = db.record_skip(step)) {
    sum += db.field_get_int(rank);
  }
  // The ranks of one series add up to 1265 * 1266 / 2 = 800,745. A record missed or read twice
  // would nearly always change the sum, in either direction of the walk.
  require(sum == std::int64_t{db.record_count()} * (kPeriods + 1) / 2, "every rank is read");
}

void measure_index(std::string_view table, std::string_view expression) {
  Workspace db;
  require(db.table_open(table) >= 0, "the table opens");
  measure("Index on " + std::string{expression}, [&] {
    // Closing is part of the measured time, so that it includes writing the index out. It is
    // opened again below for the walks.
    require(!failed(db.index_close(db.index_create("X", expression))), "the index is built");
  });
  require(db.index_open("X") >= 0, "the index opens");
  measure("  walk forward, reading a field", [&] { walk(db, 1); });
  measure("  walk backward", [&] { walk(db, -1); });
  measure("  go to 10,000 records at random, and skip", [&] {
    // Seeded by default, so each of the three indexes is asked for the same records.
    std::mt19937 random;
    std::uniform_int_distribution<RecordNumber> any{1, db.record_count()};
    for (int i = 0; i < 10'000; ++i) {
      // The record drawn may be the last in index order, with nothing to skip to, so the skip is
      // held to less than the move: it must merely not return Result::Failed.
      require(!failed(db.record_go(any(random))) && db.record_skip() != Result::Failed, "it moves");
    }
  });
  // Clears the name for the next expression, whose index is also called X.
  std::ignore = platform::remove_file("X.NDX");
}

void run(int series) {
  const ScratchMachine machine;
  Market market{series};
  std::printf("%d series of %d periods\n", series, kPeriods);

  measure("Append, with two indexes", [&] { build(market, "A.DBF", true); });
  std::uintmax_t bytes = 0;
  // The directory was empty before the build, so this adds up the table and its two indexes, the
  // amount that the bare writes then repeat for comparison.
  for (const auto& file : std::filesystem::directory_iterator{machine.path()}) {
    bytes += file.file_size();
  }
  measure("  the same " + std::to_string(bytes >> 20) + " MiB by bare writes",
          [&] { write_bytes(bytes); });
  std::ignore = platform::remove_file("BYTES");
  measure("  without indexes", [&] { build(market, "B.DBF", false); });
  std::ignore = platform::remove_file("B.DBF");
  // Moves the tickers but not the changes, so the same amount of data goes in while new index keys
  // land in the middle and not at the end. A.DBF keeps the sorted series for the index
  // measurements below.
  std::ranges::shuffle(market.tickers, market.random);
  measure("  the series in any order", [&] { build(market, "B.DBF", true); });
  std::ignore = platform::remove_file("B.DBF");

  for (const auto expression : {kByDate, kByChange, kByCoefficient}) {
    measure_index("A.DBF", expression);
  }
  print_peak_memory();
}

}  // namespace
}  // namespace orv::bench

int main(int argc, char** argv) {
  orv::bench::run(orv::bench::size_argument(argc, argv, orv::bench::kUsualSeries));
}
