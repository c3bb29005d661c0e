#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dbase/fault.h"
#include "platform/file.h"

namespace orv::dbase {

// What creating a file does to one that is already there.
enum class Safety { Replace = 0, KeepExisting = 1 };

// Both show nothing; the file is not open when they fail.
platform::File create_file(std::string_view path, Safety safety);
// A read-only file opens too, and fails at the first write.
platform::File open_file(std::string_view path);

// A header followed by records of one size, counted from 0, behind a cache of large pages: the
// records of a table, or the blocks of an index.
//
// One word of the header is the seal. It is zeroed before anything else in the file changes, and
// only seal() restores it, so a half-written file never passes for a whole one.
//
// The first fault stays, and nothing is written after it. Records can still be asked for, but
// mean nothing, so that it is enough to look at fault() when a piece of work is done.
class RecordFile {
 public:
  struct Layout {
    std::size_t header_size;
    std::size_t record_size;
    std::size_t seal_offset;
  };

  RecordFile(platform::File file, Layout layout, std::uint32_t count);

  std::uint32_t count() const { return count_; }
  // True when the file is in need of seal().
  bool changed() const { return changed_; }
  Fault fault() const { return fault_; }
  void fail(Fault fault) { fault_ = fault_ == Fault::None ? fault : fault_; }

  // A record below count(), good until the next call.
  ConstBytes read(std::uint32_t number) { return record_in(page_of(number), number); }

  Bytes change(std::uint32_t number) {
    Page& page = page_of(number);
    page.first_changed = std::min(page.first_changed, number);
    page.end_changed = std::max(page.end_changed, number + 1);
    changed_ = true;
    return record_in(page, number);
  }

  // A new last record, which the caller must fill.
  Bytes append() {
    const Bytes record = change(count_);
    ++count_;
    return record;
  }

  // Drops every record.
  void clear();
  // Writes the changed records.
  void flush();
  // Writes the changed records, then the bytes that end the file, and the header last.
  void seal(ConstBytes header, ConstBytes trailer = {});
  // Without seal(), changes are lost.
  void close();

 private:
  static constexpr std::size_t kPages = 32;
  static constexpr std::uint32_t kNone = 0xFFFF'FFFF;

  struct Page {
    std::uint32_t first = kNone;  // This and the next two are record numbers.
    std::uint32_t first_changed = kNone;
    std::uint32_t end_changed = 0;
    std::uint64_t last_turn = 0;
    std::vector<std::uint8_t> bytes;
  };

  Page& page_of(std::uint32_t number) {
    const std::uint32_t first = number >> page_shift_ << page_shift_;
    if (pages_[current_].first != first) turn_to(first);
    return pages_[current_];
  }

  Bytes record_in(Page& page, std::uint32_t number) const {
    return Bytes{page.bytes}.subspan((number - page.first) * layout_.record_size,
                                     layout_.record_size);
  }

  std::int64_t offset_of(std::uint32_t number) const;
  void turn_to(std::uint32_t first);
  void load(Page& page, std::uint32_t first);
  void write_back(Page& page);
  void break_seal();
  void write(std::int64_t offset, ConstBytes data);
  void cut_off_at(std::int64_t size);

  platform::File file_;
  Layout layout_;
  std::uint32_t count_;
  int page_shift_;  // A page holds a power of two of records.
  std::array<Page, kPages> pages_;
  std::size_t current_ = 0;  // The page last used.
  std::uint64_t turns_ = 0;
  bool changed_ = false;
  bool sealed_ = true;
  Fault fault_ = Fault::None;
};

}  // namespace orv::dbase
