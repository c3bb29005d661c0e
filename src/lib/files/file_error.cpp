#include "lib/files/file_error.h"

#include <array>
#include <string>

#include "lib/enum_table.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"

namespace orv {
namespace {

constexpr Rect kBox{8, 3, 14, 77};
constexpr std::size_t kLongestPathShown = 60;
constexpr std::string_view kSupportLine =
    "at 555-0100 and relate the circumstances which caused the error.";

struct Explanation {
  int column;
  std::string_view first_line;
  std::string_view second_line{};
};

constexpr auto kExplanations = by_key<FileErrorKind::Count, Explanation>({
    {FileErrorKind::None, {6, ""}},
    {FileErrorKind::Seek,
     {6, "A file seek error has occurred. Please contact VEK Technical Support", kSupportLine}},
    {FileErrorKind::DiskFull,
     {6, "You have run out of disk space on the current drive.  Please exit",
      "the program and create needed disk space by deleting unwanted files."}},
    {FileErrorKind::Write,
     {6, "A file write error has occurred. Please contact VEK Technical Support", kSupportLine}},
    {FileErrorKind::Read,
     {6, "A file read error has occurred. Please contact VEK Technical Support", kSupportLine}},
    {FileErrorKind::TooManyOpenFiles,
     {6, "Too many files are open. Refer to your DOS manual on how to increase",
      "the FILES parameter in the CONFIG.SYS file in your root directory."}},
    {FileErrorKind::NotFound, {26, "File or path name not found."}},
    {FileErrorKind::AlreadyExists, {19, "Tried to create a file that already existed."}},
    {FileErrorKind::ReadOnly, {17, "Attempted to open a read-only file for writing."}},
    {FileErrorKind::Open,
     {6, "A file open error has occurred. Please contact VEK Technical Support", kSupportLine}},
    {FileErrorKind::Close,
     {6, "A file close error has occurred. Please contact VEK Technical Support", kSupportLine}},
});

}  // namespace

void show_file_error(FileErrorKind kind, std::string_view title) {
  const auto index = static_cast<std::size_t>(kind);
  const Explanation& explanation = kExplanations[index < kExplanations.size() ? index : 0];
  const ScreenText lines[] = {{{10, explanation.column}, explanation.first_line},
                              {{11, explanation.column}, explanation.second_line},
                              {{12, 23}, kPressAnyKeyToExit}};
  // The longest title reaches beyond the box.
  const SavedRect under{{kBox.top, 0, kBox.bottom, kWholeScreen.right}};
  draw_popup(kBox, title, lines);
  read_key_unless_unattended();
}

void show_open_error(FileErrorKind kind, std::string_view path) {
  show_file_error(kind, "FILE OPEN ERROR - " + std::string{path.substr(0, kLongestPathShown)});
}

void show_access_error(FileErrorKind kind, std::string_view path) {
  show_file_error(kind, "FILE ACCESS ERROR - " + std::string{path.substr(0, kLongestPathShown)});
}

}  // namespace orv
