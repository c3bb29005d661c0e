/*
 * Prepares a data directory in which the programs have already run, and replays keystrokes into
 * them from there. The constructor builds the sample, lets the programs work on it and keeps the
 * bytes of all its files in data_, from which restore_data brings back the same start for each
 * seed. During a run the terminal's two hooks draw from keys_: next_key when a program waits for a
 * key, key_during_work when it merely polls. Signal handlers installed around the seeds name the
 * trial if it crashes or hangs, and afterwards the dates of the directories above the data show
 * whether something was written there.
 */
#include "robustness/trial.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ranges>

#include "lib/files/file_access.h"
#include "lib/program/programs.h"
#include "portfolio/position_file.h"
#include "portfolio/trendline_store.h"
#include "sample/data_directory.h"
#include "sample/sample.h"
#include "store/keyed_fixture.h"
#include "store/market_hours.h"
#include "store/option_day_file.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// Deep enough for a path that climbs twice to stay in sight.
constexpr std::string_view kDataDirectory = "HOME/USER/DATA";
// The data directory itself isn't listed, since programs may write in it. From there "..\X" leads
// to HOME/USER and "..\..\X" to HOME.
constexpr const char* kWatchedDirectories[] = {".", "HOME", "HOME/USER"};
const auto kLongAgo = std::chrono::file_clock::from_sys(
    std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{2000} / 1 / 1}});
constexpr DayNumber kLastMarketDate = date_to_day_number(17, 12, 2025);

// The boxes to be closed and the ESCs that one run may need beyond its own keys.
constexpr int kSpareKeys = 300;
// A program that neither ends nor asks for a key is ended by the alarm signal.
constexpr unsigned kSecondsForATrial = 120;

// For stocks, breadth and so many options that a day takes more than one block.
std::string quotes_of(std::initializer_list<std::string_view> dates) {
  std::string quotes = "INTER\r\n";
  for (const std::string_view date : dates) {
    const auto add = [&](std::string_view ticker, std::string_view figures) {
      quotes.append(ticker).append(" ").append(date).append(" ").append(figures).append("\r\n");
    };
    for (const char* ticker : {"ALWI", "BRME", "ELCO", "$SPX"}) add(ticker, "51 53.5 50 52 900 7");
    for (const char* ticker : {"$ADV", "$DECL", "$NUHI", "$UVOL"}) add(ticker, "900 800 850 7000");
    for (char month = 'A'; month <= 'X'; ++month)
      add(std::string{"#ALW"} + month + 'B', "2 3 0 40");
    for (const char* ticker : {"CAHO-P", "FETHW", "GABYP", "NONE"}) add(ticker, "30 31 29 100");
    add("BRMAC", "4.5 4.25 0 10 20");
  }
  return quotes;
}

// What the suite's other programs leave in the files, and the sample lacks.
void add_alerts_and_trendlines() {
  using namespace portfolio;
  constexpr std::string_view kAlertLetters = "TBOFV";
  constexpr DayNumber kDay = kLastMarketDate - 400;
  // One line rises, one falls, and the last begins and ends at the same point, so it has no slope
  // that could be worked out by division.
  const TrendlineSet lines{{{{kDay, 20}, {kDay + 300, 90}},
                            {{kDay + 50, 150}, {kDay + 200, 60}},
                            {{kDay + 90, 45}, {kDay + 90, 45}}}};
  for (const char* ticker : {"ALWI", "BRME", "ELCO"}) {
    EXPECT_EQ(write_trendlines(lines, ticker), Result::Ok);
  }
  KeyedFile file = open_account_position_file(0, "TRADE").value().file;
  for (auto record = position_first(file); record.found(); record = position_next(file)) {
    // The letters take turns by transaction number: 1064 % 5 is 4, which gives V. The key stays as
    // it was found, so storing replaces the record in place while the walk goes on.
    record.position.alert_kind =
        AlertKind{kAlertLetters[record.key.number() % kAlertLetters.size()]};
    EXPECT_EQ(position_store(file, record.key, record.position), Result::Ok);
  }
}

