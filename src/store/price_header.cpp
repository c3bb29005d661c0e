/*
 * Converts between a header block and a PriceFileHeader, taking the offsets from one of two
 * layouts, picked by file type. Updating works on a block that already has contents, so bytes it
 * doesn't write survive. Packing starts from zeros, runs the same update and then adds a group's
 * members, which the update leaves out. While a file is loaded, note_written follows the last two
 * dates. settle_last_final must come after those writes and before the update, which stores the
 * last final date as it stands.
 */
#include "store/price_header.h"

#include <utility>

namespace orv {
namespace {

// Where a file keeps what both types have. A header begins as the file's entry in its list does.
struct HeaderLayout {
  ByteField ticker;
  ByteField name;
  ByteField kind;
  ByteField status;
  ByteField first_date;
  ByteField last_date;
  ByteField last_final_date;
};

constexpr bool lies_in_order(const HeaderLayout& layout) {
  return in_record_order({layout.ticker, layout.name, layout.kind, layout.status, layout.first_date,
                          layout.last_date, layout.last_final_date},
                         kBlockSize);
}

// The first four fields follow the ticker list's layout, so a change there moves them here too.
// The dates are placed by number and end at byte 78, short of the trendlines at 96.
constexpr HeaderLayout kPriceFileHeader{.ticker = kTickerLayout.field(TickerField::Ticker),
                                        .name = kTickerLayout.field(TickerField::Name),
                                        .kind = kTickerLayout.field(TickerField::Kind),
                                        .status = kTickerLayout.field(TickerField::Status),
                                        .first_date = {72, 2},
                                        .last_date = {74, 2},
                                        .last_final_date = {76, 2}};
static_assert(lies_in_order(kPriceFileHeader));
constexpr ByteField kStockFormat = kTickerLayout.field(TickerField::StorageType);
constexpr ByteField kStockDisplayType = kTickerLayout.field(TickerField::DisplayType);
// Field numbers in kTickerLayout, not byte offsets.
constexpr int kStockKeptFields[] = {6, 7, 8, 10, 11};

constexpr HeaderLayout kGroupFileHeader{.ticker = kGroupLayout.field(GroupField::Symbol),
                                        .name = kGroupLayout.field(GroupField::Name),
                                        .kind = kGroupLayout.field(GroupField::Type),
                                        .status = kGroupLayout.field(GroupField::Status),
                                        .first_date = {47, 2},
                                        .last_date = {49, 2},
                                        .last_final_date = {51, 2}};
static_assert(lies_in_order(kGroupFileHeader));
constexpr ByteField kGroupMembers = kGroupLayout.field(GroupField::Members);

const HeaderLayout& layout_of(PriceFileType type) {
  return type == PriceFileType::Stock ? kPriceFileHeader : kGroupFileHeader;
}

}  // namespace

// Only a later day counts. With both dates at 100, writing 101 gives a last date of 101 and a
// previous one of 100; writing 101 again, or 99, changes neither, so a rewritten day never becomes
// its own predecessor.
void PriceDates::note_written(DayNumber day) {
  if (day > last) previous_last = std::exchange(last, day);
}

void PriceDates::settle_last_final(DayNumber day, EndOfDay end_of_day) {
  if (end_of_day == EndOfDay::Yes || last < day) {
    // Either the day is over, or the last date lies before the day being loaded and so is finished
    // itself.
    last_final = last;
  } else if (previous_last < day) {
    // The last date has reached the loaded day, whose prices may still change, so the date it
    // moved on from is the final one. When the file already ended at that day on opening, both
    // dates are equal, neither branch applies and the stored date stays.
    last_final = previous_last;
  }
}

// The alternative held decides, not the letter: a stock and a sector are both 'S'.
PriceFileType PriceFileHeader::type() const {
  return std::holds_alternative<GroupType>(kind) ? PriceFileType::Group : PriceFileType::Stock;
}

PriceRecordLayout PriceFileHeader::record_layout() const {
  if (const auto* security = std::get_if<SecurityKind>(&kind)) return {format, *security};
  // A group's records are laid out as a stock's with two decimals, whatever format says: 16 bytes,
  // without open interest.
  return {PriceFormat::TwoDecimals, SecurityKind::Stock};
}

PriceFileHeader unpack_price_header(const Block& block, PriceFileType type,
                                    std::string_view ticker) {
  const HeaderLayout& layout = layout_of(type);
  const DayNumber last_date = get_signed_word(block, chosen(layout.last_date));
  // The previous last date starts out equal to the last one, which settle_last_final relies on to
  // tell that no later day has been written.
  PriceFileHeader header{
      .ticker = std::string{ticker},
      .name = get_text_at(block, layout.name),
      .status = static_cast<char>(block[layout.status.offset]),
      .dates = {.first = get_signed_word(block, chosen(layout.first_date)),
                .last = last_date,
                .last_final = get_signed_word(block, chosen(layout.last_final_date)),
                .previous_last = last_date}};
  if (type == PriceFileType::Stock) {
    // The letter and the format bytes are taken unchecked, so a header can hold values that the
    // enums don't name.
    header.kind = static_cast<SecurityKind>(block[layout.kind.offset]);
    header.format = static_cast<PriceFormat>(block[kStockFormat.offset]);
    header.display_type = static_cast<PriceFormat>(block[kStockDisplayType.offset]);
  } else {
    header.kind = static_cast<GroupType>(block[layout.kind.offset]);
    header.members =
        unpack_group_members(ConstBytes{block}.subspan(kGroupMembers.offset, kGroupMembers.width));
  }
  return header;
}

// The header's own type picks the layout, so the block must come from a file of that type.
void update_price_header(Block& block, const PriceFileHeader& header) {
  const auto letter = [](auto value) { return static_cast<std::uint8_t>(value); };
  const HeaderLayout& layout = layout_of(header.type());
  put_text_padded(block, layout.ticker, header.ticker);
  put_text_padded(block, layout.name, header.name);
  block[layout.kind.offset] = std::visit(letter, header.kind);
  block[layout.status.offset] = letter(header.status);
  put_signed_word(block, chosen(layout.first_date), header.dates.first);
  put_signed_word(block, chosen(layout.last_date), header.dates.last);
  put_signed_word(block, chosen(layout.last_final_date), header.dates.last_final);
  // The two format bytes and the kept texts exist only in a stock's header; in a group's block the
  // same offsets hold other data.
  if (header.type() == PriceFileType::Group) return;

  block[kStockFormat.offset] = letter(header.format);
  block[kStockDisplayType.offset] = letter(header.display_type);
  // Texts of the ticker's entry that only the suite's other programs use. Each is written back as
  // the name is: its text up to the first NUL is kept, and the rest of the field becomes NULs.
  for (const int kept : kStockKeptFields) {
    const ByteField text = kTickerLayout.field(kept);
    put_text_padded(block, text, get_text_at(block, text));
  }
}

Block pack_price_header(const PriceFileHeader& header) {
  Block block{};
  update_price_header(block, header);
  if (header.type() == PriceFileType::Group) {
    pack_group_members(Bytes{block}.subspan(kGroupMembers.offset, kGroupMembers.width),
                       header.members);
  }
  return block;
}

}  // namespace orv
