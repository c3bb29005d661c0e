#pragma once

#include <string>
#include <string_view>

#include "portfolio/position.h"

// The lines of an account's list, for the screen and for paper: a left part that is always the
// same, and beside it one of three column sets. Nothing here draws.
namespace orv::account_manager {

enum class ColumnSet { Totals, Prices, Returns };
enum class Medium { Screen, Paper };
enum class HeaderRow { Upper, Lower };

// The column set's part follows directly.
inline constexpr int kLeftPartWidth = 42;

ColumnSet next_column_set(ColumnSet set);
// With a blank after it.
std::string_view column_set_name(ColumnSet set);

std::string left_part_header(HeaderRow row);
std::string column_set_header(ColumnSet set, Medium medium, HeaderRow row);

// The line of a leg or an underlying leaves out what belongs to the transaction as a whole.
std::string row_left_part(const portfolio::PositionKey& key,
                          const portfolio::PositionRecord& position);
std::string row_columns(ColumnSet set, Medium medium, const portfolio::PositionKey& key,
                        const portfolio::PositionRecord& position);

}  // namespace orv::account_manager
