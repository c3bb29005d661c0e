/*
 * Handles an index file and a data file as one pair: opens or creates them, reads and writes their
 * numbered units, gives units out and takes them back, and undoes a change that failed. header_ is
 * the working copy of the index file's first block, and the methods that alter it also write it
 * back. A change starts with begin_change(), which reads the header afresh; write() then notes the
 * old bytes in overwritten_ before it writes, and end_change() uses or drops those notes. After
 * the first fault read() and write() do nothing more until report() clears it.
 */
#include "store/keyed_pair.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "lib/calendar/date_codes.h"
#include "lib/files/file_access.h"
#include "lib/files/file_error.h"
#include "store/index_format.h"

namespace orv {

struct KeyedPair::Pool {
  platform::File& file;
  std::size_t length;
  int first;
  NumberAt<2> next_new;  // In the header.
  NumberAt<2> first_free;
};

namespace {

using index_format::put_number;
using platform::Error;
using platform::File;
using platform::OpenMode;
namespace header = index_format::header;

constexpr int kFirstRecord = 1;
constexpr std::int64_t kSizeUnchanged = -1;

// A part of a unit at the end isn't counted: 250 bytes in units of 100 make 2. The limit is
// applied in 64 bits, before the cast to int.
int whole_units(const File& file, std::size_t length) {
  const std::int64_t units = file.size() / static_cast<std::int64_t>(length);
  return static_cast<int>(std::min<std::int64_t>(units, index_format::kNumberLimit));
}

bool all_zero(ConstBytes bytes) {
  return std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte == 0; });
}

bool read_whole(const File& file, int number, Bytes buffer) {
  return number >= 1 &&
         file.read_at(record_offset(number, buffer.size()), buffer).bytes == buffer.size();
}

// A file that cannot be read may hold anything.
bool may_hold_records(const File& data) {
  if (!data.is_open()) return false;
  for (int number = 1;; ++number) {
    Block block{};
    const auto [count, error] = data.read_at(record_offset(number, block.size()), block);
    // The block starts as zeros, so the unread tail of a short last block passes the test, and a
    // file of nothing but zeros counts as blank.
    if (error != Error::None || !all_zero(block)) return true;
    if (count < block.size()) return false;
  }
}

std::string todays_date() {
  return format_current_date(kSlashedDateCode).text;
}

void put_stamp(IndexHeader& block) {
  put_text_at(block, header::kOpenDate.offset, todays_date());
  put_text_at(block, header::kOpenTime.offset, format_current_time(kClockTimeCode).text);
}

IndexHeader new_header() {
  IndexHeader block{};
  put_stamp(block);
  put_number(block, header::kNextNewBlock, index_format::node::kFirstBlock);
  put_number(block, header::kNextNewRecord, kFirstRecord);
  put_text_at(block, header::kMagic.offset, header::kMagicText);
  put_text_at(block, header::kCreationDate.offset, todays_date());
  return block;
}

// A missing file is left closed, and is no failure.
Result open_if_present(File& file, const std::string& path) {
  file = File::open(path, OpenMode::Update);
  const Result result = check_open_result(file, path, IfMissing::Silent);
  return result == Result::Missing ? Result::Ok : result;
}

Result create_with_block(File& file, const std::string& path, const Block& block) {
  file = File::open(path, OpenMode::UpdateOrCreate);
  if (failed(check_open_result(file, path, IfMissing::Report))) return Result::Failed;
  return write_block(file, 1, block);
}

// What follows a free block or record in its chain; nothing when it isn't free.
std::optional<int> next_in_chain(const File& file, int number, std::size_t length) {
  // release() leaves a free unit all zero but for its link, so the link is cleared in this copy
  // and the rest must be zero. A unit with link 7 gives 7, the last of the chain gives 0, and one
  // with another byte set gives nothing. A unit that links to itself is refused, or the chain
  // would offer it again after it was given out.
  Block buffer{};
  const Bytes unit = Bytes{buffer}.first(length);
  if (!read_whole(file, number, unit)) return std::nullopt;
  const int next = get_i16(unit, index_format::kFreeLink);
  put_number(unit, index_format::kFreeLink, 0);
  return all_zero(unit) && next != number ? std::optional{next} : std::nullopt;
}

}  // namespace

