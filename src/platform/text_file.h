#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"

// Buffered text streams: written with CR LF, read with either line end.
namespace orv::platform {

inline constexpr std::string_view kLineEnd = "\r\n";
// The longest line of the suite's text files. A longer one is read in pieces.
inline constexpr std::size_t kLongestTextLine = 511;

struct TextLine {
  std::string_view text;  // Without its line end; valid until the reader's next call.
  bool continued;         // The line was too long for one read, and the next read goes on with it.
};

class TextReader {
 public:
  explicit TextReader(std::string_view path) : file_{File::open(path, OpenMode::Read)} {}

  // For testing the open.
  const File& file() const { return file_; }

  // The next line, or its next `max_length` characters. Nothing at the end of the file, or after a
  // failed read, which error() tells apart.
  std::optional<TextLine> read_line(std::size_t max_length);
  Error error() const { return error_; }

  // The file offset of the next line.
  std::int64_t offset() const { return buffer_offset_ + static_cast<std::int64_t>(taken_); }
  void seek(std::int64_t offset);

 private:
  // At least `length` unread characters, unless the file ends first.
  std::string_view look_ahead(std::size_t length);

  File file_;
  std::string buffer_;
  std::int64_t buffer_offset_ = 0;
  std::size_t taken_ = 0;
  bool at_end_ = false;
  Error error_ = Error::None;
};

// The destructor writes what is still buffered; call close() to learn whether that worked.
class TextWriter {
 public:
  // `mode` is Create or Append.
  TextWriter(std::string_view path, OpenMode mode) : file_{File::open(path, mode)} {}
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;
  ~TextWriter();

  // For testing the open.
  const File& file() const { return file_; }

  // Writes the text as it stands: any line ends in it must be kLineEnd. A failure may concern
  // earlier text, and drops whatever was buffered.
  Error write(std::string_view text);
  Error close();

 private:
  Error flush();

  File file_;
  std::string buffer_;
};

}  // namespace orv::platform
