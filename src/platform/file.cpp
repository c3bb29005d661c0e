/*
 * Carries out file services with POSIX calls on descriptors, after translating each DOS path
 * through the machine's Drives. A File owns one descriptor from opening until release(), which
 * close(), the destructor and move assignment share. Writes, commits and explicit closes also pass
 * through the machine's Disk record, which counts them and can make chosen ones fail. Host
 * failures are mostly reported by last_host_error(), so errno must still be that of the failed
 * call.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <tuple>
#include <utility>

#include "platform/machine.h"

namespace orv::platform {
namespace {

// The process's umask takes bits away from both modes: 0666 under a umask of 022 creates a file
// with 0644.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewDirectoryMode = 0777;

std::optional<std::string> host_path(std::string_view path) {
  return machine().drives.host_path(path);
}

Error outcome(int host_result) {
  return host_result == 0 ? Error::None : last_host_error();
}

int host_flags(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read: return O_RDONLY;
    case OpenMode::Update: return O_RDWR;
    case OpenMode::UpdateOrCreate: return O_RDWR | O_CREAT;
    case OpenMode::Create: return O_RDWR | O_CREAT | O_TRUNC;
    case OpenMode::Append: return O_WRONLY | O_CREAT | O_APPEND;
  }
  return O_RDONLY;
}

// Calls `write_some(rest, bytes_done)` until all of the data is written.
template <typename WriteSome>
Error write_all(ConstBytes data, WriteSome write_some) {
  machine().console.keep_up();
  Disk& disk = machine().disk;
  // Counts one request, however many host writes it takes, and counts it even if it fails.
  const std::int64_t number = ++disk.writes;
  const bool fails = number >= disk.first_failing_write && number <= disk.last_failing_write;
  if (fails) {
    // With first_failing_write 3, last_failing_write 4 and bytes_before_failure 10, a third write
    // of 512 bytes stores 10 and fails; the fourth stores none.
    const std::size_t taken = number == disk.first_failing_write ? disk.bytes_before_failure : 0;
    data = data.first(std::min(taken, data.size()));
  }

  for (std::size_t done = 0; done < data.size();) {
    const ssize_t count = write_some(data.subspan(done), static_cast<off_t>(done));
    if (count == 0) return Error::DiskFull;
    // An interrupted call wrote nothing, so the loop repeats it with `done` unchanged.
    if (count < 0 && errno != EINTR) return last_host_error();
    if (count > 0) done += static_cast<std::size_t>(count);
  }
  return fails ? disk.failure : Error::None;
}

}  // namespace

File File::open(std::string_view path, OpenMode mode) {
  const auto host = host_path(path);
  if (!host) return {-1, Error::NotFound};
  if (mode != OpenMode::Read && machine().disk.write_protected) return {-1, Error::AccessDenied};

  // O_NONBLOCK keeps a pipe that bears a file's name from holding up the open.
  const int descriptor =
      ::open(host->c_str(), host_flags(mode) | O_CLOEXEC | O_NONBLOCK, kNewFileMode);
  if (descriptor < 0) return {-1, last_host_error()};
  // Owns the descriptor from here on, so the early return below closes it.
  File file{descriptor, Error::None};
  struct stat status {};
  // The host lets a directory be opened for reading, so a successful open does not yet prove that
  // this is a file.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    return {-1, Error::AccessDenied};
  }
  return file;
}

// Bypasses Drives and the check for a regular file, which a device would fail. O_NOCTTY keeps a
// terminal opened here from becoming the controlling terminal of the process.
File File::open_host_device(const std::string& host_path) {
  const int descriptor =
      ::open(host_path.c_str(), host_flags(OpenMode::Append) | O_CLOEXEC | O_NOCTTY, kNewFileMode);
  return {descriptor, descriptor < 0 ? last_host_error() : Error::None};
}

File::File(File&& other) noexcept
    : descriptor_{std::exchange(other.descriptor_, -1)}, open_error_{other.open_error_} {}

File& File::operator=(File&& other) noexcept {
  // Hands the old descriptor to `other`, which closes it below instead of holding it until its own
  // destruction.
  std::swap(descriptor_, other.descriptor_);
  open_error_ = other.open_error_;
  std::ignore = other.release();
  return *this;
}

File::~File() {
  std::ignore = release();
}

ReadCount File::read_at(std::int64_t offset, Bytes buffer) const {
  machine().console.keep_up();
  ReadCount read;
  while (read.bytes < buffer.size()) {
    const Bytes rest = buffer.subspan(read.bytes);
    const ssize_t count =
        ::pread(descriptor_, rest.data(), rest.size(), offset + static_cast<off_t>(read.bytes));
    if (count == 0) break;
    // The bytes read before the failure are still reported along with the error.
    if (count < 0 && errno != EINTR) return {read.bytes, last_host_error()};
    if (count > 0) read.bytes += static_cast<std::size_t>(count);
  }
  return read;
}

Error File::write_at(std::int64_t offset, ConstBytes data) {
  return write_all(data, [&](ConstBytes rest, off_t done) {
    // If the host takes only 300 of 512 bytes, the next call writes the other 212 at offset + 300.
    return ::pwrite(descriptor_, rest.data(), rest.size(), offset + done);
  });
}

Error File::append(ConstBytes data) {
  // Needs no offset, since the host moves the descriptor's position past what each call wrote.
  return write_all(
      data, [&](ConstBytes rest, off_t) { return ::write(descriptor_, rest.data(), rest.size()); });
}

std::int64_t File::size() const {
  struct stat status {};
  return ::fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

Error File::resize(std::int64_t size) {
  return is_open() ? outcome(::ftruncate(descriptor_, size)) : Error::BadHandle;
}

Error File::commit() {
  if (!is_open()) return Error::BadHandle;
  Disk& disk = machine().disk;
  // Counted even when the disk is told not to wait, in which case nothing is flushed here.
  ++disk.commits;
  return disk.waits_for_commits ? outcome(::fdatasync(descriptor_)) : Error::None;
}

Error File::release() {
  // Forgets the descriptor before closing it, so even a failed close is not repeated on a number
  // that the host may have given to another file.
  return is_open() ? outcome(::close(std::exchange(descriptor_, -1))) : Error::BadHandle;
}

Error File::close() {
  const Error error = release();
  Disk& disk = machine().disk;
  // The real close has already happened, and a failure asked for by number replaces its result.
  return ++disk.closes == disk.failing_close ? disk.failure : error;
}

bool is_file(std::string_view path) {
  const auto host = host_path(path);
  std::error_code error;
  return host && std::filesystem::is_regular_file(*host, error);
}

bool can_update(std::string_view path) {
  const auto host = host_path(path);
  return host && !machine().disk.write_protected && ::access(host->c_str(), R_OK | W_OK) == 0;
}

Error make_directory(std::string_view path) {
  const auto host = host_path(path);
  if (!host) return Error::NotFound;
  std::error_code error;
  // A file of that name is not caught here; mkdir then fails and the result is Exists.
  if (std::filesystem::is_directory(*host, error)) return Error::None;
  return outcome(::mkdir(host->c_str(), kNewDirectoryMode));
}

Error remove_file(std::string_view path) {
  const auto host = host_path(path);
  return host ? outcome(::unlink(host->c_str())) : Error::NotFound;
}

bool same_place(std::string_view path, std::string_view other) {
  const auto first = host_path(path);
  const auto second = host_path(other);
  if (!first || !second) return false;
  std::error_code error;
  // Equal host paths settle it even where nothing exists, as for "a.dat" and "A.DAT". equivalent()
  // finds links to one file, and gives false when it fails.
  return first == second || std::filesystem::equivalent(*first, *second, error);
}

std::size_t count_files(std::string_view directory, std::string_view extension) {
  const auto host = host_path(directory);
  if (!host) return 0;
  const std::string wanted = upper_case(extension);
  std::size_t count = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator entry{*host, error}, end; entry != end;
       entry.increment(error)) {
    // The extension runs from the last dot and includes it, so "A.B.dta" counts for ".DTA", but a
    // file named just ".DTA" has no extension and does not.
    const bool matches = upper_case(entry->path().extension().native()) == wanted;
    if (matches && entry->is_regular_file(error)) ++count;
  }
  return count;
}

std::optional<std::uint64_t> free_space(char drive) {
  const auto root = host_path(std::string{drive, ':', '\\'});
  struct statvfs status {};
  // Comes before the pretended figure, so a drive without a root gives nothing even if a figure is
  // set for it.
  if (!root || ::statvfs(root->c_str(), &status) != 0) return std::nullopt;
  const auto& pretended = machine().disk.pretended_free_space;
  return pretended.contains(drive) ? pretended.at(drive)
                                   : std::uint64_t{status.f_bavail} * status.f_frsize;
}

}  // namespace orv::platform
