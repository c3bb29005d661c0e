#pragma once

#include <cstdint>
#include <string>

#include "lib/result.h"
#include "store/price_header.h"

// "MKTDATA.DAT", the market breadth file: a slot for every weekday from its first date on. The
// first date's own slot is the header.
namespace orv {

inline constexpr int kBreadthHeaderBlock = 1;
inline constexpr int kBreadthSlotsPerBlock = 16;
inline constexpr std::size_t kBreadthSlotSize = kBlockSize / kBreadthSlotsPerBlock;

// 0 stands for a figure that is not known.
struct BreadthDayRecord {
  std::int16_t advances = 0;
  std::int16_t declines = 0;
  std::int16_t unchanged = 0;
  std::int16_t total = 0;  // Of the three above.
  std::int16_t new_highs = 0;
  std::int16_t new_lows = 0;
  std::uint32_t up_volume = 0;
  std::uint32_t down_volume = 0;
  // The total volume as "$SVOL" or as "$TVOL" gives it. A slot holds one of them, never both.
  std::uint32_t s_volume = 0;
  std::uint32_t t_volume = 0;

  bool operator==(const BreadthDayRecord&) const = default;
};

// Both updates leave the slot's other bytes as they are.
BreadthDayRecord unpack_breadth_record(ConstBytes slot);
void update_breadth_record(Bytes slot, const BreadthDayRecord& record);
PriceDates unpack_breadth_header(const Block& block);
void update_breadth_header(Block& block, const PriceDates& dates);

std::string breadth_file_path();

// Makes the file, in place of any other, ready for the days after `first_date`.
Result create_breadth_file(DayNumber first_date);

}  // namespace orv
