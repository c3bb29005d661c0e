/*
 * Finds a numbered message in a help file and turns its bytes into lines. find_entry follows the
 * directory chain to the message's entry, whose first text block starts a second chain.
 * RecordReader draws single bytes from that chain, so records may cross blocks, and read_help_text
 * sorts the records into pages. Both walks use BlockChain, which stops at damage instead of
 * failing.
 */
#include "lib/help/help_reader.h"

#include <algorithm>

#include "lib/files/file_access.h"

namespace orv {
namespace {

using namespace help_format;

// Walks linked blocks, until the chain ends, leaves the file or comes back on itself.
class BlockChain {
 public:
  BlockChain(const platform::File& file, BlockNumber first, NumberAt<2> link)
      : file_{file}, link_{link}, next_{first} {}

  bool advance() {
    // A corrupt link could lead back to an earlier block, and without the list of visited ones the
    // walk would go round for ever.
    if (next_ == kNoBlock || std::ranges::count(visited_, next_) != 0) return false;
    // After a short read the rest of the block stays zero, which reads as no link or as an unknown
    // marker, so old bytes can't pass for data.
    block_.fill(0);
    if (read_block(file_, next_, block_) <= 0) return false;
    visited_.push_back(next_);
    next_ = get_u16(block_, link_);
    return true;
  }

  const Block& block() const { return block_; }
  const std::vector<BlockNumber>& visited() const { return visited_; }

 private:
  const platform::File& file_;
  NumberAt<2> link_;
  BlockNumber next_;
  Block block_{};
  std::vector<BlockNumber> visited_;
};

struct Record {
  Marker marker;
  std::string text;
};

class RecordReader {
 public:
  RecordReader(const platform::File& file, BlockNumber first) : chain_{file, first, kNextBlock} {}

  // Nothing at the end of the message, which an unknown marker or a broken chain brings early.
  std::optional<Record> next() {
    const auto marker = static_cast<Marker>(next_byte().value_or(0));
    if (marker != Marker::Line && marker != Marker::PageEnd && marker != Marker::OneLinePage) {
      return std::nullopt;
    }
    const auto length = next_byte();
    if (!length) return std::nullopt;

    std::string text;
    // The length byte can say up to 255. All of those bytes are consumed before the text is cut,
    // or the next marker would be read from the middle of this line.
    while (text.size() < *length) {
      const auto character = next_byte();
      if (!character) return std::nullopt;
      text += static_cast<char>(*character);
    }
    return Record{marker, text.substr(0, kLongestLine)};
  }

  const std::vector<BlockNumber>& blocks_read() const { return chain_.visited(); }

 private:
  std::optional<std::uint8_t> next_byte() {
    if (position_ == kBlockSize) {
      if (!chain_.advance()) return std::nullopt;
      position_ = kRecords.offset;
    }
    return chain_.block()[position_++];
  }

  BlockChain chain_;
  // Starting at the end makes the first byte asked for load the first block.
  std::size_t position_ = kBlockSize;
};

HelpDirectoryEntry unpack_entry(ConstBytes bytes) {
  const auto style = static_cast<BoxStyle>(bytes[kFrameStyle.offset]);
  return {.first_block = get_u16(bytes, kFirstTextBlock),
          .line_count = bytes[kLineCount.offset],
          .window = {bytes[kTopRow.offset], bytes[kLeftColumn.offset], bytes[kBottomRow.offset],
                     bytes[kRightColumn.offset]},
          .style = style < BoxStyle::Count ? style : BoxStyle::Single};
}

HelpDirectoryEntry find_entry(const platform::File& file, int number) {
  if (number < 1) return {};
  const EntryPlace place = entry_place(number);
  BlockChain directories{file, kFirstDirectory, kNextDirectory};
  // Message 64 has directory 1 and offset 0, so the chain advances twice. Message 63 is still in
  // the first block, at offset 496.
  for (int directory = 0; directory <= place.directory; ++directory) {
    if (!directories.advance()) return {};
  }
  return unpack_entry(ConstBytes{directories.block()}.subspan(place.offset, kEntrySize));
}

std::string title_in(const std::string& header) {
  // The min keeps substr from throwing when the header is shorter than the title's offset.
  return header.substr(std::min(kTitle.offset, header.size()), kTitle.width);
}

}  // namespace

std::optional<LoadedHelpMessage> load_help_message(const platform::File& file, int number) {
  const HelpDirectoryEntry entry = find_entry(file, number);
  if (entry.first_block == kNoBlock) return std::nullopt;
  HelpText text = read_help_text(file, entry.first_block);
  // Braces evaluate from left to right, so the title is copied before the text is moved away.
  return LoadedHelpMessage{entry, title_in(text.lines.front().text), std::move(text)};
}

HelpText read_help_text(const platform::File& file, BlockNumber first_block) {
  RecordReader records{file, first_block};
  // The one empty line gives the first record something to replace, and keeps front() valid when
  // there are no records.
  std::vector<HelpLine> lines(1);
  bool page_is_open = false;
  while (const auto record = records.next()) {
    if (record->marker == Marker::OneLinePage) {
      lines.back() = {record->text, HelpLineMark::PageEnd};
    } else if (record->marker == Marker::PageEnd) {
      lines.push_back({record->text, HelpLineMark::PageEnd});
      page_is_open = false;
    } else if (page_is_open) {
      lines.push_back({record->text, HelpLineMark::Middle});
    } else {
      // Records ^H, ^A, \B, ^C, \D give the lines H, A, C, D: C opens a page and overwrites B.
      lines.back() = {record->text, HelpLineMark::FirstOfPage};
      page_is_open = true;
    }
  }
  return {std::move(lines), records.blocks_read()};
}

}  // namespace orv
