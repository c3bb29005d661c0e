#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orv::dbase {

// Counted from 1.
using RecordNumber = std::int32_t;
inline constexpr RecordNumber kNoRecord = 0;

// Files may hold any other letter; such a field is text.
enum class FieldType : char {
  Character = 'C',
  Numeric = 'N',
  Date = 'D',  // "CCYYMMDD"
};

struct DbfFieldDescriptor {
  std::string name;  // At most 10 characters.
  FieldType type = FieldType::Character;
  std::uint16_t width = 0;
  std::uint16_t decimals = 0;
  std::uint16_t offset = 0;  // Within the record; the table works it out.
};

// A field of an open table.
struct DbfFieldRef {
  static constexpr std::uint16_t kNone = 0xFFFF;

  std::uint16_t table = kNone;
  std::uint16_t field = kNone;

  bool operator==(const DbfFieldRef&) const = default;
};

// The place of a field in the list. Names match without regard to case.
std::optional<std::size_t> find_field(std::span<const DbfFieldDescriptor> fields,
                                      std::string_view name);

}  // namespace orv::dbase
