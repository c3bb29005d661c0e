/*
 * Stores a table as a header that describes the fields, followed by records of fixed width.
 * create() lays out the fields, writes the header and seals the empty file; open() reads the
 * header back and works out the layout again, refusing a file whose stored record size disagrees.
 * Both end in a Table whose records pass through file_. Changes are complete on disk only after
 * close(), which writes the new date and record count.
 */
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
namespace header_at {
constexpr ByteField kVersion{0, 1};
constexpr ByteField kYear{1, 1};
constexpr ByteField kMonth{2, 1};
constexpr ByteField kDay{3, 1};
constexpr ByteField kCount{4, 4};
constexpr ByteField kSize{8, 2};
constexpr ByteField kRecordSize{10, 2};
constexpr std::size_t kFixedSize = 32;
// Checked at compile time, so a changed offset or width that breaks the order or exceeds the fixed
// part does not build.
static_assert(in_record_order({kVersion, kYear, kMonth, kDay, kCount, kSize, kRecordSize},
                              kFixedSize));
}  // namespace header_at

namespace descriptor_at {
constexpr ByteField kName{0, 11};
constexpr ByteField kType{11, 1};
constexpr ByteField kWidth{16, 1};
constexpr ByteField kDecimals{17, 1};
constexpr std::size_t kSize = 32;
static_assert(in_record_order({kName, kType, kWidth, kDecimals}, kSize));
}  // namespace descriptor_at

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

// Holds for new fields and for those read from a file. A name may have 10 characters, one fewer
// than its place, and a width of 0 fails because no number of decimals is below it.
bool is_sound(const DbfFieldDescriptor& field) {
  return !field.name.empty() && field.name.size() < descriptor_at::kName.width &&
         field.width <= kWidestField && field.decimals < field.width;
}

// Gives each field its offset, and the record's size; nothing when the fields make no table.
std::optional<std::uint16_t> lay_out(Fields& fields) {
  if (fields.empty() || fields.size() > kMostFields || !std::ranges::all_of(fields, is_sound)) {
    return std::nullopt;
  }
  std::uint16_t end = sizeof kLiveMark;
  // Each field gets the old end while the end moves past it. After a mark of one byte, widths 8
  // and 5 give offsets 1 and 9 and a size of 14. At the limits the size is 1 + 255 * 255 = 65026,
  // which still fits.
  for (DbfFieldDescriptor& field : fields) field.offset = std::exchange(end, end + field.width);
  return end;
}

// The start of the header: the version, today's date and the number of records.
std::vector<std::uint8_t> stamp(std::uint32_t count) {
  const Date date = day_number_to_date(today());
  std::vector<std::uint8_t> bytes(header_at::kCount.end());
  bytes[header_at::kVersion.offset] = kVersion;
  // The year is kept in one byte as a distance from 1900, so 2024 is stored as 124 and 2155 is the
  // last that fits.
  bytes[header_at::kYear.offset] = static_cast<std::uint8_t>(date.year - kFirstYear);
  bytes[header_at::kMonth.offset] = static_cast<std::uint8_t>(date.month);
  bytes[header_at::kDay.offset] = static_cast<std::uint8_t>(date.day);
  put_u32(bytes, header_at::kCount, count);
  return bytes;
}

std::vector<std::uint8_t> new_header(const Fields& fields, std::uint16_t record_size) {
  std::vector<std::uint8_t> header = stamp(0);
  header.resize(header_at::kFixedSize);
  for (const DbfFieldDescriptor& field : fields) {
    header.resize(header.size() + descriptor_at::kSize);
    // The view is taken after the resize, which may move the bytes. Those of the descriptor that
    // are not set below stay zero.
    const Bytes descriptor = Bytes{header}.last(descriptor_at::kSize);
    put_text_padded(descriptor, descriptor_at::kName, upper_case(field.name));
    descriptor[descriptor_at::kType.offset] = static_cast<std::uint8_t>(field.type);
    descriptor[descriptor_at::kWidth.offset] = static_cast<std::uint8_t>(field.width);
    descriptor[descriptor_at::kDecimals.offset] = static_cast<std::uint8_t>(field.decimals);
  }
  header.push_back(kEndOfFields);
  // The sizes go in last, when the length is known: two fields make 32 + 2 * 32 + 1 = 97 bytes.
  put_u16(header, header_at::kSize, static_cast<std::uint16_t>(header.size()));
  put_u16(header, header_at::kRecordSize, record_size);
  return header;
}