Result KeyedPair::open(std::string_view name) {
  name_ = name;
  const Result result = open_files();
  if (failed(result)) *this = {};
  return result;
}

Result KeyedPair::open_files() {
  if (failed(open_if_present(index_, path(kKeyedIndexExtension))) ||
      failed(open_if_present(data_, path(kKeyedDataExtension)))) {
    return Result::Failed;
  }
  if (read_whole(index_, header::kBlock, header_) &&
      get_text_at(header_, header::kMagic) == header::kMagicText) {
    // An index that has given out no record can do without its data file, which is created below.
    // A pair is also in this state when its index was made but creating the data file failed.
    if (!data_.is_open() && get_i16(header_, header::kNextNewRecord) != kFirstRecord) {
      return refuse(kKeyedDataExtension);
    }
    put_stamp(header_);
    // The records can still be read on a disk that takes no more writes.
    std::ignore = write_block(index_, header::kBlock, header_);
  } else {
    // A new header numbers records from 1 again, so records already in the data file would be
    // overwritten.
    if (may_hold_records(data_)) return refuse(kKeyedIndexExtension);
    header_ = new_header();
    const Result created = create_with_block(index_, path(kKeyedIndexExtension), header_);
    if (failed(created)) return created;
  }
  return data_.is_open() ? Result::Ok : create_with_block(data_, path(kKeyedDataExtension), {});
}

Result KeyedPair::refuse(std::string_view extension) const {
  const std::string file = path(extension);
  show_open_error(file_exists(file) ? FileErrorKind::Open : FileErrorKind::NotFound, file);
  return Result::Failed;
}

Result KeyedPair::close() {
  Result result = close_file_checked(index_);
  if (!failed(result)) result = close_file_checked(data_);
  *this = {};
  return result;
}

void KeyedPair::fail(PairFault fault) {
  if (ok()) fault_ = fault;
}

void KeyedPair::check(Error error) {
  if (error == Error::None || !ok()) return;
  fault_ = PairFault::WriteFailed;
  write_error_ = error;
}

Result KeyedPair::report() {
  const PairFault fault = std::exchange(fault_, PairFault::None);
  if (fault == PairFault::None) return Result::Ok;
  if (fault == PairFault::WriteFailed) return check_record_write(write_error_);
  show_access_error(fault == PairFault::Damaged ? FileErrorKind::Read : FileErrorKind::Write,
                    name_);
  return Result::Failed;
}

void KeyedPair::begin_change() {
  read(index_, header::kBlock, header_);
}

void KeyedPair::end_change() {
  if (!ok()) {
    take_back_writes();
    // read() refuses while the fault stands, hence read_whole(). Without this step header_ would
    // keep roots and numbers whose writes were taken back.
    read_whole(index_, header::kBlock, header_);
  }
  overwritten_.clear();
}

void KeyedPair::take_back_writes() {
  // Going backwards restores a place written twice: where A became B and then C, the notes put
  // back B, then A. For 60 bytes written at offset 120 of a 150-byte file, count is 30 and
  // size_before 150, so 30 bytes are restored and the file is cut to 150. A failure ends the loop,
  // since skipping a note would mix two states.
  for (; !overwritten_.empty(); overwritten_.pop_back()) {
    const auto& [file, offset, bytes, count, size_before] = overwritten_.back();
    if (count > 0 && file->write_at(offset, ConstBytes{bytes}.first(count)) != Error::None) return;
    if (size_before != kSizeUnchanged && file->resize(size_before) != Error::None) return;
  }
}

void KeyedPair::flush(FlushMode mode) {
  // Records before the keys that lead to them.
  if (ok() && mode != FlushMode::Index) check(data_.commit());
  // A failed commit of the data file makes ok() false, so the index isn't committed after it.
  if (ok() && mode != FlushMode::Data) check(index_.commit());
}

bool KeyedPair::read(const File& file, int number, Bytes buffer) {
  if (ok() && !read_whole(file, number, buffer)) fail(PairFault::Damaged);
  return ok();
}

void KeyedPair::write(File& file, int number, ConstBytes data) {
  if (!ok()) return;
  Overwritten old{&file, record_offset(number, data.size()), {}, 0, kSizeUnchanged};
  const auto [count, error] = file.read_at(old.offset, Bytes{old.bytes}.first(data.size()));
  if (error != Error::None) return fail(PairFault::Damaged);
  old.count = count;
  if (count < data.size()) old.size_before = file.size();
  // Noted first, because a write that fails may have been done in part.
  overwritten_.push_back(old);
  check(file.write_at(old.offset, data));
}

