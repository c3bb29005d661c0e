/*
 * Writes help files: the text of a message as a chain of blocks, and the directory entries that
 * point to it. write_help_text encodes the pages, gathers enough block numbers, then stores the
 * chain, frees surplus blocks and updates block 1. create_help_file checks its messages, lays out
 * empty directories and adds the messages one by one through write_help_text. The head of the free
 * chain and the file's end are changed in a copy of block 1, which is passed between the helpers
 * and written at the end.
 */
#include "lib/help/help_writer.h"

#include <algorithm>
#include <limits>

#include "lib/files/file_access.h"
#include "lib/files/file_error.h"

namespace orv {
namespace {

using namespace help_format;
using platform::Error;
using platform::File;

// A message's text in blocks that have no numbers or links yet.
struct TextBlocks {
  std::vector<Block> blocks;
  // Starting at the end of a block makes the first byte add one.
  std::size_t position = kBlockSize;  // In the last block.
};

void append_text_bytes(TextBlocks& text, std::string_view bytes) {
  for (const char byte : bytes) {
    if (text.position == kBlockSize) {
      text.blocks.emplace_back();
      // The first two bytes are left for the link, which write_chain fills in once the block
      // numbers are known.
      text.position = kRecords.offset;
    }
    text.blocks.back()[text.position++] = static_cast<std::uint8_t>(byte);
  }
}

std::string encode_record(Marker marker, std::string_view line) {
  // The line is cut before its size is taken, so the length byte agrees with the text and is at
  // most 84.
  line = line.substr(0, kLongestLine);
  return std::string{static_cast<char>(marker), static_cast<char>(line.size())}.append(line);
}

std::vector<Block> encode_pages(std::span<const HelpPage> pages) {
  TextBlocks text;
  for (const HelpPage& page : pages) {
    // A lone line needs its own marker, because the reader adds a PageEnd line after the others
    // but lets a OneLinePage line replace the last.
    const Marker page_end = page.size() == 1 ? Marker::OneLinePage : Marker::PageEnd;
    for (const std::string& line : page) {
      // Addresses are compared, not texts, so an earlier line equal to the last one doesn't end
      // the page.
      append_text_bytes(text, encode_record(&line == &page.back() ? page_end : Marker::Line, line));
    }
  }
  // The end marker is written even without pages, so there is at least one block, and
  // write_help_text can rely on chain.front().
  append_text_bytes(text, std::string{static_cast<char>(Marker::End)});
  return text.blocks;
}

// For a block that the file's own links name, and that must therefore be there.
bool read_linked_block(const File& file, BlockNumber number, Block& block) {
  return !failed(check_read(read_whole_block(file, number, block) ? Error::None : Error::Io));
}

// Takes the head of the free chain, or else the file's end, and notes that in block 1.
std::optional<BlockNumber> next_text_block(const File& file, Block& first_directory) {
  if (const BlockNumber free = get_u16(first_directory, kFreeChain); free != kNoBlock) {
    Block block;
    if (!read_linked_block(file, free, block)) return std::nullopt;
    // The block after the taken one becomes the new head of the free chain.
    put_u16(first_directory, kFreeChain, get_u16(block, kNextBlock));
    return free;
  }
  const BlockNumber end = get_u16(first_directory, kFileEnd);
  // An end at or before block 1 would hand out the directory itself. The largest 16-bit number is
  // refused because adding 1 to it would wrap to 0, which means no block.
  if (end <= kFirstDirectory || end == std::numeric_limits<BlockNumber>::max()) {
    show_file_error(FileErrorKind::Write, "FILE WRITE ERROR");
    return std::nullopt;
  }
  put_u16(first_directory, kFileEnd, end + 1);
  return end;
}

// Puts the tail of a chain at the head of the free chain, and notes that in block 1.
bool release_text_blocks(File& file, std::span<const BlockNumber> tail, Block& first_directory) {
  if (tail.empty()) return true;
  Block last;
  if (!read_linked_block(file, tail.back(), last)) return false;
  // The tail's inner links are still in the file, so only its last block needs a new one. With
  // tail 7, 9 and free head 4, block 9 now links to 4 and the head becomes 7, giving 7, 9, 4. This
  // needs the old blocks in chain order.
  put_u16(last, kNextBlock, get_u16(first_directory, kFreeChain));
  put_u16(first_directory, kFreeChain, tail.front());
  return !failed(write_block(file, tail.back(), last));
}

bool write_chain(File& file, std::span<const BlockNumber> chain, std::span<const Block> text) {
  for (std::size_t i = 0; i < chain.size(); ++i) {
    Block block = text[i];
    put_u16(block, kNextBlock, i + 1 < chain.size() ? chain[i + 1] : kNoBlock);
    if (failed(write_block(file, chain[i], block))) return false;
  }
  return true;
}

bool fits_format(const HelpMessage& message) {
  const auto fits = [](const std::string& line) { return line.size() <= kLongestLine; };
  return message.number >= 1 && message.number <= std::numeric_limits<std::int16_t>::max() &&
         message.title.size() <= kTitle.width &&
         message.lines.size() <= std::numeric_limits<std::uint8_t>::max() &&
         std::ranges::all_of(message.lines, fits);
}

Result write_empty_directories(File& file, int count) {
  for (int number = kFirstDirectory; number <= count; ++number) {
    Block directory{};
    // With a count of 2, block 1 gets file end 3 and a link to block 2, and block 2 keeps a zero
    // link as the last directory.
    if (number == kFirstDirectory) put_u16(directory, kFileEnd, count + 1);
    if (number < count) put_u16(directory, kNextDirectory, number + 1);
    if (const Result written = write_block(file, number, directory); failed(written)) {
      return written;
    }
  }
  return Result::Ok;
}

void pack_entry(const HelpMessage& message, BlockNumber first_block, Bytes entry) {
  put_u16(entry, kFirstTextBlock, first_block);
  entry[kLineCount.offset] = static_cast<std::uint8_t>(message.lines.size());
  entry[kTopRow.offset] = static_cast<std::uint8_t>(message.window.top);
  entry[kBottomRow.offset] = static_cast<std::uint8_t>(message.window.bottom);
  entry[kLeftColumn.offset] = static_cast<std::uint8_t>(message.window.left);
  entry[kRightColumn.offset] = static_cast<std::uint8_t>(message.window.right);
  entry[kFrameStyle.offset] = static_cast<std::uint8_t>(message.style);
}

Result add_message(File& file, const HelpMessage& message) {
  // The text is stored as one page, since a second would swallow the last line of the first. The
  // window turns its pages by the line count.
  HelpPage page{std::string(kTitle.offset, ' ') + message.title};
  page.insert(page.end(), message.lines.begin(), message.lines.end());
  const auto first_block = write_help_text(file, {}, {&page, 1});

  const EntryPlace place = entry_place(message.number);
  // The directories were written as consecutive blocks, so the number follows from the index
  // without walking the chain.
  const BlockNumber directory_number = kFirstDirectory + place.directory;
  Block directory;
  // The directory is read only after the text is stored. For messages 1 to 63 it is block 1, and a
  // copy read earlier would put back the old file end and let the next message overwrite this
  // one's text.
  if (!first_block || !read_linked_block(file, directory_number, directory)) return Result::Failed;
  pack_entry(message, *first_block, Bytes{directory}.subspan(place.offset, kEntrySize));
  return write_block(file, directory_number, directory);
}

}  // namespace

std::optional<BlockNumber> write_help_text(File& file, std::span<const BlockNumber> old_blocks,
                                           std::span<const HelpPage> pages) {
  const std::vector<Block> text = encode_pages(pages);
  const std::size_t reused = std::min(text.size(), old_blocks.size());

  Block first_directory;
  if (!read_linked_block(file, kFirstDirectory, first_directory)) return std::nullopt;
  std::vector<BlockNumber> chain(old_blocks.begin(), old_blocks.begin() + reused);
  while (chain.size() < text.size()) {
    const auto block = next_text_block(file, first_directory);
    if (!block) return std::nullopt;
    chain.push_back(*block);
  }

  // Block 1 goes last, so a failure before it leaves the stored free chain head and file end as
  // they were.
  const bool stored = write_chain(file, chain, text) &&
                      release_text_blocks(file, old_blocks.subspan(reused), first_directory) &&
                      !failed(write_block(file, kFirstDirectory, first_directory));
  return stored ? std::optional{chain.front()} : std::nullopt;
}

Result create_help_file(std::string_view path, std::span<const HelpMessage> messages) {
  // Starting from 1 gives even a file without messages its first directory.
  int highest_number = 1;
  for (const HelpMessage& message : messages) {
    // All messages are checked before the file is opened, since opening it creates it.
    if (!fits_format(message)) return check_write(Error::InvalidArgument);
    highest_number = std::max(highest_number, message.number);
  }

  File file = File::open(path, platform::OpenMode::Create);
  if (failed(check_open_result(file, path, IfMissing::Report))) return Result::Failed;
  Result result = write_empty_directories(file, entry_place(highest_number).directory + 1);
  for (const HelpMessage& message : messages) {
    // After a failure the remaining messages are skipped, but the file is still closed below.
    if (!failed(result)) result = add_message(file, message);
  }
  return first_failure(result, close_file_checked(file));
}

}  // namespace orv
