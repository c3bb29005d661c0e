/*
 * Wraps file operations so that a failure is usually shown to the user in a box and also returned
 * as a Result. Record reads and writes share check_seek, which refuses a closed file or a bad
 * record number before any transfer. Text output runs from write_text_file through the caller's
 * fill function to the close, and the writing helpers here report through check_write. file_exists
 * and delete_file show nothing and leave the outcome to the caller.
 */
#include "lib/files/file_access.h"

#include <algorithm>
#include <string>

#include "lib/files/file_error.h"

namespace orv {
namespace {

using platform::Error;
using platform::File;

constexpr std::string_view kAccessError = "FILE ACCESS ERROR";

// Errors without a kind of their own are shown as a general open failure.
FileErrorKind open_error_kind(Error error) {
  switch (error) {
    case Error::NotFound: return FileErrorKind::NotFound;
    case Error::AccessDenied: return FileErrorKind::ReadOnly;
    case Error::Exists: return FileErrorKind::AlreadyExists;
    case Error::TooManyOpenFiles: return FileErrorKind::TooManyOpenFiles;
    default: return FileErrorKind::Open;
  }
}

// Shows the box when the record has no place in the file.
Error check_seek(const File& file, int record) {
  // Records count from 1, so 0 and negative numbers have no place.
  if (file.is_open() && record >= 1) return Error::None;
  show_file_error(FileErrorKind::Seek, kAccessError);
  return file.is_open() ? Error::InvalidArgument : Error::BadHandle;
}

}  // namespace

Result check_open_result(const File& file, std::string_view path, IfMissing if_missing) {
  if (file.is_open()) return Result::Ok;
  // Silent covers only a file that isn't there; any other failure to open still shows the box.
  if (file.open_error() == Error::NotFound && if_missing == IfMissing::Silent) {
    return Result::Missing;
  }
  show_open_error(open_error_kind(file.open_error()), path);
  return Result::Failed;
}

Result check_fopen(const File& file, std::string_view path, IfMissing if_missing) {
  // Takes over the failures that check_open_result would show despite Silent. A missing file still
  // goes there and gives Missing, so under Silent no box appears at all.
  const bool fails_quietly =
      !file.is_open() && if_missing == IfMissing::Silent && file.open_error() != Error::NotFound;
  return fails_quietly ? Result::FailedQuietly : check_open_result(file, path, if_missing);
}

Result check_table_handle(int handle, std::string_view path) {
  if (handle >= 0) return Result::Ok;
  show_open_error(FileErrorKind::Open, path);
  return Result::Failed;
}

Result close_file_checked(File& file) {
  // Closing a file that isn't open counts as a failure, and the box names its handle.
  if (!file.is_open()) {
    show_file_error(FileErrorKind::Close,
                    "File close error - File handle = " + std::to_string(file.handle()));
    return Result::Failed;
  }
  if (file.close() == Error::None) return Result::Ok;
  show_file_error(FileErrorKind::Close, "");
  return Result::Failed;
}

int read_record_at(const File& file, int record, Bytes buffer) {
  if (check_seek(file, record) != Error::None) return 0;
  // The buffer's size serves as the record size in finding the place, so it must be exactly one
  // record long. The count can fall short of it, which callers have to check.
  const auto [count, error] = file.read_at(record_offset(record, buffer.size()), buffer);
  // Of the read errors only a bad handle shows a box; the others are told by kReadFailed alone. A
  // refused record number gives 0 instead, after check_seek's box.
  if (error == Error::BadHandle) show_file_error(FileErrorKind::Read, kAccessError);
  return error == Error::None ? static_cast<int>(count) : kReadFailed;
}

Result write_record_at(File& file, int record, ConstBytes data) {
  if (const Error error = check_seek(file, record); error != Error::None) return to_result(error);
  // As in reading, the data's length fixes the place, so a partial record would land at the wrong
  // offset.
  return check_record_write(file.write_at(record_offset(record, data.size()), data));
}

Result check_record_write(Error error) {
  if (error == Error::DiskFull) {
    show_file_error(FileErrorKind::DiskFull, "FILE ACCESS ERROR - OUT OF DISK SPACE");
  } else if (error != Error::None) {
    show_file_error(FileErrorKind::Write, kAccessError);
  }
  return to_result(error);
}

Result check_write(Error error) {
  switch (error) {
    case Error::None: break;
    case Error::BadHandle:
    case Error::InvalidArgument: show_file_error(FileErrorKind::Write, "FILE WRITE ERROR"); break;
    case Error::DiskFull:
      show_file_error(FileErrorKind::DiskFull, "FILE WRITE ERROR - OUT OF DISK SPACE");
      break;
    default:
      // The number shown is the value of the platform's Error enumerator.
      show_file_error(FileErrorKind::Write,
                      "FILE WRITE ERROR = " + std::to_string(static_cast<int>(error)));
  }
  return to_result(error);
}

Result check_read(Error error) {
  if (error == Error::None) return Result::Ok;
  show_file_error(FileErrorKind::Read, "FILE READ ERROR");
  return Result::Failed;
}

Result write_line_checked(platform::TextWriter& stream, std::string_view text, LineEnd line_end) {
  Error error = stream.write(text);
  // The line end is tried only after the text succeeded, so one failed line shows one box, for its
  // first error.
  if (error == Error::None && line_end == LineEnd::Yes) error = stream.write(platform::kLineEnd);
  return check_write(error);
}

Result write_lines_checked(platform::TextWriter& stream, std::span<const std::string> lines) {
  for (const std::string& line : lines) {
    // Stops at the first failure; the lines before it have already been passed to the stream.
    if (const Result result = write_line_checked(stream, line); failed(result)) return result;
  }
  return Result::Ok;
}

Result close_stream_checked(platform::TextWriter& stream) {
  return check_write(stream.close());
}

Result write_text_file(std::string_view path,
                       const std::function<Result(platform::TextWriter&)>& fill,
                       IfUncreatable if_uncreatable) {
  platform::TextWriter output{path, platform::OpenMode::Create};
  if (!output.file().is_open()) {
    if (if_uncreatable == IfUncreatable::Silent) return Result::FailedQuietly;
    // Report makes even NotFound show a box here, since the file was to be created.
    return check_open_result(output.file(), path, IfMissing::Report);
  }
  const Result filled = fill(output);
  // The stream is closed even when filling failed, and both results count: a write error may
  // surface only at the close.
  return first_failure(filled, close_stream_checked(output));
}

Result write_text_lines(std::string_view path, std::span<const std::string> lines) {
  return write_text_file(
      path, [&](platform::TextWriter& output) { return write_lines_checked(output, lines); });
}

Result create_file(std::string_view path, ConstBytes contents) {
  File file = File::open(path, platform::OpenMode::Create);
  if (failed(check_open_result(file, path, IfMissing::Report))) return Result::Failed;
  const Result written = check_write(file.write_at(0, contents));
  // The close is checked after a failed write too, so one call can show two boxes.
  return first_failure(written, close_file_checked(file));
}

bool file_exists(std::string_view path) {
  return platform::is_file(path);
}

Result delete_file(std::string_view path) {
  return to_result(platform::remove_file(path));
}

bool is_plain_file_name(std::string_view name) {
  // The unsigned parameter keeps bytes above 127 from turning negative where char is signed and
  // passing for control characters.
  const auto is_control = [](unsigned char c) { return c < ' '; };
  // Separators, the drive colon and wildcards are refused, so a name can't lead to another
  // directory or match several files. An empty name passes.
  return name != "." && name != ".." && name.find_first_of("\\/:*?") == name.npos &&
         std::ranges::none_of(name, is_control);
}

}  // namespace orv
