#include "store/breadth_file.h"

#include <utility>

#include "lib/files/file_access.h"
#include "lib/program/parameters.h"

namespace orv {
namespace {

constexpr std::size_t kFirstDate = 0;
constexpr std::size_t kLastDate = 2;
constexpr std::size_t kLastFinalDate = 4;

constexpr std::pair<std::size_t, std::int16_t BreadthDayRecord::*> kCounts[] = {
    {0, &BreadthDayRecord::advances},  {2, &BreadthDayRecord::declines},
    {4, &BreadthDayRecord::unchanged}, {6, &BreadthDayRecord::total},
    {8, &BreadthDayRecord::new_highs}, {10, &BreadthDayRecord::new_lows}};

constexpr std::pair<std::size_t, std::uint32_t BreadthDayRecord::*> kVolumes[] = {
    {12, &BreadthDayRecord::up_volume},
    {16, &BreadthDayRecord::down_volume},
    {20, &BreadthDayRecord::s_volume},
    {24, &BreadthDayRecord::t_volume}};

}  // namespace

BreadthDayRecord unpack_breadth_record(ConstBytes slot) {
  BreadthDayRecord record;
  for (const auto& [offset, count] : kCounts) record.*count = get_word(slot, offset);
  for (const auto& [offset, volume] : kVolumes) record.*volume = get_ulong(slot, offset);
  return record;
}

void update_breadth_record(Bytes slot, const BreadthDayRecord& record) {
  for (const auto& [offset, count] : kCounts) put_signed_word(slot, offset, record.*count);
  for (const auto& [offset, volume] : kVolumes) put_u32_le(slot, offset, record.*volume);
}

PriceDates unpack_breadth_header(const Block& block) {
  const DayNumber last = get_signed_word(block, kLastDate);
  return {.first = get_signed_word(block, kFirstDate),
          .last = last,
          .last_final = get_signed_word(block, kLastFinalDate),
          .previous_last = last};
}

void update_breadth_header(Block& block, const PriceDates& dates) {
  put_signed_word(block, kFirstDate, dates.first);
  put_signed_word(block, kLastDate, dates.last);
  put_signed_word(block, kLastFinalDate, dates.last_final);
}

std::string breadth_file_path() {
  return parameters().paths.market + "MKTDATA.DAT";
}

Result create_breadth_file(DayNumber first_date) {
  Block block{};
  update_breadth_header(block, {.first = first_date, .last = first_date, .last_final = first_date});
  return create_file(breadth_file_path(), block);
}

}  // namespace orv
