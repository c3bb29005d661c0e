/*
 * Keeps the records of a file in a small set of cached pages and writes changed ones back when a
 * page is reused, flushed or sealed. Access to a record outside the current page goes through
 * turn_to(), which finds its page or loads it over another. Before changed records reach the file,
 * the seal in the header is zeroed; seal() writes the header last to restore it.
 */
#include "dbase/record_file.h"

#include <bit>
#include <tuple>
#include <utility>

namespace orv::dbase {
namespace {

using platform::Error;
using platform::File;
using platform::OpenMode;

// Longer than any record.
constexpr std::size_t kLargestPage = 64 * 1024;
constexpr std::uint32_t kPagesKeptBehind = 2;
constexpr std::array<std::uint8_t, 4> kBrokenSeal{};

}  // namespace

File create_file(std::string_view path, Safety safety) {
  if (safety == Safety::KeepExisting && platform::is_file(path)) return {};
  // Emptying the old file would make some file systems push the new contents to the disk on close.
  if (platform::can_update(path)) std::ignore = platform::remove_file(path);
  return File::open(path, OpenMode::Create);
}

File open_file(std::string_view path) {
  return File::open(path, platform::can_update(path) ? OpenMode::Update : OpenMode::Read);
}

// Records of 100 bytes fit 655 times into the largest page, which is rounded down to 512, a shift
// of 9. The record size must be neither zero nor above kLargestPage, or no shift exists.
RecordFile::RecordFile(File file, Layout layout, std::uint32_t count)
    : file_{std::move(file)},
      layout_{layout},
      count_{count},
      page_shift_{std::countr_zero(std::bit_floor(kLargestPage / layout.record_size))} {}

void RecordFile::clear() {
  // Changed records in the pages are dropped unwritten.
  pages_ = {};
  count_ = 0;
  changed_ = true;
  break_seal();
  cut_off_at(offset_of(0));
}

void RecordFile::flush() {
  for (Page& page : pages_) write_back(page);
}

void RecordFile::seal(ConstBytes header, ConstBytes trailer) {
  flush();
  if (!trailer.empty()) write(offset_of(count_), trailer);
  cut_off_at(offset_of(count_) + std::ssize(trailer));
  write(0, header);
  sealed_ = true;
  changed_ = false;
}

void RecordFile::close() {
  if (file_.close() != Error::None) fail(Fault::Close);
}

std::int64_t RecordFile::offset_of(std::uint32_t number) const {
  return static_cast<std::int64_t>(layout_.header_size + number * layout_.record_size);
}

// A pass through the file gives up the pages that it has left behind, before any other. So it stays
// within the processor's cache, spares the upper nodes of an index, and leaves little to be written
// at the close.
void RecordFile::turn_to(std::uint32_t first) {
  auto page = std::ranges::find(pages_, first, &Page::first);
  if (page == pages_.end()) {
    // With 128 records to a page, a turn to record 1024 gives up the page that starts at 768. Near
    // the start of the file the subtraction wraps, which does no harm: whichever page is chosen,
    // load() first saves its changes.
    const std::uint32_t left_behind = first - (kPagesKeptBehind << page_shift_);
    page = std::ranges::find(pages_, left_behind, &Page::first);
    // Pages not yet used have a last_turn of 0, so they are taken before a page in use.
    if (page == pages_.end()) page = std::ranges::min_element(pages_, {}, &Page::last_turn);
    load(*page, first);
  }
  page->last_turn = ++turns_;
  current_ = static_cast<std::size_t>(page - pages_.begin());
}

void RecordFile::load(Page& page, std::uint32_t first) {
  write_back(page);
  page.first = first;
  page.bytes.resize(layout_.record_size << page_shift_);
  // The last page may be only partly in the file. For an append() that opens a new page nothing is
  // read, and the bytes keep what the page held before.
  const Bytes stored =
      Bytes{page.bytes}.first(std::min(page.bytes.size(), (count_ - first) * layout_.record_size));
  if (file_.read_at(offset_of(first), stored).bytes != stored.size()) fail(Fault::Read);
}

void RecordFile::write_back(Page& page) {
  if (page.first_changed == kNone) return;
  break_seal();
  // One write covers the whole span: after changes to records 3 and 9, records 3 to 9 go out
  // together.
  write(offset_of(page.first_changed),
        {record_in(page, page.first_changed).data(),
         (page.end_changed - page.first_changed) * layout_.record_size});
  page.first_changed = kNone;
  page.end_changed = 0;
}

void RecordFile::break_seal() {
  if (std::exchange(sealed_, false)) {
    write(static_cast<std::int64_t>(layout_.seal_offset), kBrokenSeal);
  }
}

void RecordFile::write(std::int64_t offset, ConstBytes data) {
  if (fault_ != Fault::None) return;
  const Error error = file_.write_at(offset, data);
  if (error != Error::None) fail(error == Error::DiskFull ? Fault::DiskFull : Fault::Write);
}

void RecordFile::cut_off_at(std::int64_t size) {
  // This only shortens a file; a smaller one is left as it is.
  if (fault_ != Fault::None || file_.size() <= size) return;
  if (file_.resize(size) != Error::None) fail(Fault::Write);
}

}  // namespace orv::dbase
