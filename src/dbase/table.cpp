#include "dbase/table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "lib/calendar/day_number.h"
#include "lib/text/byte_codec.h"

namespace orv::dbase {
namespace {

// The file: a fixed header, a descriptor for each field, kEndOfFields, the records, kEndOfFile.
constexpr std::size_t kVersionAt = 0;
constexpr std::size_t kYearAt = 1;
constexpr std::size_t kMonthAt = 2;
constexpr std::size_t kDayAt = 3;
constexpr std::size_t kCountAt = 4;
constexpr std::size_t kHeaderSizeAt = 8;
constexpr std::size_t kRecordSizeAt = 10;
constexpr std::size_t kFixedHeaderSize = 32;

constexpr ByteField kFieldName{0, 11};
constexpr std::size_t kFieldTypeAt = 11;
constexpr std::size_t kFieldWidthAt = 16;
constexpr std::size_t kFieldDecimalsAt = 17;
constexpr std::size_t kDescriptorSize = 32;

constexpr std::uint8_t kVersion = 3;
constexpr int kFirstYear = 1900;
constexpr std::uint8_t kEndOfFields = 0x0D;
constexpr std::array<std::uint8_t, 1> kEndOfFile{0x1A};

// Together they keep a record's size within 16 bits.
constexpr std::size_t kMostFields = 255;
constexpr std::size_t kWidestField = 255;
// Leaves a number for the place after the last record.
constexpr RecordNumber kMostRecords = std::numeric_limits<RecordNumber>::max() - 1;

using Fields = std::vector<DbfFieldDescriptor>;

bool is_sound(const DbfFieldDescriptor& field) {
  return !field.name.empty() && field.name.size() < kFieldName.width &&
         field.width <= kWidestField && field.decimals < field.width;
}

// Gives each field its offset, and the record's size; nothing when the fields make no table.
std::optional<std::uint16_t> lay_out(Fields& fields) {
  if (fields.empty() || fields.size() > kMostFields || !std::ranges::all_of(fields, is_sound)) {
    return std::nullopt;
  }
  std::uint16_t end = sizeof kLiveMark;
  for (DbfFieldDescriptor& field : fields) field.offset = std::exchange(end, end + field.width);
  return end;
}

// The start of the header: the version, today's date and the number of records.
std::vector<std::uint8_t> stamp(std::uint32_t count) {
  const Date date = day_number_to_date(today());
  std::vector<std::uint8_t> bytes(kHeaderSizeAt);
  bytes[kVersionAt] = kVersion;
  bytes[kYearAt] = static_cast<std::uint8_t>(date.year - kFirstYear);
  bytes[kMonthAt] = static_cast<std::uint8_t>(date.month);
  bytes[kDayAt] = static_cast<std::uint8_t>(date.day);
  put_u32_le(bytes, kCountAt, count);
  return bytes;
}

std::vector<std::uint8_t> new_header(const Fields& fields, std::uint16_t record_size) {
  std::vector<std::uint8_t> header = stamp(0);
  header.resize(kFixedHeaderSize);
  for (const DbfFieldDescriptor& field : fields) {
    header.resize(header.size() + kDescriptorSize);
    const Bytes descriptor = Bytes{header}.last(kDescriptorSize);
    put_text_padded(descriptor, kFieldName, upper_case(field.name));
    descriptor[kFieldTypeAt] = static_cast<std::uint8_t>(field.type);
    descriptor[kFieldWidthAt] = static_cast<std::uint8_t>(field.width);
    descriptor[kFieldDecimalsAt] = static_cast<std::uint8_t>(field.decimals);
  }
  header.push_back(kEndOfFields);
  put_u16_le(header, kHeaderSizeAt, static_cast<std::uint16_t>(header.size()));
  put_u16_le(header, kRecordSizeAt, record_size);
  return header;
}

// Empty when the file doesn't hold all of it.
std::vector<std::uint8_t> read_header(const platform::File& file) {
  std::array<std::uint8_t, kFixedHeaderSize> fixed{};
  if (file.read_at(0, fixed).bytes != fixed.size()) return {};
  std::vector<std::uint8_t> header(get_uword(fixed, kHeaderSizeAt));
  if (header.size() < fixed.size() || file.read_at(0, header).bytes != header.size()) return {};
  return header;
}

Fields fields_in(ConstBytes header) {
  Fields fields;
  for (ConstBytes rest = header.subspan(kFixedHeaderSize);
       rest.size() > kDescriptorSize && rest.front() != kEndOfFields;
       rest = rest.subspan(kDescriptorSize)) {
    fields.push_back({.name = get_text_at(rest, kFieldName),
                      .type = static_cast<FieldType>(rest[kFieldTypeAt]),
                      .width = rest[kFieldWidthAt],
                      .decimals = rest[kFieldDecimalsAt]});
  }
  return fields;
}

}  // namespace

Table::Table(platform::File file, std::size_t header_size, Fields fields, std::uint32_t count)
    : fields_{std::move(fields)},
      file_{std::move(file),
            {.header_size = header_size, .record_size = record_size(), .seal_offset = kCountAt},
            count} {}

std::optional<Table> Table::create(std::string_view path,
                                   std::span<const DbfFieldDescriptor> descriptors, Safety safety) {
  Fields fields{descriptors.begin(), descriptors.end()};
  const auto record_size = lay_out(fields);
  if (!record_size) return std::nullopt;
  platform::File file = create_file(path, safety);
  if (!file.is_open()) return std::nullopt;

  const std::vector<std::uint8_t> header = new_header(fields, *record_size);
  Table table{std::move(file), header.size(), std::move(fields), 0};
  table.file_.seal(header, kEndOfFile);
  if (table.fault() == Fault::None) return table;
  // Without its header the file would stand in the way of every later open.
  std::ignore = platform::remove_file(path);
  return std::nullopt;
}

std::optional<Table> Table::open(std::string_view path) {
  platform::File file = open_file(path);
  const std::vector<std::uint8_t> header = read_header(file);
  if (header.empty() || header[kVersionAt] != kVersion) return std::nullopt;

  Fields fields = fields_in(header);
  const std::uint16_t record_size = get_uword(header, kRecordSizeAt);
  const std::uint32_t count = get_ulong(header, kCountAt);
  if (lay_out(fields) != record_size || count > kMostRecords ||
      file.size() < std::ssize(header) + std::int64_t{count} * record_size) {
    return std::nullopt;
  }
  return Table{std::move(file), header.size(), std::move(fields), count};
}

void Table::write(RecordNumber number, std::string_view record) {
  const Bytes place = file_.change(static_cast<std::uint32_t>(number - 1));
  std::memcpy(place.data(), record.data(), place.size());
}

void Table::append(std::string_view record) {
  if (count() == kMostRecords) return fail(Fault::Write);
  const Bytes place = file_.append();
  std::memcpy(place.data(), record.data(), place.size());
}

void Table::close() {
  if (file_.changed()) file_.seal(stamp(file_.count()), kEndOfFile);
  file_.close();
}

}  // namespace orv::dbase
