// The closed-positions report over accounts of 2,000 transactions each; the argument is their
// number. The three programs of the chain run in this process, without a terminal.

#include <cstdio>
#include <random>

#include "closed_index/index_builder.h"
#include "closed_report/books.h"
#include "closed_report/report_main.h"
#include "measure.h"
#include "platform/machine.h"

namespace orv::bench {
namespace {

constexpr int kUsualAccounts = 50;
constexpr int kTransactions = 2000;

// Presses its keys in turn, and then ESC.
class Reader final : public platform::Terminal {
 public:
  explicit Reader(std::vector<Key> keys) : keys_{std::move(keys)} {}

  void show(const platform::Screen&) override {}
  std::optional<Key> poll_key() override { return std::nullopt; }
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
  platform::Error replace(const std::string&, std::vector<std::string>) override {
    throw Chained{};
  }
  void exit(int) override { require(false, "the program ends by returning"); }
};

// True when it started the next program.
bool run_with_keys(const ScratchMachine& scratch, int (*program)(Arguments),
                   std::vector<Key> keys = {}) {
  platform::install_machine(std::make_unique<platform::Machine>(
      scratch.files.path(), std::make_unique<Reader>(std::move(keys))));
  platform::machine().process = std::make_unique<ChainingProcess>();
  constexpr std::array<std::string_view, 2> kArguments{"X", "868"};
  try {
    program(kArguments);
  } catch (Chained) {
    return true;
  }
  return false;
}

void write_accounts(int count) {
  constexpr int kFirstCode = 10000;
  constexpr int kDaysOfSales = 300;
  std::mt19937 random;
  std::vector<test::Trade> trades = test::plain_trades(kTransactions / 2, kTransactions / 2);
  for (int n = 0; n < count; ++n) {
    for (test::Trade& trade : trades) {
      trade.sold = static_cast<DayNumber>(test::kReportDay - random() % kDaysOfSales);
    }
    test::write_account({std::to_string(kFirstCode + n)}, trades);
  }
}

void run(int accounts) {
  using closed_report::report_main;
  const ScratchMachine scratch;
  test::write_bare_market();
  write_accounts(accounts);
  std::printf("%d accounts of %d transactions\n", accounts, kTransactions);

  const auto view = [&](std::vector<Key> keys) {
    require(!run_with_keys(scratch, report_main, std::move(keys)), "the report is shown");
    require(scratch.files.has("REPORTS/CORVCLS.DBF"), "the report is sound");
  };
  measure("Build, index and show the first page", [&] {
    require(run_with_keys(scratch, report_main), "the tables are built");
    require(run_with_keys(scratch, closed_index::index_builder_main), "the indexes are built");
    view({});
  });
  const double first_page = measure("Start and show the first page", [&] { view({}); });
  const double all_pages = measure("Start and turn through all the pages",
                                   [&] { view(std::vector(accounts - 1, Key::PageDown)); });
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
