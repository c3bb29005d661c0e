#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "lib/calendar/day_number.h"
#include "store/market_lists.h"
#include "store/price_record.h"

// The two header blocks of a price history file. The bytes that are not named belong to the suite's
// other programs, and are left as they are, except that the texts of a stock's ticker entry keep
// only what stands before their first NUL (update_price_header).
namespace orv {

enum class PriceFileType {
  Stock = 0,  // A .DTA file, of any SecurityKind.
  Group = 1,  // A .IDD file, of a group or a sector.
};

inline constexpr int kPriceHeaderBlock = 1;
inline constexpr int kFirstPriceBlock = 3;

inline constexpr std::size_t kLongestTicker = kTickerLayout.field(TickerField::Ticker).width;
inline constexpr std::size_t kMostGroupMembers = 50;

// A trendline is two points, each a day and a price (24 bits, in hundredths).
namespace trendline_point_at {
inline constexpr ByteField kDay{0, 2};
inline constexpr ByteField kPrice{2, 3};
inline constexpr std::size_t kSize = 5;
static_assert(in_record_order({kDay, kPrice}, kSize));
}  // namespace trendline_point_at
inline constexpr std::size_t kTrendlineSize = 2 * trendline_point_at::kSize;

// Where a header keeps a trendline: the block and the offset of the line's first point in it.
struct TrendlinePlace {
  int block;
  std::size_t offset;
};
using TrendlinePlaces = std::array<TrendlinePlace, 4>;

// Where the lines begin. Each follows the one before it: a .DTA file has its four in its first
// header block, and a .IDD file has two in each.
inline constexpr int kSecondPriceHeaderBlock = kPriceHeaderBlock + 1;
inline constexpr TrendlinePlace kStockTrendlines{kPriceHeaderBlock, 96};
inline constexpr TrendlinePlace kGroupTrendlines{kPriceHeaderBlock, 69};
inline constexpr TrendlinePlace kLaterGroupTrendlines{kSecondPriceHeaderBlock, 0};

// The place of the line `count` lines after the one at `first`.
constexpr TrendlinePlace trendline_after(TrendlinePlace first, std::size_t count) {
  return {first.block, first.offset + count * kTrendlineSize};
}

constexpr TrendlinePlaces trendline_places(PriceFileType type) {
  if (type == PriceFileType::Stock) {
    return {kStockTrendlines, trendline_after(kStockTrendlines, 1),
            trendline_after(kStockTrendlines, 2), trendline_after(kStockTrendlines, 3)};
  }
  return {kGroupTrendlines, trendline_after(kGroupTrendlines, 1), kLaterGroupTrendlines,
          trendline_after(kLaterGroupTrendlines, 1)};
}

// Whether the prices of the day being loaded are final.
enum class EndOfDay { No, Yes };

struct PriceDates {
  DayNumber first = 0;       // Of the first record.
  DayNumber last = 0;        // The latest day written.
  DayNumber last_final = 0;  // The latest day whose prices are those of the end of the day.
  // Not stored: the last date at open, and then the one that the last date moved on from.
  DayNumber previous_last = 0;

  // Moves the last date up to the day.
  void note_written(DayNumber day);
  // Sets the last final date that follows from the day being loaded.
  void settle_last_final(DayNumber day, EndOfDay end_of_day);
};

// A SecurityKind in a .DTA file, a GroupType in a .IDD file.
using PriceKind = std::variant<SecurityKind, GroupType>;

struct PriceFileHeader {
  std::string ticker{};
  std::string name{};
  PriceKind kind = SecurityKind::Stock;
  // A .IDD file stores neither: it always has two decimals.
  PriceFormat format = PriceFormat::TwoDecimals;
  PriceFormat display_type = PriceFormat::TwoDecimals;
  char status = kActiveStatus;
  PriceDates dates{};
  std::vector<std::string> members{};  // Of a group or sector, without blanks.

  PriceFileType type() const;
  bool is(PriceKind wanted) const { return kind == wanted; }
  bool is_active() const { return status == kActiveStatus; }
  PriceRecordLayout record_layout() const;
};

// The ticker is the one that named the file, whatever the block holds.
PriceFileHeader unpack_price_header(const Block& block, PriceFileType type,
                                    std::string_view ticker);

// Puts everything but the members into a header block.
void update_price_header(Block& block, const PriceFileHeader& header);

// The header block of a new file.
Block pack_price_header(const PriceFileHeader& header);

}  // namespace orv
