#pragma once

#include <string_view>

namespace orv {

// Chooses the text of the file-error box.
enum class FileErrorKind {
  None = 0,
  Seek = 1,
  DiskFull = 2,
  Write = 3,
  Read = 4,
  TooManyOpenFiles = 5,
  NotFound = 6,
  AlreadyExists = 7,
  ReadOnly = 8,
  Open = 9,
  Close = 10,
  Count,
};

// Shows the box over the screen until a key is pressed.
void show_file_error(FileErrorKind kind, std::string_view title);

// The box under the title "FILE OPEN ERROR - " and the path.
void show_open_error(FileErrorKind kind, std::string_view path);
// The same under "FILE ACCESS ERROR - ".
void show_access_error(FileErrorKind kind, std::string_view path);

}  // namespace orv
