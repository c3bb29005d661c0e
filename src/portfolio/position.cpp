/*
 * Turns the 108 bytes of a position record into a PositionRecord and back, and works out the
 * amounts that follow from one. Both directions walk the same list of members and fields, with a
 * reader or a writer as the visitor. The bytes a record was read from travel with it in `as_read`,
 * and packing starts from them, so bytes that no member describes survive a round trip.
 */
#include "portfolio/position.h"

#include <type_traits>

#include "lib/text/byte_codec.h"

namespace orv::portfolio {
namespace {

constexpr int kLongTermDays = 365;

// A letter or a text ends in a NUL, within its width. Byte 9 is the alert kind's NUL, which only
// the writing of a new kind sets.
namespace position_at {
// Each field begins where the one before it ends, from 0 to 106 + 2 = 108. Moving or resizing one
// changes the layout of the files, not just this table.
constexpr ByteField kNumber{0, 2};
constexpr ByteField kDateAcquired{2, 2};
constexpr ByteField kKind{4, 2};
constexpr ByteField kIssue{6, 2};
constexpr ByteField kAlertKind{8, 2};
constexpr ByteField kTicker{10, 9};
constexpr ByteField kQuantity{19, 2};
constexpr ByteField kEntryPrice{21, 8};
constexpr ByteField kFees{29, 8};
constexpr ByteField kCost{37, 8};
constexpr ByteField kClosingPrice{45, 8};
constexpr ByteField kHighest{53, 8};
constexpr ByteField kLowest{61, 8};
constexpr ByteField kStopLevel{69, 8};
constexpr ByteField kFarEdge{77, 8};
constexpr ByteField kGain{85, 8};
constexpr ByteField kRoi{93, 2};
constexpr ByteField kAnnualisedRoi{95, 2};
constexpr ByteField kUnitsPerContract{97, 2};
constexpr ByteField kDateSold{99, 2};
constexpr ByteField kAlertStatus{101, 3};
constexpr ByteField kStorageType{104, 2};
constexpr ByteField kDisplayType{106, 2};
static_assert(in_record_order(
    {kNumber,           kDateAcquired, kKind,        kIssue,       kAlertKind,    kTicker,
     kQuantity,         kEntryPrice,   kFees,        kCost,        kClosingPrice, kHighest,
     kLowest,           kStopLevel,    kFarEdge,     kGain,        kRoi,          kAnnualisedRoi,
     kUnitsPerContract, kDateSold,     kAlertStatus, kStorageType, kDisplayType},
    kPositionRecordSize));
}  // namespace position_at

// Calls `visit` with each member and its field.
template <typename Record, typename Visitor>
void for_each_field(Record& position, Visitor visit) {
  using namespace position_at;
  // Reading and writing share this list, so a member left out of it would be neither filled nor
  // saved. The order of the calls is free, since each field carries its own offset.
  visit(position.number, kNumber);
  visit(position.date_acquired, kDateAcquired);
  visit(position.kind, kKind);
  visit(position.issue, kIssue);
  visit(position.alert_kind, kAlertKind);
  visit(position.ticker, kTicker);
  visit(position.quantity, kQuantity);
  visit(position.entry_price, kEntryPrice);
  visit(position.fees, kFees);
  visit(position.cost, kCost);
  visit(position.closing_price, kClosingPrice);
  visit(position.highest, kHighest);
  visit(position.lowest, kLowest);
  visit(position.stop_level, kStopLevel);
  visit(position.far_edge, kFarEdge);
  visit(position.gain, kGain);
  visit(position.roi, kRoi);
  visit(position.annualised_roi, kAnnualisedRoi);
  visit(position.units_per_contract, kUnitsPerContract);
  visit(position.date_sold, kDateSold);
  visit(position.alert_status, kAlertStatus);
  visit(position.storage_type, kStorageType);
  visit(position.display_type, kDisplayType);
}

// A text's characters, without the NUL that ends its field.
constexpr ByteField characters_of(ByteField text) {
  return {text.offset, text.width - 1};
}

struct FieldReader {
  ConstBytes bytes;