// Empty when the file doesn't hold all of it.
std::vector<std::uint8_t> read_header(const platform::File& file) {
  // The fixed part is read first to learn the full size, then the whole header is read from the
  // start. A stored size below 32 is refused, so fields_in() can skip the fixed part.
  std::array<std::uint8_t, header_at::kFixedSize> fixed{};
  if (file.read_at(0, fixed).bytes != fixed.size()) return {};
  std::vector<std::uint8_t> header(get_u16(fixed, header_at::kSize));
  if (header.size() < fixed.size() || file.read_at(0, header).bytes != header.size()) return {};
  return header;
}

// The fields come without offsets, which lay_out() adds. A descriptor counts only if at least one
// byte follows it: a header of 97 bytes leaves 65, then 33, then 1, and so gives two fields.
Fields fields_in(ConstBytes header) {
  Fields fields;
  for (ConstBytes rest = header.subspan(header_at::kFixedSize);
       rest.size() > descriptor_at::kSize && rest.front() != kEndOfFields;
       rest = rest.subspan(descriptor_at::kSize)) {
    fields.push_back({.name = get_text_at(rest, descriptor_at::kName),
                      .type = static_cast<FieldType>(rest[descriptor_at::kType.offset]),
                      .width = rest[descriptor_at::kWidth.offset],
                      .decimals = rest[descriptor_at::kDecimals.offset]});
  }
  return fields;
}

}  // namespace

// The record count doubles as the seal, so it is zero on disk from the first change written until
// the table is sealed again.
Table::Table(platform::File file, std::size_t header_size, Fields fields, std::uint32_t count)
    : fields_{std::move(fields)},
      file_{std::move(file),
            {.header_size = header_size,
             .record_size = record_size(),
             .seal_offset = header_at::kCount.offset},
            count} {}

std::optional<Table> Table::create(std::string_view path,
                                   std::span<const DbfFieldDescriptor> descriptors, Safety safety) {
  Fields fields{descriptors.begin(), descriptors.end()};
  // The fields are checked before create_file(), so a bad list leaves an existing file in place.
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
  if (header.empty() || header[header_at::kVersion.offset] != kVersion) return std::nullopt;

  Fields fields = fields_in(header);
  const std::uint16_t record_size = get_u16(header, header_at::kRecordSize);
  const std::uint32_t count = get_u32(header, header_at::kCount);
  // A header of 97 bytes and 3 records of 14 need at least 139 bytes; a longer file is accepted.
  // The product is taken in 64 bits because a large count would overflow 32.
  if (lay_out(fields) != record_size || count > kMostRecords ||
      file.size() < std::ssize(header) + std::int64_t{count} * record_size) {
    return std::nullopt;
  }
  return Table{std::move(file), header.size(), std::move(fields), count};
}

void Table::write(RecordNumber number, std::string_view record) {
  // Record numbers start at 1 here and at 0 in the file, so the number must lie from 1 to count().
  // The record must supply a full record's bytes.
  const Bytes place = file_.change(static_cast<std::uint32_t>(number - 1));
  std::memcpy(place.data(), record.data(), place.size());
}

void Table::append(std::string_view record) {
  // The limit is tested before the file grows, so a full table keeps its count.
  if (count() == kMostRecords) return fail(Fault::Write);
  const Bytes place = file_.append();
  std::memcpy(place.data(), record.data(), place.size());
}

void Table::close() {
  // A table without changes is not written to and keeps its old date. Sealing must come before the
  // file is closed, since it still writes records, end mark and header.
  if (file_.changed()) file_.seal(stamp(file_.count()), kEndOfFile);
  file_.close();
}

}  // namespace orv::dbase
