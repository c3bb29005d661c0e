#pragma once

#include <string_view>

namespace orv::dbase {

// Why an operation on a table or an index failed.
enum class Fault {
  None,
  Read,
  Write,
  DiskFull,
  Close,
  DamagedIndex,
  NotOpen,
  NoSuchRecord,
  NumberTooWide,
};

// The file-error box for a fault of the table at `path`.
void show_fault(Fault fault, std::string_view path);

}  // namespace orv::dbase
