/*
 * Translates the breadth file's header and day slots between bytes and records, and creates the
 * file. The field constants fix the layout; the two tables below them pair each field of a slot
 * with its member. Reading and writing both loop over these tables, so a field added to a table is
 * handled in both directions.
 */
#include "store/breadth_file.h"

#include "lib/files/file_access.h"
#include "lib/program/parameters.h"

namespace orv {
namespace {

// In the header block.
constexpr ByteField kFirstDate{0, 2};
constexpr ByteField kLastDate{2, 2};
constexpr ByteField kLastFinalDate{4, 2};
// Checked when compiled, so a wrong offset stops the build instead of damaging files.
static_assert(in_record_order({kFirstDate, kLastDate, kLastFinalDate}, kBlockSize));

// In a day's slot.
constexpr ByteField kAdvances{0, 2};
constexpr ByteField kDeclines{2, 2};
constexpr ByteField kUnchanged{4, 2};
constexpr ByteField kTotal{6, 2};
constexpr ByteField kNewHighs{8, 2};
constexpr ByteField kNewLows{10, 2};
constexpr ByteField kUpVolume{12, 4};
constexpr ByteField kDownVolume{16, 4};
constexpr ByteField kSVolume{20, 4};
constexpr ByteField kTVolume{24, 4};
static_assert(in_record_order({kAdvances, kDeclines, kUnchanged, kTotal, kNewHighs, kNewLows,
                               kUpVolume, kDownVolume, kSVolume, kTVolume},
                              kBreadthSlotSize));

// A member of the day's record beside its field, whose width is checked when compiled.
template <typename Number, std::size_t Width = sizeof(Number)>
struct MemberField {
  // The width follows from the member's type, so a 16-bit member goes with a 2-byte field and a
  // 32-bit one with a 4-byte field.
  NumberAt<Width> at;
  Number BreadthDayRecord::*member;
};

// Signed 16-bit figures, kept apart from the unsigned 32-bit volumes because a table has one
// number type.
constexpr MemberField<std::int16_t> kCounts[] = {
    {kAdvances, &BreadthDayRecord::advances},   {kDeclines, &BreadthDayRecord::declines},
    {kUnchanged, &BreadthDayRecord::unchanged}, {kTotal, &BreadthDayRecord::total},
    {kNewHighs, &BreadthDayRecord::new_highs},  {kNewLows, &BreadthDayRecord::new_lows}};

constexpr MemberField<std::uint32_t> kVolumes[] = {{kUpVolume, &BreadthDayRecord::up_volume},
                                                   {kDownVolume, &BreadthDayRecord::down_volume},
                                                   {kSVolume, &BreadthDayRecord::s_volume},
                                                   {kTVolume, &BreadthDayRecord::t_volume}};

}  // namespace

BreadthDayRecord unpack_breadth_record(ConstBytes slot) {
  BreadthDayRecord record;
  for (const auto& [at, count] : kCounts) record.*count = get_i16(slot, at);
  for (const auto& [at, volume] : kVolumes) record.*volume = get_u32(slot, at);
  return record;
}

// Writes every figure, so a 0 in the record replaces a figure that the slot already had. To change
// one figure, unpack the slot first and update it with the altered record.
void update_breadth_record(Bytes slot, const BreadthDayRecord& record) {
  for (const auto& [at, count] : kCounts) put_signed_word(slot, at, record.*count);
  for (const auto& [at, volume] : kVolumes) put_u32(slot, at, record.*volume);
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
  // Joined as plain text, so the market path must bring its own separator. It is looked up at each
  // call and follows the parameters in force.
  return parameters().paths.market + "MKTDATA.DAT";
}

Result create_breadth_file(DayNumber first_date) {
  // Zeroed, so the slots that share the block with the header read as figures not known.
  Block block{};
  // All three dates are the same, which marks a file that has no day after its header yet.
  update_breadth_header(block, {.first = first_date, .last = first_date, .last_final = first_date});
  return create_file(breadth_file_path(), block);
}

}  // namespace orv
