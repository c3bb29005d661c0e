#pragma once

#include <span>
#include <vector>

#include "lib/program/parameters.h"
#include "store/keyed_record.h"
#include "store/price_file.h"

// The building blocks of a data directory, which is the current directory of the machine in use.
// The sample is made of them, and so is a test's own small market:
//
//   write_parameters(standard_parameters(last_day));
//   add_series({.ticker = "SPX", .kind = SecurityKind::Index}, daily_closes(day, {100, 101.5}));
//   add_series({.ticker = "OIL", .kind = GroupType::Group, .members = {"ACME"}}, ...);
//
// Each fails as the store's operations do.
namespace orv::sample {

// Classic colours, month-day-year dates, and a subdirectory for each data path: MARKET, STOCKS,
// OPTIONS, GROUPS, ACCOUNTS and REPORTS.
ParameterBlock standard_parameters(DayNumber last_market_date);

// Makes the data paths' directories, writes "VEKPARMS.IDX" and "ORVCOMM.IDX", and makes the
// settings those of this run. The other blocks put their files where these settings say.
Result write_parameters(const ParameterBlock& settings);

// The closes on consecutive trading days, from the first on or after `from`. Each is its day's
// open, high and low too; 0 is a missing close.
std::vector<DatedPrices> daily_closes(DayNumber from, const std::vector<double>& closes);

// Writes a price history of the days, which ascend and give the header its dates.
Result write_history(PriceFileHeader header, std::span<const DatedPrices> days);

// Stores records of one layout in a keyed file, each under its first field, using slot 0. The file
// is made when it gets its first record.
Result store_records(std::string_view path, std::span<const KeyedRecord> records);

// Enters each series in TICLIST or GRPLIST, by its kind.
Result add_to_lists(std::span<const PriceFileHeader> series);

// Both: the history and the list entry.
Result add_series(const PriceFileHeader& header, std::span<const DatedPrices> days);

}  // namespace orv::sample
