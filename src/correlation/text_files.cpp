#include "correlation/text_files.h"

#include <tuple>

#include "lib/files/file_access.h"

namespace orv::correlation {

Result replace_text_file(std::string_view path,
                         const std::function<Result(platform::TextWriter&)>& fill) {
  std::ignore = delete_file(path);
  return write_text_file(path, fill);
}

}  // namespace orv::correlation
