#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/result.h"
#include "platform/text_file.h"

// The lines of a pairs file whose coefficients lie in a range, copied to a file for reading.
namespace orv::correlation {

struct PairsFilter {
  std::string input{};  // Both are names in the group data path.
  std::string output{};
  int lower = 500;  // Both limits belong to the range.
  int upper = 1000;
};

struct FilteredPairs {
  Result result = Result::Ok;
  std::int64_t count = 0;
};

// The output is left alone when a name is empty (Missing) or the input is no pairs file
// (FailedQuietly), with nothing shown, and when the input cannot be opened (Failed, after the
// file-error box). After ESC (Escaped) the output keeps what has been written.
FilteredPairs filter_pairs_file(const PairsFilter& filter);

// FailedQuietly when the input doesn't begin with the whole heading of a pairs file.
Result copy_pairs_file_header(platform::TextReader& input, platform::TextWriter& output);
Result write_centered_file_line(platform::TextWriter& output, std::string_view text);

}  // namespace orv::correlation
