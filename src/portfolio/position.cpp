#include "portfolio/position.h"

#include "lib/text/byte_codec.h"

namespace orv::portfolio {
namespace {

constexpr int kLongTermDays = 365;

// A letter and a text are each followed by a NUL, which is not counted in the width.
struct Letter {
  std::size_t offset;
};
struct Text : ByteField {};

// The record's layout: calls `visit` with each member and its place. Byte 9 is unused, and may be
// taken for the alert kind's NUL.
template <typename Record, typename Visitor>
void for_each_field(Record& position, Visitor visit) {
  visit(position.number, 0);
  visit(position.date_acquired, 2);
  visit(position.kind, Letter{4});
  visit(position.issue, Letter{6});
  visit(position.alert_kind, Letter{8});
  visit(position.ticker, Text{{10, 8}});
  visit(position.quantity, 19);
  visit(position.entry_price, 21);
  visit(position.fees, 29);
  visit(position.cost, 37);
  visit(position.closing_price, 45);
  visit(position.highest, 53);
  visit(position.lowest, 61);
  visit(position.stop_level, 69);
  visit(position.far_edge, 77);
  visit(position.gain, 85);
  visit(position.roi, 93);
  visit(position.annualised_roi, 95);
  visit(position.units_per_contract, 97);
  visit(position.date_sold, 99);
  visit(position.alert_status, Text{{101, 2}});
  visit(position.storage_type, Letter{104});
  visit(position.display_type, Letter{106});
}

struct FieldReader {
  ConstBytes bytes;

  void operator()(std::int16_t& value, std::size_t at) const { value = get_word(bytes, at); }
  void operator()(double& value, std::size_t at) const { value = get_double(bytes, at); }
  void operator()(std::string& text, Text at) const { text = get_text_at(bytes, at); }
  template <typename Enum>
  void operator()(Enum& letter, Letter at) const {
    letter = static_cast<Enum>(bytes[at.offset]);
  }
};

struct FieldWriter {
  Bytes bytes;

  void operator()(std::int16_t value, std::size_t at) const {
    put_u16_le(bytes, at, static_cast<std::uint16_t>(value));
  }
  void operator()(double value, std::size_t at) const { put_double(bytes, at, value); }
  void operator()(std::string_view text, Text at) const {
    if (text == get_text_at(bytes, at)) return;
    put_text_padded(bytes, {at.offset, at.width + 1}, text.substr(0, at.width));
  }
  template <typename Enum>
  void operator()(Enum letter, Letter at) const {
    const auto code = static_cast<std::uint8_t>(letter);
    if (code != bytes[at.offset]) put_u16_le(bytes, at.offset, code);
  }
};

double amount_at(const PositionRecord& position, double price) {
  return position.quantity * position.units_per_contract * price;
}

std::size_t leg_index(Role role) {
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
    const double sign = leg.kind == TradeKind::SellShort ? -1 : 1;
    totals.entry_value += sign * cost_amount(leg);
    totals.closing_value += sign * sales_amount(leg);
    totals.fees += leg.fees;
  }
  return totals;
}

}  // namespace orv::portfolio
