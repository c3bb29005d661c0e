/*
 * Copies texts into and out of fixed areas of byte records, and codes signed words in the block
 * files' own form, where a value below zero is stored 256 higher.
 */
#include "lib/text/byte_codec.h"

#include <algorithm>

namespace orv {
namespace {

constexpr int kByteValues = 256;
constexpr int kSmallNegativeMark = 0x80;

}  // namespace

std::string get_text_at(ConstBytes record, ByteField field) {
  const std::string_view text = text_of(record.subspan(field.offset, field.width));
  return std::string{text.substr(0, text.find('\0'))};
}

void put_text_at(Bytes record, std::size_t offset, std::string_view text) {
  const Bytes rest = record.subspan(offset);
  std::ranges::copy(bytes_of(text.substr(0, rest.size())), rest.begin());
}

void put_text_padded(Bytes record, ByteField field, std::string_view text) {
  const Bytes area = record.subspan(field.offset, field.width);
  // Clearing first leaves no remains of a longer earlier text behind a shorter one.
  std::ranges::fill(area, 0);
  put_text_at(area, 0, text);
}

std::int16_t get_signed_word(ConstBytes record, NumberAt<2> at) {
  const int high = record[at.offset + 1];
  if (high < kSmallNegativeMark) return get_i16(record, at);
  const int above_value = high == kSmallNegativeMark ? record[at.offset] : get_i16(record, at);
  return static_cast<std::int16_t>(above_value - kByteValues);
}

void put_signed_word(Bytes record, NumberAt<2> at, std::int16_t value) {
  put_u16(record, at, static_cast<std::uint16_t>(value < 0 ? value + kByteValues : value));
  // -300 is stored as -44, or 0xFFD4. -1 becomes 255, whose high byte of 0 would read back as
  // positive, so the mark makes it 0x80FF.
  if (value < 0 && value >= -kByteValues) record[at.offset + 1] = kSmallNegativeMark;
}

}  // namespace orv
