#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/result.h"
#include "lib/text/byte_codec.h"
#include "platform/file.h"

namespace orv {

inline constexpr std::string_view kKeyedDataExtension = ".DAT";
inline constexpr std::string_view kKeyedIndexExtension = ".IDX";

enum class PairFault {
  None,
  Damaged,      // Or unreadable.
  UsedUp,       // The format has no more numbers, or no more levels.
  WriteFailed,  // Or the commit did.
};

// The first block of the index file, laid out by index_format::header.
using IndexHeader = Block;

enum class FlushMode { Both = 0, Index = 1, Data = 2 };

// The two files of a keyed record file: the header, numbered blocks and records, and their free
// chains.
//
// The first fault of an operation sticks. From then on reads fail and writes do nothing, so the
// code above need only stop where it depends on what it has read; report() ends the operation.
class KeyedPair {
 public:
  // Creates a missing or blank pair. A failure is shown, and records whose index is missing or has
  // no header, like an index whose records are missing, are left as they are.
  Result open(std::string_view name);
  Result close();
  bool is_open() const { return index_.is_open(); }

  bool ok() const { return fault_ == PairFault::None; }
  void fail(PairFault fault);
  // Shows the fault, if there is one, in the file-error box and forgets it.
  Result report();

  // Writes belong between these two. After a fault end_change() takes them back, last first, for as
  // long as the disk lets it: the files are then as they were after one of the writes, or before.
  void begin_change();
  void end_change();
  // Returns when the writes are on the disk.
  void flush(FlushMode mode);

  // Notes the date and time in the header.
  void stamp();
  // 0 for an index that was never used.
  int root(int index) const;
  void write_root(int index, int block);

  // A number that has no whole block or record is damage.
  bool read_index_block(int number, Block& block);
  void write_index_block(int number, const Block& block);
  // Gives 0 after a fault. The caller writes the block.
  int allocate_index_block();
  void free_index_block(int number);

  // The same for records, which are as long as their images.
  bool read_record(int number, Bytes image);
  void write_record(int number, ConstBytes image);
  int allocate_record(std::size_t length);
  void free_record(int number, std::size_t length);
  // A record written by number past those given out is given out from then on, never again.
  void claim_record(int number);

  // The highest numbers that have been given out and lie within the files.
  int last_block() const;
  int last_record(std::size_t length) const;
  bool data_file_reaches(int record, std::size_t length) const;

 private:
  // Blocks and records are given out and taken back in the same way.
  struct Pool;
  struct Overwritten {
    platform::File* file;
    std::int64_t offset;
    Block bytes;
    std::size_t count;
    std::int64_t size_before;  // Of a file that the write made longer, otherwise -1.
  };

  Result open_files();
  Result refuse(std::string_view extension) const;
  std::string path(std::string_view extension) const { return name_ + std::string{extension}; }

  bool read(const platform::File& file, int number, Bytes buffer);
  void write(platform::File& file, int number, ConstBytes data);
  void check(platform::Error error);
  void take_back_writes();
  void write_header();

  Pool blocks();
  Pool records(std::size_t length);
  int allocate(const Pool& pool);
  void release(const Pool& pool, int number);

  std::string name_;
  platform::File index_;
  platform::File data_;
  IndexHeader header_{};
  PairFault fault_ = PairFault::None;
  platform::Error write_error_ = platform::Error::None;
  std::vector<Overwritten> overwritten_;
};

}  // namespace orv