// ALW's window of days is about to move on, and BRM's file holds one day only.
void age_option_files() {
  constexpr DayNumber kDay = date_to_day_number(15, 1, 2025);
  // A window of a single day, the first date of the quotes that use_every_program imports next.
  // Their other dates, 1/16/25 and 12/18/25, lie beyond it.
  OptionRootHeader header{.underlying = "ALWI", .first_date = kDay, .last_date = kDay};
  EXPECT_EQ(create_option_day_file("ALW", header), Result::Ok);
  header.underlying = "BRME";
  header.kind = OptionFileKind::CurrentDay;
  EXPECT_EQ(create_option_day_file("BRM", header), Result::Ok);
}

// Neither a crash nor the alarm that ends a hang leaves the test a chance to report the trial
// under way, so these handlers name it on the standard error first. They reach nothing but this.
struct TrialUnderWay {
  std::array<char, 160> text{};
  std::size_t length = 0;
  std::array<struct sigaction, NSIG> earlier_actions{};
};
// Set up at compile time and filled in before a trial starts, so a handler finds the text ready
// and needs neither memory nor formatting, which aren't allowed in a signal handler.
constinit TrialUnderWay under_way;
constexpr std::array kFatalSignals{SIGALRM, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void name_the_trial(int signal, siginfo_t* cause, void*) {
  std::ignore = ::write(STDERR_FILENO, under_way.text.data(), under_way.length);
  ::sigaction(signal, &under_way.earlier_actions[signal], nullptr);
  // A fault happens again on return, where the earlier handler sees it as it was.
  const bool is_fault = signal != SIGALRM && signal != SIGABRT && cause->si_code > 0;
  // An alarm, or a signal sent by kill, wouldn't come again by itself. The signal is blocked while
  // its handler runs, so the raised one arrives on return and meets the earlier action restored
  // above.
  if (!is_fault) ::raise(signal);
}

void announce_trial(std::string_view purpose, int seed) {
  const int length = std::snprintf(under_way.text.data(), under_way.text.size(),
                                   "\nEnded during the trial %.*s, seed %d\n",
                                   static_cast<int>(purpose.size()), purpose.data(), seed);
  // The result of snprintf is the length that the whole text would need, or negative on failure. A
  // text of 200 characters is thus cut to 159, which leaves out the closing zero, and a failure
  // gives 0.
  under_way.length = std::min<std::size_t>(std::max(length, 0), under_way.text.size() - 1);
}

// Must be paired with stop_naming_trials. Installed twice in a row, the handler would be saved as
// its own earlier action, and a raised signal would come back to it for ever.
void name_trials_that_crash() {
  struct sigaction action {};
  action.sa_sigaction = name_the_trial;
  action.sa_flags = SA_SIGINFO;
  for (const int signal : kFatalSignals) {
    ::sigaction(signal, &action, &under_way.earlier_actions[signal]);
  }
}

void stop_naming_trials() {
  for (const int signal : kFatalSignals) {
    ::sigaction(signal, &under_way.earlier_actions[signal], nullptr);
  }
}

int number_in_environment(const char* name, int usual) {
  const char* text = std::getenv(name);
  return text != nullptr ? leading_integer(text) : usual;
}

// Relies on the walk giving a transaction right before its legs. The last transaction's key is
// kept: the next one must have another number, and a leg's key with its role set to Strategy must
// equal it, so a leg under a single trade or under another number fails.
void expect_whole_transactions(KeyedFile& file, std::span<const std::string> indexed_keys) {
  using namespace portfolio;
  std::vector<std::string> keys;
  PositionKey transaction;
  FoundPosition record = position_first(file);
  for (; record.found(); record = position_next(file)) {
    const auto& [key, position] = std::tie(record.key, record.position);
    // This also collects the key for the comparison with the index at the end.
    SCOPED_TRACE(keys.emplace_back(key.text()));
    EXPECT_TRUE(key.is_well_formed());
    EXPECT_EQ(position.number, key.number());
    if (key.is_transaction()) {
      EXPECT_NE(std::exchange(transaction, key).number(), key.number()) << "Filed twice";
    } else {
      EXPECT_EQ(transaction.text(), key.with_role(Role::Strategy).text()) << "A stray leg";
    }
  }
  // The loop stops at the end of the file and at a read error alike; only this tells them apart.
  EXPECT_FALSE(failed(record));
  EXPECT_THAT(keys, testing::ElementsAreArray(indexed_keys));
}

}  // namespace

