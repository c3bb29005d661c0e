#include "sample/companies.h"

#include <string>

namespace orv::sample {
namespace {

// A name is a stem and an ending, and its ticker the first two letters of each: Alderwick is ALWI.
constexpr std::array<std::string_view, 20> kStems{
    "Alder", "Bram", "Cald", "Elm", "Fen", "Gars", "Hal",  "Ing", "Kel", "Lang",
    "Mar",   "Nor",  "Oak",  "Pen", "Rad", "Sel",  "Tarn", "Ull", "Ven", "Wyn"};
constexpr std::array<std::string_view, 15> kEndings{"wick", "mere", "holt",  "combe", "thorpe",
                                                    "by",   "dene", "garth", "fell",  "stow",
                                                    "burn", "shaw", "leigh", "worth", "moor"};
constexpr std::size_t kNames = kStems.size() * kEndings.size();
// When the names run out, they come round again with a letter each time.
static_assert(kMostCompanies == kNames * (1 + 26));

// Prime to the number of groups, so that the funds and indexes are spread over them.
constexpr std::size_t kTickersPerFund = 19;
constexpr std::size_t kTickersPerIndex = 37;

constexpr std::array kStockFormats{PriceFormat::TwoDecimals, PriceFormat::Fraction,
                                   PriceFormat::TwoDecimals, PriceFormat::FourDecimals,
                                   PriceFormat::TwoDecimals};
constexpr std::array kIndexFormats{PriceFormat::TwoDecimals, PriceFormat::Integer,
                                   PriceFormat::SixDecimals};

PriceFileHeader named_header(std::size_t n) {
  const std::string stem{kStems[n % kStems.size()]};
  const std::string ending{kEndings[(n / kStems.size() + n % kStems.size()) % kEndings.size()]};
  PriceFileHeader header{.ticker = upper_case(stem.substr(0, 2) + ending.substr(0, 2)),
                         .name = stem + ending};
  if (const std::size_t round = n / kNames; round > 0) {
    const auto letter = static_cast<char>('A' + round - 1);
    header.ticker += letter;
    header.name += {' ', letter};
  }
  return header;
}

}  // namespace

Company invented_company(int number) {
  const auto n = static_cast<std::size_t>(number);
  const std::size_t group = n % kGroups;
  const Industry& trade = kSectors[group / kGroupsPerSector].groups[group % kGroupsPerSector];

  PriceFileHeader header = named_header(n);
  header.name.append(" ").append(trade.name);
  if ((n + 1) % kTickersPerIndex == 0) {
    header.name += " Index";
    header.kind = SecurityKind::Index;
    header.format = kIndexFormats[n / kTickersPerIndex % kIndexFormats.size()];
  } else if ((n + 1) % kTickersPerFund == 0) {
    header.name += " Fund";
    header.kind = SecurityKind::MutualFund;
    header.format = PriceFormat::FourDecimals;
  } else {
    header.format = kStockFormats[n % kStockFormats.size()];
  }
  const bool shows_decimals = header.format != PriceFormat::SixDecimals;
  header.display_type = shows_decimals ? header.format : PriceFormat::Integer;
  return {std::move(header), group};
}

}  // namespace orv::sample