  void operator()(std::int16_t& value, ByteField at) const { value = get_i16(bytes, chosen(at)); }
  void operator()(double& value, ByteField at) const { value = get_double(bytes, chosen(at)); }
  void operator()(std::string& text, ByteField at) const {
    text = get_text_at(bytes, characters_of(at));
  }
  template <typename Enum>
  requires std::is_enum_v<Enum>
  void operator()(Enum& letter, ByteField at) const {
    // A letter that the enum does not name is kept as it came, so packing finds it unchanged and
    // leaves its bytes alone.
    letter = static_cast<Enum>(bytes[at.offset]);
  }
};

struct FieldWriter {
  Bytes bytes;

  void operator()(std::int16_t value, ByteField at) const { put_i16(bytes, chosen(at), value); }
  void operator()(double value, ByteField at) const { put_double(bytes, chosen(at), value); }
  void operator()(std::string_view text, ByteField at) const {
    const ByteField characters = characters_of(at);
    // An unchanged text keeps its field byte for byte, whatever stands after the NUL. A changed
    // one is cut to leave room for the NUL: of 10 characters a ticker keeps 8.
    if (text == get_text_at(bytes, characters)) return;
    put_text_padded(bytes, at, text.substr(0, characters.width));
  }
  // With its NUL.
  template <typename Enum>
  requires std::is_enum_v<Enum>
  void operator()(Enum letter, ByteField at) const {
    // Unsigned, like the stored byte: where char is signed, a letter above 127 would compare as
    // negative and never match.
    const auto code = static_cast<std::uint8_t>(letter);
    if (code != bytes[at.offset]) put_u16(bytes, chosen(at), code);
  }
};

double amount_at(const PositionRecord& position, double price) {
  // The two 16-bit counts multiply as int, where even 32,767 x 32,767 fits. 5 contracts of 100
  // units at 2.5 give 1250.
  return position.quantity * position.units_per_contract * price;
}

std::size_t leg_index(Role role) {
  // The leg roles are consecutive letters, so LegA to LegD give 0 to 3. Another role gives an
  // index outside `legs`, which is why the callers pick out the underlying first.
  return static_cast<std::size_t>(role) - static_cast<std::size_t>(Role::LegA);
}

}  // namespace

PositionRecord unpack_position(const PositionBytes& bytes) {
  PositionRecord position{.as_read = bytes};
  for_each_field(position, FieldReader{bytes});
  return position;
}

PositionBytes pack_position(const PositionRecord& position) {
  PositionBytes bytes = position.as_read;
  for_each_field(position, FieldWriter{bytes});
  return bytes;
}

PositionRecord& StrategyParts::operator[](Role role) {
  return role == Role::Underlying ? underlying : legs[leg_index(role)];
}

const PositionRecord& StrategyParts::operator[](Role role) const {
  return role == Role::Underlying ? underlying : legs[leg_index(role)];
}

double sales_amount(const PositionRecord& position) {
  return amount_at(position, position.closing_price);
}

double cost_amount(const PositionRecord& position) {
  return amount_at(position, position.entry_price);
}

double cost_with_fees(const PositionRecord& position) {
  const bool is_short = position.kind == TradeKind::SellShort;
  return cost_amount(position) + (is_short ? -position.fees : position.fees);
}

bool is_long_term(const PositionRecord& position) {
  return position.date_sold - position.date_acquired >= kLongTermDays;
}

StrategyTotals total_of_legs(const StrategyParts& parts) {
  StrategyTotals totals;
  for (const PositionRecord& leg : parts.legs) {
    // A leg bought for 500 and one sold short for 300 give an entry value of 200, while their fees
    // add up whatever the side. An absent leg, left at its zeros, adds nothing.
    const double sign = leg.kind == TradeKind::SellShort ? -1 : 1;
    totals.entry_value += sign * cost_amount(leg);
    totals.closing_value += sign * sales_amount(leg);
    totals.fees += leg.fees;
  }
  return totals;
}

}  // namespace orv::portfolio
