#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/result.h"
#include "platform/text_file.h"

namespace orv {

// A text file of any size, read from any line on through the temporary file "commer.ndx", which
// holds the offset of each line in four bytes. A line longer than 127 characters counts as several.
class IndexedText {
 public:
  explicit IndexedText(std::string_view path) : text_{path} {}
  IndexedText(const IndexedText&) = delete;
  IndexedText& operator=(const IndexedText&) = delete;
  // Deletes the index.
  ~IndexedText();

  bool is_open() const { return text_.file().is_open(); }

  // Reads the whole text. A failure has been shown.
  Result build_index();
  std::int64_t line_count() const { return line_count_; }

  // Up to `count` lines from line `first` on, counted from 0. Nothing after the file-error box.
  std::optional<std::vector<std::string>> read_lines(std::int64_t first, int count);

 private:
  platform::Error write_offsets(platform::TextWriter& index);
  Result seek_to_indexed_line(std::int64_t line);

  platform::TextReader text_;
  platform::File index_;
  bool index_exists_ = false;
  std::int64_t line_count_ = 0;
};

}  // namespace orv
