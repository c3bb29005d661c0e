#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orv::test {

// A new, empty host directory that is removed with everything in it. Files are named as on the
// host: "STOCKS/SPX.DTA".
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  const std::filesystem::path& path() const { return path_; }

  bool has(std::string_view name) const;
  // Empty for a missing file.
  std::string read(std::string_view name) const;
  // Without their CR LF and their trailing blanks.
  std::vector<std::string> lines(std::string_view name) const;
  // Makes the directories on the way, too.
  void write(std::string_view name, std::string_view contents) const;
  // Writes over some bytes of a file.
  void patch(std::string_view name, std::size_t offset, std::string_view bytes) const;
  void make_directory(std::string_view name) const;
  void remove(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace orv::test
