#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/error.h"

// DOS file services. Every path is a DOS path (see Drives) unless it is called a host path.
namespace orv::platform {

enum class OpenMode {
  Read,
  Update,          // Read and write a file that exists.
  UpdateOrCreate,  // Read and write; a missing file is created empty.
  Create,          // Read and write; an existing file is emptied.
  Append,          // Write at the end; a missing file is created.
};

struct ReadCount {
  std::size_t bytes = 0;  // Fewer than asked for at the end of the file.
  Error error = Error::None;
};

// An open file, without buffering or line-end translation. The destructor closes it; call close()
// where its failure matters. Every operation on a file that is not open gives BadHandle.
class File {
 public:
  // Handles below this one are DOS's standard devices.
  static constexpr int kFirstHandle = 5;

  // When opening fails the file is not open, and open_error() says why.
  static File open(std::string_view path, OpenMode mode);
  // Opens a host file or device for appending.
  static File open_host_device(const std::string& host_path);

  File() = default;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  bool is_open() const { return descriptor_ >= 0; }
  Error open_error() const { return open_error_; }
  // From kFirstHandle up; -1 when the file is not open.
  int handle() const { return is_open() ? descriptor_ + kFirstHandle : -1; }

  // A negative offset gives InvalidArgument.
  ReadCount read_at(std::int64_t offset, Bytes buffer) const;
  // Writes all of the data or fails: a short write is a full disk.
  Error write_at(std::int64_t offset, ConstBytes data);
  // The same, after the bytes last appended.
  Error append(ConstBytes data);

  // In bytes; 0 when it cannot be told.
  std::int64_t size() const;
  Error resize(std::int64_t size);
  // Returns when everything written is on the disk.
  Error commit();
  Error close();

 private:
  File(int descriptor, Error open_error) : descriptor_{descriptor}, open_error_{open_error} {}

  Error release();

  int descriptor_ = -1;
  Error open_error_ = Error::None;
};

// True for a file, false for a directory.
bool is_file(std::string_view path);
// True when the file exists and may be read and written.
bool can_update(std::string_view path);
// Does nothing when the directory is there; its parent must be.
Error make_directory(std::string_view path);
Error remove_file(std::string_view path);

// True when both paths name one place, whether or not a file is there.
bool same_place(std::string_view path, std::string_view other);
// The number of files in a directory whose names end in `extension` (".DTA"), in any case.
std::size_t count_files(std::string_view directory, std::string_view extension);
// In bytes; nothing for an unknown drive.
std::optional<std::uint64_t> free_space(char drive);

// What the disk has been asked to do, and how tests make it misbehave.
struct Disk {
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

  std::int64_t writes = 0;
  std::int64_t commits = 0;
  std::int64_t closes = 0;  // Calls of close(); what a destructor closes is not counted.

  // The writes in this range, counted from 1 like `writes`, give `failure`. The first of them
  // takes this many bytes of its data before it fails, as a disk that fills part way through a
  // write; the others change nothing.
  std::int64_t first_failing_write = kNever;
  std::int64_t last_failing_write = kNever;
  std::size_t bytes_before_failure = 0;
  // This close, counted like `closes`, gives `failure` too. The file is closed all the same.
  std::int64_t failing_close = kNever;
  Error failure = Error::DiskFull;
  // As a read-only directory: opening for anything but reading fails with AccessDenied, and
  // can_update says no.
  bool write_protected = false;

  bool waits_for_commits = true;
  std::map<char, std::uint64_t> pretended_free_space;  // By drive letter.
};

}  // namespace orv::platform
