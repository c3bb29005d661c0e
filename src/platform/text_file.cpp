/*
 * Reads lines through a buffer that is refilled from the file offset of the next unread character,
 * and gathers written text into large appends. A read error stays set, and ends reading, until a
 * seek clears it.
 */
#include "platform/text_file.h"

#include <algorithm>
#include <tuple>

namespace orv::platform {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

std::optional<TextLine> TextReader::read_line(std::size_t max_length) {
  // Looks past the longest text by a whole line end, so that a line of exactly max_length
  // characters isn't taken for a continued one.
  const std::size_t reach = max_length + kLineEnd.size();
  const std::string_view ahead = look_ahead(reach).substr(0, reach);
  if (ahead.empty() || error_ != Error::None) return std::nullopt;

  std::string_view text = ahead.substr(0, ahead.find('\n'));
  // The line feed counts as taken, except on a last line that has none.
  const std::size_t length_with_end = std::min(text.size() + 1, ahead.size());
  if (text.ends_with('\r')) text.remove_suffix(1);

  const bool continued = text.size() > max_length;
  // With a max_length of 5, "hello\r\n" takes 7 characters and is complete, while "helloworld"
  // takes 5 and is continued.
  taken_ += continued ? max_length : length_with_end;
  return TextLine{text.substr(0, max_length), continued};
}

void TextReader::seek(std::int64_t offset) {
  buffer_.clear();
  buffer_offset_ = offset;
  taken_ = 0;
  at_end_ = false;
  error_ = Error::None;
}

std::string_view TextReader::look_ahead(std::size_t length) {
  if (buffer_.size() - taken_ < length && !at_end_) {
    // Drops the characters already taken and makes the unread ones the start of the next read;
    // this also ends the life of earlier views.
    seek(offset());
    buffer_.resize(std::max(kBufferSize, length));
    const ReadCount read = file_.read_at(buffer_offset_, writable_bytes_of(buffer_));
    // A short read counts as the end, so no further read is tried until a seek.
    at_end_ = read.bytes < buffer_.size();
    error_ = read.error;
    buffer_.resize(read.bytes);
  }
  return std::string_view{buffer_}.substr(taken_);
}

TextWriter::~TextWriter() {
  std::ignore = flush();
}

Error TextWriter::write(std::string_view text) {
  if (!file_.is_open()) return Error::BadHandle;
  if (buffer_.size() + text.size() < kBufferSize) {
    buffer_ += text;
    return Error::None;
  }
  // Buffered text goes out first to keep the order. The new text then bypasses the buffer, so text
  // longer than the buffer needs no special case.
  const Error error = flush();
  return error != Error::None ? error : file_.append(bytes_of(text));
}

Error TextWriter::close() {
  const Error flushed = flush();
  const Error closed = file_.close();
  return flushed != Error::None ? flushed : closed;
}

Error TextWriter::flush() {
  if (buffer_.empty()) return Error::None;
  const Error error = file_.append(bytes_of(buffer_));
  buffer_.clear();
  return error;
}

}  // namespace orv::platform
