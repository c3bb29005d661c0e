#pragma once

#include <array>
#include <string_view>

#include "store/price_header.h"

// Who is in the invented market.
namespace orv::sample {

struct Industry {
  std::string_view symbol;
  std::string_view name;
};

inline constexpr std::size_t kGroupsPerSector = 3;

struct Sector {
  Industry itself;
  double beta;   // How far it moves with the market.
  double cycle;  // How far it moves with the business cycle; against it, when negative.
  std::array<Industry, kGroupsPerSector> groups;
};

// clang-format off
inline constexpr std::array<Sector, 8> kSectors{{
    {{"TECH", "Technology"},   1.3,  0.8, {{{"SOFT", "Software"},  {"CHIPS", "Microchips"}, {"NETS", "Networks"}}}},
    {{"ENRGY", "Energy"},      0.9,  0.3, {{{"OIL", "Oil"},        {"DRILL", "Drilling"},   {"PIPES", "Pipelines"}}}},
    {{"FIN", "Finance"},       1.1,  0.4, {{{"BANKS", "Banking"},  {"INSUR", "Insurance"},  {"BROKE", "Brokerage"}}}},
    {{"HLTH", "Health"},       0.8, -0.6, {{{"DRUGS", "Pharma"},   {"CLIN", "Clinics"},     {"LABS", "Laboratories"}}}},
    {{"INDUS", "Industry"},    1.1,  0.6, {{{"AERO", "Aerospace"}, {"RAIL", "Railways"},    {"TOOLS", "Machine Tools"}}}},
    {{"CONS", "Consumer"},     0.7, -0.8, {{{"FOOD", "Foods"},     {"BREW", "Breweries"},   {"SHOPS", "Stores"}}}},
    {{"MATS", "Materials"},    1.1,  0.3, {{{"MINES", "Mining"},   {"STEEL", "Steel"},      {"PAPER", "Paper"}}}},
    {{"UTIL", "Utilities"},    0.6, -1.0, {{{"POWER", "Power"},    {"WATER", "Water"},      {"PHONE", "Telephone"}}}},
}};
// clang-format on

// Groups are numbered through all the sectors.
inline constexpr std::size_t kGroups = kSectors.size() * kGroupsPerSector;

// As many as there are invented names.
inline constexpr int kMostCompanies = 8100;

struct Company {
  PriceFileHeader header;
  std::size_t group;
};

// The n-th ticker, from 0: mostly stocks, with some funds and indexes, in mixed price formats.
Company invented_company(int number);

}  // namespace orv::sample
