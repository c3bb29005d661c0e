// The closed-positions report over accounts of 2,000 transactions each; the argument is their
// number. The three programs of the chain run in this process, without a terminal.

#include <cstdio>
#include <random>

#include "closed_index/index_builder.h"
#include "closed_report/report_main.h"
#include "measure.h"
#include "platform/machine.h"
#include "portfolio/position_file.h"
#include "sample/data_directory.h"

namespace orv::bench {
namespace {

constexpr int kUsualAccounts = 50;
constexpr int kTransactions = 2000;
constexpr DayNumber kReportDay = date_to_day_number(30, 6, 1999);

// Presses its keys in turn, and then ESC.
class Reader final : public platform::Terminal {
 public:
  explicit Reader(std::vector<Key> keys) : keys_{std::move(keys)} {}

  void show(const platform::Screen&) override {}
  // Reports no key to a program that merely looks for one, so that work is not interrupted; keys
  // are handed out in wait_for_key alone.
  std::optional<Key> poll_key() override { return std::nullopt; }
  // Once the keys are used up it answers ESC for as long as it is asked, so a program that waits
  // for a key is led to its exit and does not hang.
  Key wait_for_key() override { return next_ < keys_.size() ? keys_[next_++] : Key::Escape; }
  void ring_bell() override {}
  void release() override {}
  void print_line(std::string_view) override {}

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

// Leaves the program that starts another.
struct Chained {};

class ChainingProcess final : public platform::Process {
 public:
  // Throws where the real process would hand over to the next program. The exception unwinds the
  // running program back to run_with_keys, which turns it into true.
  platform::Error replace(const std::string&, std::vector<std::string>) override {
    throw Chained{};
  }
  void exit(int) override { require(false, "the program ends by returning"); }
};

// True when it started the next program.
bool run_with_keys(const ScratchMachine& scratch, int (*program)(Arguments),
                   std::vector<Key> keys = {}) {
  // Each program gets a new machine over the same directory: the files left by one are there for
  // the next, while the keys start again from the first.
  platform::install_machine(std::make_unique<platform::Machine>(
      scratch.path(), std::make_unique<Reader>(std::move(keys))));
  // Has to follow the installation, since it replaces the process of the machine just installed.
  platform::machine().process = std::make_unique<ChainingProcess>();
  constexpr std::array<std::string_view, 2> kArguments{"X", "868"};
  try {
    program(kArguments);
  } catch (Chained) {
    return true;
  }
  return false;
}

// The parameters, and the least of a market that the report asks for.
void write_bare_market() {
  require(!failed(sample::write_parameters(sample::standard_parameters(kReportDay))),
          "the parameters are written");
  require(!failed(sample::add_series({.ticker = "SPX", .kind = SecurityKind::Index},
                                     sample::daily_closes(kReportDay, {100}))),
          "the market index is written");
}

// Each account holds the stocks T1, T2, ..., bought at 2 and sold for 3 on one of the last days:
// the first half bought early in 1999, the other half in 1990.
void write_accounts(int count) {
  using namespace portfolio;
  constexpr int kFirstCode = 10000;
  constexpr int kFirstNumber = 1000;
  constexpr int kDaysOfSales = 300;
  // Seeded by default, so the sale days are the same in every run and the times can be compared.
  std::mt19937 random;
  for (int n = 0; n < count; ++n) {
    const std::string code = std::to_string(kFirstCode + n);
    require(!failed(store_account(0, {.code = code})), "the account is listed");
    // The slot is reused for the next account, which works because the file is closed at the end
    // of each round.
    KeyedFile file = open_account_position_file(0, code).value().file;
    file.hold_flushes();
    for (int i = 0; i < kTransactions; ++i) {
      // Of the 2000 trades, numbers 0 to 999 take the 1999 purchase date and 1000 to 1999 the one
      // of 1990.
      const bool short_term = i < kTransactions / 2;
      const PositionRecord trade{
          .date_acquired = date_to_day_number(4, 1, short_term ? 1999 : 1990),
          .date_sold = static_cast<DayNumber>(kReportDay - random() % kDaysOfSales),
          .issue = Issue::Stock,
          .ticker = 'T' + std::to_string(i + 1),
          .quantity = 1,
          .units_per_contract = 1,
          .entry_price = 2,
          .closing_price = 3,
          .gain = 1};
      const PositionKey key{kFirstNumber + i, Role::Single};
      require(!failed(position_store(file, key, trade)), "the trade is stored");
    }
    // Closed explicitly so that a failure to write what was held back ends the benchmark here, and
    // does not surface later as a wrong report.
    require(!failed(file.close()), "the account is written");
  }
}

void run(int accounts) {
  using closed_report::report_main;
  const ScratchMachine scratch;
  write_bare_market();
  write_accounts(accounts);
  std::printf("%d accounts of %d transactions\n", accounts, kTransactions);

  // Fails if the report starts another program, which would mean that it did not accept the tables
  // and indexes already built, or if the table is gone afterwards.
  const auto view = [&](std::vector<Key> keys) {
    require(!run_with_keys(scratch, report_main, std::move(keys)), "the report is shown");
    require(std::filesystem::exists(scratch.path() / "REPORTS/CORVCLS.DBF"), "the report is sound");
  };
  // Follows the chain by hand: the report finds no tables, builds them and hands over; the index
  // builder does its part and hands back; the report then shows its first page. The order matters,
  // as each step needs the files of the one before.
  measure("Build, index and show the first page", [&] {
    require(run_with_keys(scratch, report_main), "the tables are built");
    require(run_with_keys(scratch, closed_index::index_builder_main), "the indexes are built");
    view({});
  });
  const double first_page = measure("Start and show the first page", [&] { view({}); });
  // The first page needs no key, so 50 accounts take 49 turns. The ESC that ends the report comes
  // from Reader.
  const double all_pages = measure("Start and turn through all the pages",
                                   [&] { view(std::vector(accounts - 1, Key::PageDown)); });
  // With one account there is no turn to time, and the division below would be by zero. Both times
  // include the start, so their difference leaves the turns: 0.098 s more over 49 turns is 2 ms
  // each.
  if (accounts > 1) {
    constexpr double kMillisecondsPerSecond = 1000;
    std::printf("A page turn: %.3f ms\n",
                (all_pages - first_page) / (accounts - 1) * kMillisecondsPerSecond);
  }
  measure("Start and print", [&] { view({Key::CtrlP}); });
  print_peak_memory();
}

}  // namespace
}  // namespace orv::bench

int main(int argc, char** argv) {
  orv::bench::run(orv::bench::size_argument(argc, argv, orv::bench::kUsualAccounts));
}
