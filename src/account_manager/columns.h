#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "portfolio/position.h"

// The lines of an account's list, for the screen and for paper: a left part that is always the
// same, and beside it one of three column sets.
namespace orv::account_manager {

enum class ColumnSet { Totals, Prices, Returns, Count };
enum class Medium { Screen, Paper };
enum class HeaderRow { Upper, Lower };
enum class RowParts { Whole, ColumnsOnly };

// The column set's part follows directly.
inline constexpr int kLeftPartWidth = 42;

ColumnSet next_column_set(ColumnSet set);
// With a blank after it.
std::string_view column_set_name(ColumnSet set);

std::string left_part_header(HeaderRow row);
std::string column_set_header(ColumnSet set, Medium medium, HeaderRow row);

// One record's line, and where its texts go. An offset counts from the start of the left part.
struct Row {
  const portfolio::PositionKey& key;
  const portfolio::PositionRecord& position;
  Medium medium;
  std::function<void(int offset, std::string_view text)> write;
};

// Calls the set's painter. The line of a leg or an underlying leaves out what belongs to the
// transaction as a whole.
void paint_row(ColumnSet set, const Row& row, RowParts parts = RowParts::Whole);

}  // namespace orv::account_manager