// The order matters: clock, keys and drives must be in place before a program runs, and the files
// are recorded only after the last step that changes them.
TrialTest::TrialTest() {
  set_clock(day_number_to_date(kLastMarketDate));
  terminal().unscripted_key = [this] { return next_key(); };
  terminal().unscripted_poll = [this] { return key_during_work(); };
  files.make_directory(kDataDirectory);
  start_machine();
  EXPECT_EQ(sample::write_sample({.tickers = 8,
                                  .first_date = date_to_day_number(1, 11, 2024),
                                  .last_date = kLastMarketDate}),
            Result::Ok);
  add_alerts_and_trendlines();
  age_option_files();
  use_every_program();

  for (const auto& entry : fs::recursive_directory_iterator{files.path() / kDataDirectory}) {
    if (entry.is_regular_file()) data_[entry.path()] = files.read(entry.path().native());
  }
  restore_data();
}

void TrialTest::use_every_program() {
  for (const std::string_view name : programs() | std::views::keys) files.write(in_data(name), "");
  files.write(in_data("VEKDATA.DAT"), quotes_of({"1/15/25", "1/16/25", "12/18/25"}));
  constexpr Visit kVisits[] = {{"ORVCORR.EXE T 1652", "PAIRS\r\r\r\r"},
                               {"ORVCORR.EXE T 1667", "OIL\r\r\r\rN"},
                               {"ORVCLSMG.EXE T 1104", "TRADE"},
                               {"ORVMOD6D.EXE T 868"},
                               {kQuoteImport}};
  // Chance is drawn only for phrases in angle brackets. These texts have none, so the preparation
  // is the same for every test.
  Chance unused{"", 0};
  for (const auto& [command, keys] : kVisits) run(command, type_carefully(keys, unused));

  // These are left for the trials to import. The first day was in the earlier quotes too, so an
  // import meets a day that it has had before, then new ones, with the date written in three ways.
  files.write(in_data("VEKDATA.DAT"), quotes_of({"12/18/25", "12/22/2025", "251223"}));
  // Unlike the hours that stand in for unusable ones, these are over by the clock's noon.
  EXPECT_EQ(create_file(kCommSettingsFile, pack_comm_settings({"08:00", "11:00"})), Result::Ok);
  files.write(in_data("REPORTS/KDPAGEBK.IDX"), "N\r\n");
  files.write(in_data("REPORTS/MKTSEC.IDX"), "TECH\r\n");
  files.write(in_data("REPORTS/MARKET.IDX"), "SPX\r\n");
  files.write(in_data("REPORTS/GENRPTS.IDX"), "YNYN\r\n");
  files.write(in_data("REPORTS/REPORT.CTR"), "YNYNYNYNYNYNYNYNYNYN\r\n");
  // Whatever the runs above left in it would otherwise belong to the starting data of every trial.
  files.remove(in_data("COMM.ER"));
}

bool TrialTest::for_each_seed(std::string_view purpose, int usual_count,
                              const std::function<void(Chance&)>& trial) {
  const int first = number_in_environment("ORV_FIRST_SEED", 0);
  const int count = number_in_environment("ORV_SEEDS", usual_count);
  name_trials_that_crash();
  for (int seed = first; seed < first + count && !HasFailure(); ++seed) {
    SCOPED_TRACE(std::string{purpose} + ", seed " + std::to_string(seed));
    announce_trial(purpose, seed);
    ::alarm(kSecondsForATrial);
    // Needed even for the first seed, as an earlier call in the same test may have changed the
    // files. To repeat seed 17 alone, set ORV_FIRST_SEED=17 and ORV_SEEDS=1; the result is then
    // false even if the trial passes.
    restore_data();
    Chance chance{purpose, static_cast<std::uint64_t>(seed)};
    trial(chance);
    EXPECT_TRUE(outside_is_untouched());
  }
  ::alarm(0);
  // Only after the alarm is off, or a late one would meet the earlier action, which by default
  // ends the process.
  stop_naming_trials();
  return first == 0 && count >= usual_count && !HasFailure();
}

