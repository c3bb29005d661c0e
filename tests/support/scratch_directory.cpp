/*
 * Gives a test a host directory of its own and direct access to the files in it. Contents pass in
 * binary mode both ways, so a test handles the exact bytes on the disk, CR LF included.
 */
#include "support/scratch_directory.h"

#include <fstream>
#include <random>
#include <sstream>

#include "lib/text/value_text.h"
#include "platform/text_file.h"

namespace orv::test {

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() {
  std::random_device random;
  // create_directory gives false for a name that exists already, and another number is drawn.
  do {
    path_ = fs::temp_directory_path() / ("orvandis-" + std::to_string(random()));
  } while (!fs::create_directory(path_));
}

ScratchDirectory::~ScratchDirectory() {
  // With an error code remove_all reports failure without throwing, which would end the process in
  // a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

bool ScratchDirectory::has(std::string_view name) const {
  return fs::exists(path_ / name);
}

std::string ScratchDirectory::read(std::string_view name) const {
  std::ostringstream contents;
  contents << std::ifstream{path_ / name, std::ios::binary}.rdbuf();
  return std::move(contents).str();
}

std::vector<std::string> ScratchDirectory::lines(std::string_view name) const {
  const std::string contents = read(name);
  std::vector<std::string> found;
  for (std::size_t start = 0; start < contents.size();) {
    // A last line without a line end runs to the end of the contents: "A\r\nB" gives "A" from 0 to
    // 1 and "B" from 3 to 4.
    const std::size_t end = std::min(contents.find(platform::kLineEnd, start), contents.size());
    found.emplace_back(trim_right(std::string_view{contents}.substr(start, end - start)));
    start = end + platform::kLineEnd.size();
  }
  return found;
}

void ScratchDirectory::write(std::string_view name, std::string_view contents) const {
  fs::create_directories((path_ / name).parent_path());
  std::ofstream{path_ / name, std::ios::binary} << contents;
}

void ScratchDirectory::patch(std::string_view name, std::size_t offset,
                             std::string_view bytes) const {
  // Opening for input as well keeps the bytes around the patch; output alone would empty the file
  // first.
  std::fstream file{path_ / name, std::ios::binary | std::ios::in | std::ios::out};
  file.seekp(static_cast<std::streamoff>(offset)) << bytes;
}

void ScratchDirectory::make_directory(std::string_view name) const {
  fs::create_directories(path_ / name);
}

void ScratchDirectory::remove(std::string_view name) const {
  fs::remove_all(path_ / name);
}

}  // namespace orv::test
