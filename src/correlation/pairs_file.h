#pragma once

#include <optional>
#include <string_view>

#include "correlation/ranking.h"
#include "platform/text_file.h"

// The pairs file: four lines of heading, then a line for every pair of series with its coefficient.
namespace orv::correlation {

inline constexpr int kPairsHeadingLines = 4;

// The request's reference names the file, in the group data path. Fails as replace_text_file does,
// and shows the box when the file cannot be created. Failed after ESC.
Result write_all_pairs_file(const RankTable& ranked, const Request& request);
Result write_pairs_file_header(platform::TextWriter& output, Timeframe timeframe);

// The coefficient of a pair line, which is any line of three words.
std::optional<int> parse_pairs_line(std::string_view line);

}  // namespace orv::correlation
