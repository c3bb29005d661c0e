#pragma once

#include <functional>
#include <string_view>

#include "lib/files/file_access.h"
#include "lib/result.h"
#include "platform/text_file.h"

// What the program's text files have in common.
namespace orv::correlation {

// Deletes the file, then writes it anew as write_text_file does.
Result replace_text_file(std::string_view path,
                         const std::function<Result(platform::TextWriter&)>& fill,
                         IfUncreatable if_uncreatable = IfUncreatable::Silent);

}  // namespace orv::correlation