void TrialTest::restore_data() {
  files.remove(kDataDirectory);
  for (const auto& [name, bytes] : data_) files.write(name, bytes);
  // Comes last, because removing and writing the data directory changes the date of the directory
  // above it.
  for (const char* name : kWatchedDirectories) fs::last_write_time(files.path() / name, kLongAgo);
}

std::string TrialTest::run(std::string_view command, Keystrokes keys) {
  keys_ = std::move(keys);
  spare_keys_ = kSpareKeys;
  screens_.clear();
  const bool from_menu = command == kMenuProgram;
  std::string next{command};
  try {
    do {
      // A start costs a spare key too, so programs that keep starting each other without asking
      // for a key come to an end as well.
      if (--spare_keys_ < 0) throw OutOfKeys{"the start of " + next};
      next = start(next);
    } while (!next.empty() && (from_menu || !next.starts_with(kMenuProgram)));
  } catch (const OutOfKeys& hang) {
    ADD_FAILURE() << command << " doesn't end. " << hang.what();
  }
  // What was put out after the last awaited key is in no recorded screen yet. Taking it away keeps
  // it out of the next run's result.
  return screens_ + std::exchange(terminal().output, {});
}

// Gives the command that it starts in turn, if any.
std::string TrialTest::start(std::string_view command) {
  // The words are views into the command, which the caller must keep until this returns.
  // "ORVCORR.EXE T 1649" calls the program of that name with the arguments T and 1649; an unknown
  // name makes at() throw.
  std::vector<std::string_view> words;
  for (const auto word : command | std::views::split(' '))
    words.emplace_back(word.begin(), word.end());
  start_machine();
  const Ending ending = run_to_end(
      [&] { platform::exit_program(programs().at(words.front())(std::span{words}.subspan(1))); });
  screens_ += "Exit code " + std::to_string(ending.exit_code) + '\n';
  return ending.started;
}

void TrialTest::start_machine() {
  restart();
  platform::machine().drives = platform::Drives{files.path() / kDataDirectory};
}

Key TrialTest::next_key() {
  const std::string screen = screen_text();
  screens_ += screen;
  // The work was over before these were pressed.
  while (!keys_.empty() && keys_.front().after_polls) keys_.pop_front();
  // The missing first letter lets both "Press" and "press" match. ESC closes such a box without
  // using up a typed key, so the keys meant for the form behind it don't shift.
  if (keys_.empty() || screen.find("ress any key") != screen.npos) {
    if (--spare_keys_ < 0) throw OutOfKeys{screen};
    return Key::Escape;
  }
  return take_key();
}

std::optional<Key> TrialTest::key_during_work() {
  // With after_polls at 2, two polls get nothing and the third gets the key. A key without a count
  // stays in front, and holds back those behind it, until a program waits in next_key.
  if (keys_.empty() || !keys_.front().after_polls || (*keys_.front().after_polls)-- > 0) return {};
  return take_key();
}

Key TrialTest::take_key() {
  const Key key = keys_.front().key;
  keys_.pop_front();
  return key;
}

std::string TrialTest::in_data(std::string_view name) {
  return fs::path{kDataDirectory} / name;
}

// Nothing is there but the directories on the way, so any write changes the date of one of them.
bool TrialTest::outside_is_untouched() const {
  return std::ranges::all_of(kWatchedDirectories, [&](const char* name) {
    return fs::last_write_time(files.path() / name) == kLongAgo;
  });
}

void TrialTest::expect_sound_accounts() {
  start_machine();
  parameters() = sample::standard_parameters(kLastMarketDate);
  for (const std::string code : {"IRA", "JOINT", "TRADE"}) {
    SCOPED_TRACE(code);
    TreeShape tree;
    check_tree({files.read(in_data("ACCOUNTS/CLS" + code + ".IDX"))}, tree);
    EXPECT_EQ(tree.lost_blocks, 0);
    auto open = portfolio::open_account_position_file(0, code);
    // A failure here leaves the whole check, so the accounts after this one aren't looked at.
    ASSERT_TRUE(open);
    expect_whole_transactions(open->file, tree.keys);
  }
}

}  // namespace orv::test
