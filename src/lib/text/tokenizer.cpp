#include "lib/text/tokenizer.h"

#include <array>
#include <cstdint>

namespace orv {
namespace {

enum class Kind : std::uint8_t { Ordinary, Separator, Quote, LineEnd };

constexpr auto kKinds = [] {
  std::array<Kind, 256> kinds{};
  for (const char separator : std::string_view{" ,;\t\r\n"}) kinds[separator] = Kind::Separator;
  kinds['"'] = Kind::Quote;
  kinds['\0'] = Kind::LineEnd;
  return kinds;
}();

Kind kind_at(std::string_view line, std::size_t place) {
  return place < line.size() ? kKinds[static_cast<std::uint8_t>(line[place])] : Kind::LineEnd;
}

// Where the run of characters of one kind ends.
std::size_t skip(Kind kind, std::string_view line, std::size_t place) {
  while (kind_at(line, place) == kind) ++place;
  return place;
}

// The position that follows the character at `stop`. Nothing follows the end of the line.
std::size_t past(std::string_view line, std::size_t stop) {
  return (kind_at(line, stop) == Kind::LineEnd ? line.size() : stop) + 1;
}

// Gives the place of the closing quote, or of the line's end.
std::size_t read_quoted(std::string_view line, std::size_t place, std::string& token) {
  token.clear();
  for (; kind_at(line, place) != Kind::Quote && kind_at(line, place) != Kind::LineEnd; ++place) {
    if (line[place] != ' ') token += line[place];
  }
  return place;
}

// How much of the word the decimals limit takes; 0 when it doesn't reach the limit.
std::size_t limited_length(std::string_view word, int decimals_limit) {
  if (decimals_limit <= kAllDecimals) return 0;
  const std::size_t point = word.find('.');
  if (point == std::string_view::npos) return 0;
  const std::size_t length = point + 1 + decimals_limit;
  return length <= word.size() ? length : 0;
}

}  // namespace

bool next_token(std::string_view line, std::size_t& position, std::string& token,
                int decimals_limit) {
  if (line.empty() || position > line.size()) return false;
  const std::size_t start = skip(Kind::Separator, line, position);
  const std::size_t stop = skip(Kind::Ordinary, line, start);
  const std::string_view word = line.substr(start, stop - start);

  if (const std::size_t length = limited_length(word, decimals_limit)) {
    token = word.substr(0, length);
    position = start + length;
    return true;
  }
  if (kind_at(line, stop) == Kind::Quote) {
    position = past(line, read_quoted(line, stop + 1, token));
    return true;
  }
  position = past(line, stop);
  if (word.empty()) return false;
  token = word;
  return true;
}

}  // namespace orv