void KeyedPair::write_header() {
  write(index_, header::kBlock, header_);
}

void KeyedPair::stamp() {
  put_stamp(header_);
  write_header();
}

int KeyedPair::root(int index) const {
  return get_i16(header_, chosen(header::root(index)));
}

void KeyedPair::write_root(int index, int block) {
  put_number(header_, chosen(header::root(index)), block);
  write_header();
}

KeyedPair::Pool KeyedPair::blocks() {
  return {index_, kBlockSize, index_format::node::kFirstBlock, header::kNextNewBlock,
          header::kFirstFreeBlock};
}

KeyedPair::Pool KeyedPair::records(std::size_t length) {
  return {data_, length, kFirstRecord, header::kNextNewRecord, header::kFirstFreeRecord};
}

// A free unit is preferred to a new one. With next_new 12 and first_free 5, where unit 5 links to
// 9, this gives 5 and leaves 9 as the first free. Were unit 5 in use, rest would be empty: the
// chain is dropped, 12 is given out and next_new becomes 13. A rest of 0 is still a success, with
// the chain's last unit taken.
int KeyedPair::allocate(const Pool& pool) {
  const int next_new = get_i16(header_, pool.next_new);
  int number = get_i16(header_, pool.first_free);
  const bool in_range = number >= pool.first && number < next_new;
  const auto rest = in_range ? next_in_chain(pool.file, number, pool.length) : std::nullopt;
  // A chain that leads to anything in use is given up, which costs only its space.
  put_number(header_, pool.first_free, rest.value_or(0));
  if (!rest) {
    if (next_new < pool.first) fail(PairFault::Damaged);
    if (next_new == index_format::kNumberLimit) fail(PairFault::UsedUp);
    number = next_new;
    put_number(header_, pool.next_new, next_new + 1);
  }
  // After a fault this writes nothing, and end_change() replaces the numbers altered in header_ by
  // those on disk.
  write_header();
  return ok() ? number : 0;
}

// Units are given out again last freed first: with 5 as the first free, releasing 9 links 9 to 5
// and makes 9 the first.
void KeyedPair::release(const Pool& pool, int number) {
  Block unit{};
  put_number(unit, index_format::kFreeLink, get_i16(header_, pool.first_free));
  write(pool.file, number, ConstBytes{unit}.first(pool.length));
  put_number(header_, pool.first_free, number);
  write_header();
}

bool KeyedPair::read_index_block(int number, Block& block) {
  if (number < index_format::node::kFirstBlock) fail(PairFault::Damaged);
  return read(index_, number, block);
}

void KeyedPair::write_index_block(int number, const Block& block) {
  write(index_, number, block);
}

int KeyedPair::allocate_index_block() {
  return allocate(blocks());
}

void KeyedPair::free_index_block(int number) {
  release(blocks(), number);
}

bool KeyedPair::read_record(int number, Bytes image) {
  return read(data_, number, image);
}

void KeyedPair::write_record(int number, ConstBytes image) {
  write(data_, number, image);
}

int KeyedPair::allocate_record(std::size_t length) {
  return allocate(records(length));
}

void KeyedPair::free_record(int number, std::size_t length) {
  release(records(length), number);
}

// With 10 as the next new record, claiming 14 makes it 15; allocate() then goes on from 15 and
// passes over 10 to 13.
void KeyedPair::claim_record(int number) {
  if (number < get_i16(header_, header::kNextNewRecord)) return;
  put_number(header_, header::kNextNewRecord, number + 1);
  write_header();
}

// The header may count blocks that were given out but not written: with 12 as the next new block
// and 9 whole blocks in the file, the answer is 9.
int KeyedPair::last_block() const {
  return std::min(get_i16(header_, header::kNextNewBlock) - 1, whole_units(index_, kBlockSize));
}

int KeyedPair::last_record(std::size_t length) const {
  return std::min(get_i16(header_, header::kNextNewRecord) - 1, whole_units(data_, length));
}

bool KeyedPair::data_file_reaches(int record, std::size_t length) const {
  return record <= whole_units(data_, length);
}

}  // namespace orv
