#include "correlation/text_files.h"

#include <tuple>

#include "lib/files/file_access.h"

namespace orv::correlation {

Result write_text_file(std::string_view path,
                       const std::function<Result(platform::TextWriter&)>& fill) {
  std::ignore = delete_file(path);
  platform::TextWriter output{path, platform::OpenMode::Create};
  if (!output.file().is_open()) return Result::Missing;
  const Result filled = fill(output);
  return first_failure(filled, close_stream_checked(output));
}

}  // namespace orv::correlation
