#pragma once

#include <functional>
#include <string_view>

#include "lib/result.h"
#include "platform/text_file.h"

// What the program's text files have in common.
namespace orv::correlation {

// A longer line is read in pieces.
inline constexpr std::size_t kLongestLine = 511;

// Replaces the file by what `fill` writes; whatever it wrote before failing stays. Missing, with
// nothing shown, when the file cannot be created. A failure to write the last bytes is shown.
Result write_text_file(std::string_view path,
                       const std::function<Result(platform::TextWriter&)>& fill);

}  // namespace orv::correlation
