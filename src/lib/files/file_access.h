#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "lib/result.h"
#include "lib/text/byte_codec.h"
#include "platform/file.h"
#include "platform/text_file.h"

// File operations whose failures are shown in the file-error box. The results only tell the caller
// whether to go on.
namespace orv {

enum class IfMissing { Report, Silent };

// Ok for an open file. Missing, with nothing shown, for a silent caller's file that doesn't exist.
// Otherwise Failed, after the box.
Result check_open_result(const platform::File& file, std::string_view path, IfMissing if_missing);
// The same for the file under a text stream, except that a silent caller's file that exists but
// doesn't open is FailedQuietly.
Result check_fopen(const platform::File& file, std::string_view path, IfMissing if_missing);
// For a table or index number from the dBASE layer: Failed, after the box, when it is negative.
Result check_table_handle(int handle, std::string_view path);

Result close_file_checked(platform::File& file);

inline constexpr int kReadFailed = -1;

// Record n, counted from 1, is as long as the buffer. Gives the number of bytes read (0 when there
// is no such record) or kReadFailed.
int read_record_at(const platform::File& file, int record, Bytes buffer);
// Gives the error number; a short write is DiskFull.
Result write_record_at(platform::File& file, int record, ConstBytes data);
// The box and the result of write_record_at, for a caller that has something to do before the box.
Result check_record_write(platform::Error error);

inline int read_block(const platform::File& file, int number, Block& block) {
  return read_record_at(file, number, block);
}

inline bool read_whole_block(const platform::File& file, int number, Block& block) {
  return read_block(file, number, block) == std::ssize(block);
}

inline Result write_block(platform::File& file, int number, const Block& block) {
  return write_record_at(file, number, block);
}

// Shows the box of a failed write, unless the error is None, and gives the error number.
Result check_write(platform::Error error);
// Shows the box of a failed read and gives Failed, unless the error is None.
Result check_read(platform::Error error);

enum class LineEnd { No, Yes };

// The stream is buffered, so a failure may show only when it is closed.
Result write_line_checked(platform::TextWriter& stream, std::string_view text,
                          LineEnd line_end = LineEnd::Yes);
// Stops at the first failure.
Result write_lines_checked(platform::TextWriter& stream, std::span<const std::string> lines);
Result close_stream_checked(platform::TextWriter& stream);

enum class IfUncreatable { Silent, Report };

// Makes the file anew with what `fill` writes; whatever it wrote before failing stays. When the
// file cannot be created: FailedQuietly with nothing shown, or, for a caller that asks to report
// it, Failed after the box. A failure to write the last bytes is shown.
Result write_text_file(std::string_view path,
                       const std::function<Result(platform::TextWriter&)>& fill,
                       IfUncreatable if_uncreatable = IfUncreatable::Silent);
// The same with these lines.
Result write_text_lines(std::string_view path, std::span<const std::string> lines);

// Makes a file with these contents, in place of any other.
Result create_file(std::string_view path, ConstBytes contents);

// False for a directory.
bool file_exists(std::string_view path);
Result delete_file(std::string_view path);

// False for a text that must not become a file's name, because it could name another place: one
// with a path separator, a drive colon, a wildcard or a control character, and "." and "..".
bool is_plain_file_name(std::string_view name);

}  // namespace orv
