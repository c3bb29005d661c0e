#include "correlation/text_files.h"

#include <tuple>

#include "lib/files/file_access.h"

namespace orv::correlation {

Result replace_text_file(std::string_view path,
                         const std::function<Result(platform::TextWriter&)>& fill,
                         IfUncreatable if_uncreatable) {
  std::ignore = delete_file(path);
  return write_text_file(path, fill, if_uncreatable);
}

}  // namespace orv::correlation
