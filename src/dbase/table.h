#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dbase/field.h"
#include "dbase/record_file.h"

namespace orv::dbase {

// The first byte of a record.
inline constexpr char kLiveMark = ' ';
inline constexpr char kDeletedMark = '*';

// A dBASE III table file. From its first change on the disk until close() it counts no records,
// so one that was left half-written reads as empty. Faults stay, as in RecordFile.
class Table {
 public:
  // Nothing when the file cannot be made, or the fields make no table.
  static std::optional<Table> create(std::string_view path,
                                     std::span<const DbfFieldDescriptor> fields, Safety safety);
  // Nothing for a file that is missing, cut off or not a table.
  static std::optional<Table> open(std::string_view path);

  std::span<const DbfFieldDescriptor> fields() const { return fields_; }
  std::size_t record_size() const { return fields_.back().offset + fields_.back().width; }
  RecordNumber count() const { return static_cast<RecordNumber>(file_.count()); }
  bool has(RecordNumber number) const { return number >= 1 && number <= count(); }

  // The number must be one that the table has. The text is good until the next call.
  std::string_view read(RecordNumber number) {
    return text_of(file_.read(static_cast<std::uint32_t>(number - 1)));
  }
  void write(RecordNumber number, std::string_view record);
  void append(std::string_view record);

  void flush() { file_.flush(); }
  void close();

  Fault fault() const { return file_.fault(); }
  void fail(Fault fault) { file_.fail(fault); }

 private:
  Table(platform::File file, std::size_t header_size, std::vector<DbfFieldDescriptor> fields,
        std::uint32_t count);

  std::vector<DbfFieldDescriptor> fields_;
  RecordFile file_;
};

}  // namespace orv::dbase
