/*
 * Writes the whole invented market through one MarketWriter. Shared market factors are drawn
 * first, and each series then draws its own random stream and follows the market, a group or the
 * average of a basket. Stocks add their returns to their group as they are written, so the groups
 * and sectors must come after the companies. Headers are collected along the way and entered in
 * the lists at the end, if nothing failed.
 */
#include "sample/market.h"

#include <algorithm>
#include <functional>

#include "sample/data_directory.h"
#include "sample/market_model.h"

namespace orv::sample {
namespace {

constexpr double kMarketIndexStart = 4000;
constexpr double kBasketStart = 1000;

// Both lie inside the two months that a daily analysis covers by default.
constexpr std::ptrdiff_t kDaysOfLateTicker = 20;
constexpr std::ptrdiff_t kGapFromEnd = 10;

using History = std::vector<DatedPrices>;

// Keeps the last 20 days; a shorter history is kept whole.
void start_late(History& days) {
  days.erase(days.begin(), days.end() - std::min(kDaysOfLateTicker, std::ssize(days)));
}

// Empties the prices of the tenth day from the end but keeps the day itself. A shorter history
// loses its first day's prices instead; there must be at least one day.
void lose_a_close(History& days) {
  days.end()[-std::min(kGapFromEnd, std::ssize(days))].prices = {};
}

// The function spoils a finished history in place. GONE keeps its history as drawn and differs
// only in its status.
struct FlawedTicker {
  const char* ticker;
  const char* name;
  char status;
  void (*spoil)(History&);
};

constexpr FlawedTicker kFlawedTickers[] = {
    {"LATE", "Latecomer Software (newly listed)", kActiveStatus, start_late},
    {"GAPS", "Gapstow Software (missing close)", kActiveStatus, lose_a_close},
    {"GONE", "Goneby Software (inactive)", 'I', [](History&) {}},
};

// A group or a sector, which moves as its members do on average.
struct Basket {
  std::vector<std::string> members;
  Returns total;

  void add(std::string_view member, const Returns& returns) {
    // A member beyond the limit is left out of the total as well, so the average always covers
    // exactly the members listed.
    if (members.size() == kMostGroupMembers) return;
    members.emplace_back(member);
    // On the first call this fills the total with zeros; later it changes nothing, as all returns
    // cover the same days.
    total.resize(returns.size());
    std::ranges::transform(total, returns, total.begin(), std::plus{});
  }

  // Divides by the number of members, so callers must first check that there are any.
  Returns average() const {
    Returns returns = total;
    for (double& change : returns) change /= static_cast<double>(members.size());
    return returns;
  }
};

// Writes one series after another, and nothing more once one has failed.
class MarketWriter {
 public:
  explicit MarketWriter(const SampleOptions& options)
      : seed_{options.seed},
        days_{trading_days(options)},
        factors_{draw_market_factors(days_.size(), next_stream())} {}

  void write_market_index() {
    write_following({.ticker = "SPX", .name = "Market Index", .kind = SecurityKind::Index},
                    factors_.market, kMarketIndexStart);
  }

  void write_company(const Company& company) {
    const auto& [header, group] = company;
    const auto [returns, history] = draw_company(group, std::get<SecurityKind>(header.kind));
    write(header, history);
    // Funds and indexes move with the group's factors but do not count towards its average.
    if (header.is(SecurityKind::Stock)) groups_[group].add(header.ticker, returns);
  }

  // It moves with the first group, without being one of its members.
  void write_flawed(const FlawedTicker& flawed) {
    History history = draw_company(0, SecurityKind::Stock).second;
    flawed.spoil(history);
    write({.ticker = flawed.ticker, .name = flawed.name, .status = flawed.status}, history);
  }

  // The iterator runs through groups_ in step with the sectors' own groups, which matches how
  // Company numbers them. A sector averages its groups, not their stocks, so a group of two weighs
  // as much as one of twenty.
  void write_groups_and_sectors() {
    auto group = groups_.begin();
    for (const Sector& sector : kSectors) {
      Basket its_groups;
      for (const Industry& industry : sector.groups) {
        // With few tickers some groups have no stocks. They are left out of the sector, and
        // write_basket writes no file for them.
        if (!group->members.empty()) its_groups.add(industry.symbol, group->average());
        write_basket(industry, GroupType::Group, *group++);
      }
      write_basket(sector.itself, GroupType::Sector, its_groups);
    }
  }

  Result write_lists() const { return failed(result_) ? result_ : add_to_lists(written_); }

 private:
  // Every series has a stream of its own, so a ticker's prices don't depend on how many follow it.
  Random next_stream() { return {seed_, streams_++}; }

  // One stream serves the starting price, the returns and the daily prices in turn, so changing
  // the order of these calls changes every ticker's prices.
  std::pair<Returns, History> draw_company(std::size_t group, SecurityKind kind) {
    Random random = next_stream();
    const double start = draw_starting_price(kind, random);
    const Returns returns = draw_returns(factors_.groups[group], kind, random);
    return {returns, draw_prices(days_, returns, start, random)};
  }

  void write_basket(const Industry& industry, GroupType type, const Basket& basket) {
    if (basket.members.empty()) return;
    write_following({.ticker = std::string{industry.symbol},
                     .name = std::string{industry.name},
                     .kind = type,
                     .members = basket.members},
                    basket.average(), kBasketStart);
  }

  void write_following(const PriceFileHeader& header, const Returns& returns, double start) {
    Random random = next_stream();
    write(header, draw_prices(days_, returns, start, random));
  }

  // The header is recorded even after a failure, which is harmless because write_lists then
  // returns the failure without using the records.
  void write(const PriceFileHeader& header, const History& history) {
    if (!failed(result_)) result_ = write_history(header, history);
    written_.push_back(header);
  }

  // The order of these members matters: factors_ is built from days_ and from next_stream, which
  // needs seed_ and streams_ to be set. The factors thus take stream 0, the market index 1 and
  // company n stream n + 2.
  std::uint64_t seed_;
  std::uint64_t streams_ = 0;
  std::vector<DayNumber> days_;
  MarketFactors factors_;
  std::array<Basket, kGroups> groups_;
  std::vector<PriceFileHeader> written_;
  Result result_ = Result::Ok;
};

}  // namespace

// Both end dates are included. The result is empty when no trading day lies between them.
std::vector<DayNumber> trading_days(const SampleOptions& options) {
  std::vector<DayNumber> days;
  for (DayNumber day = options.first_date; day <= options.last_date; ++day) {
    if (is_trading_day(day)) days.push_back(day);
  }
  return days;
}

Result write_market(const SampleOptions& options) {
  MarketWriter market{options};
  market.write_market_index();
  // The market index counts as one of the tickers, so 100 tickers means the index and companies 0
  // to 98. The flawed tickers come on top of that.
  for (int number = 0; number < options.tickers - 1; ++number) {
    market.write_company(invented_company(number));
  }
  market.write_groups_and_sectors();
  // These come last, so leaving them out does not shift the random streams of the other series.
  if (options.flawed_tickers) {
    for (const FlawedTicker& flawed : kFlawedTickers) market.write_flawed(flawed);
  }
  return market.write_lists();
}

}  // namespace orv::sample
