/*
 * Turns the command line into one of two jobs: writing an invented market into a directory, or
 * adding the program links to one. carry_out picks the job and gives nothing when the arguments
 * don't parse, which run_command answers with the usage text. Problems come back as a list of
 * sentences, and an empty list means success. While a sample is written, a BoxReporter replaces
 * the terminal, so text that would appear in a box joins the same list.
 */
#include "sample/command.h"

#include <charconv>
#include <optional>
#include <string>

#include "lib/calendar/date_text.h"
#include "lib/screen/window.h"
#include "lib/text/value_text.h"
#include "platform/machine.h"
#include "sample/program_links.h"
#include "sample/sample.h"

namespace orv::sample {
namespace {

namespace fs = std::filesystem;
using Problems = std::vector<std::string>;

// The order matters: these are the exit codes 0, 1 and 2.
enum ExitCode { kSuccess, kFailure, kBadUsage };

constexpr std::string_view kUsage =
    "usage: orv-sample DIR [--tickers N] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--flawless]\n"
    "         writes an invented market into a new or empty directory\n"
    "         (1 to 8100 tickers, the years 1980 to 2068)\n"
    "       orv-sample --link DIR\n"
    "         adds the links to the programs to a data directory\n";

// Stands in for the user at an error box: passes its text on, and presses a key.
class BoxReporter final : public platform::Terminal {
 public:
  explicit BoxReporter(Problems& problems) : problems_{problems} {}

  // Keeps only the latest screen, because wait_for_key reads the box's text from it.
  void show(const platform::Screen& screen) override { screen_ = screen; }
  std::optional<Key> poll_key() override { return std::nullopt; }
  void ring_bell() override {}
  void release() override {}
  void print_line(std::string_view line) override { problems_.emplace_back(line); }

  // Each row above the prompt row becomes one problem, without its outer blanks; blank rows and
  // the key prompt are left out. Enter is returned at once, so nothing waits for a user.
  Key wait_for_key() override {
    for (int row = 0; row < kPromptRow; ++row) {
      std::string text;
      for (const Cell& cell : screen_.run({row, 0}, kScreenColumns)) text += cell.character;
      const std::string_view line = trim(text);
      if (!line.empty() && !line.starts_with("Press any key")) print_line(line);
    }
    return Key::Enter;
  }

 private:
  Problems& problems_;
  platform::Screen screen_;
};

// The number must fill the whole text: 12 is accepted, 12x and an empty text are not. For 12x,
// count has already become 12, but parse_options then gives up all its options.
bool parse_count(std::string_view text, int& count) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc{} && end == text.data() + text.size();
}

// The day is turned back into digits and compared, so a text that doesn't survive the round trip
// is refused. Dashes are dropped first: 2024-01-15 and 20240115 are the same.
bool parse_date(std::string_view text, DayNumber& day) {
  std::string digits{text};
  std::erase(digits, '-');
  day = date_layout_to_day(DateLayout::CCYYMMDD, digits);
  return day_to_date_layout(DateLayout::CCYYMMDD, day) == digits;
}

std::optional<SampleOptions> parse_options(Arguments arguments) {
  SampleOptions options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view name = *next++;
    if (name == "--flawless") {
      options.flawed_tickers = false;
      continue;
    }
    if (next == arguments.end()) return std::nullopt;
    const std::string_view value = *next++;
    const bool understood = (name == "--tickers" && parse_count(value, options.tickers)) ||
                            (name == "--from" && parse_date(value, options.first_date)) ||
                            (name == "--to" && parse_date(value, options.last_date));
    if (!understood) return std::nullopt;
  }
  // The limits are checked after the loop, since the options may come in any order and a repeated
  // one replaces the earlier value.
  return options.within_limits() ? std::optional{options} : std::nullopt;
}

Problems write_sample_in(const fs::path& directory, const SampleOptions& options) {
  Problems problems;
  // The reporter holds a reference to problems, so the earlier machine is put back before this
  // function returns.
  auto earlier = platform::install_machine(
      std::make_unique<platform::Machine>(directory, std::make_unique<BoxReporter>(problems)));
  const Result result = write_sample(options);
  platform::install_machine(std::move(earlier));

  if (result == Result::Missing) {
    problems.emplace_back("There is no trading day between the dates.");
  } else if (failed(result)) {
    problems.push_back("The sample could not be written in " + directory.string() + ".");
  }
  return problems;
}

Problems make_sample(const fs::path& directory, const SampleOptions& options,
                     const fs::path& program_directory) {
  std::error_code error;
  // True only when this call made the directory. One that was already there, though empty, is not
  // removed after a failure.
  const bool is_new = fs::create_directories(directory, error);
  if (error) return {"Cannot make " + directory.string() + ": " + error.message() + "."};
  if (!fs::is_empty(directory, error)) {
    return {directory.string() + " is not empty, and is left as it is. Name a new directory."};
  }

  Problems problems = write_sample_in(directory, options);
  if (problems.empty()) problems = link_programs(directory, program_directory);
  // Half a sample must not pass for a whole one later.
  if (!problems.empty() && is_new) fs::remove_all(directory, error);
  return problems;
}

// Nothing when the arguments are not understood.
std::optional<Problems> carry_out(Arguments arguments, const fs::path& program_directory) {
  if (arguments.size() == 2 && arguments[0] == "--link") {
    return link_programs(arguments[1], program_directory);
  }
  // A leading dash is never taken as a directory, so a misspelt --link gives the usage text.
  if (arguments.empty() || arguments[0].starts_with('-')) return std::nullopt;
  const auto options = parse_options(arguments.subspan(1));
  if (!options) return std::nullopt;
  return make_sample(arguments[0], *options, program_directory);
}

}  // namespace

int run_command(Arguments arguments, const fs::path& program_directory, std::ostream& errors) {
  const auto problems = carry_out(arguments, program_directory);
  if (!problems) {
    errors << kUsage;
    return kBadUsage;
  }
  for (const std::string& problem : *problems) errors << "orv-sample: " << problem << '\n';
  return problems->empty() ? kSuccess : kFailure;
}

}  // namespace orv::sample
