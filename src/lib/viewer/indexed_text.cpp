#include "lib/viewer/indexed_text.h"

#include <array>
#include <limits>
#include <tuple>

#include "lib/files/file_access.h"
#include "lib/files/file_error.h"
#include "platform/machine.h"

namespace orv {
namespace {

using platform::Error;

constexpr std::string_view kIndexFile = "commer.ndx";
constexpr std::size_t kLongestRead = 127;
constexpr std::int64_t kLinesBetweenScreenUpdates = 4096;

using IndexEntry = std::array<std::uint8_t, 4>;

}  // namespace

IndexedText::~IndexedText() {
  if (index_exists_) std::ignore = delete_file(kIndexFile);
}

Result IndexedText::build_index() {
  platform::TextWriter index{kIndexFile, platform::OpenMode::Create};
  if (failed(check_open_result(index.file(), kIndexFile, IfMissing::Report))) return Result::Failed;
  index_exists_ = true;

  if (const Error error = write_offsets(index); error != Error::None) {
    if (error == Error::DiskFull) {
      show_file_error(FileErrorKind::DiskFull, "OUT OF DISK SPACE");
    } else {
      show_file_error(FileErrorKind::Write, "FILE WRITE ERROR");
    }
    return Result::Failed;
  }
  if (failed(check_read(text_.error()))) return Result::Failed;
  index_ = platform::File::open(kIndexFile, platform::OpenMode::Read);
  return check_open_result(index_, kIndexFile, IfMissing::Report);
}

// The last entry is the end of the text.
Error IndexedText::write_offsets(platform::TextWriter& index) {
  for (line_count_ = 0;; ++line_count_) {
    if (text_.offset() > std::numeric_limits<std::uint32_t>::max()) return Error::InvalidArgument;
    IndexEntry entry;
    put_u32(entry, 0, static_cast<std::uint32_t>(text_.offset()));
    if (const Error error = index.write(text_of(entry)); error != Error::None) return error;
    if (!text_.read_line(kLongestRead)) return index.close();
    if (line_count_ % kLinesBetweenScreenUpdates == 0) platform::machine().console.show_progress();
  }
}

Result IndexedText::seek_to_indexed_line(std::int64_t line) {
  IndexEntry entry;
  if (index_.read_at(line * std::ssize(entry), entry).bytes < entry.size()) {
    return check_read(Error::Io);
  }
  const std::int64_t offset = get_u32(entry, 0);
  if (offset > text_.file().size()) {
    show_file_error(FileErrorKind::Seek, "FILE SEEK ERROR");
    return Result::Failed;
  }
  text_.seek(offset);
  return Result::Ok;
}

std::optional<std::vector<std::string>> IndexedText::read_lines(std::int64_t first, int count) {
  if (failed(seek_to_indexed_line(first))) return std::nullopt;
  std::vector<std::string> lines;
  while (std::ssize(lines) < count) {
    const auto line = text_.read_line(kLongestRead);
    if (!line) break;
    lines.emplace_back(line->text);
  }
  if (failed(check_read(text_.error()))) return std::nullopt;
  return lines;
}

}  // namespace orv
