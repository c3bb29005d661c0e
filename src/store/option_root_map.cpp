/*
 * Looks a symbol up by its first three characters in a table that serves both directions.
 */
#include "store/option_root_map.h"

#include <string_view>
#include <utility>

namespace orv {
namespace {

struct IndexRoot {
  std::string_view index;
  std::string_view second_root;
};

constexpr IndexRoot kIndexRoots[] = {
    {"XMI", "XMZ"}, {"ADR", "ADZ"}, {"JPN", "JPZ"}, {"XOC", "XOW"}, {"NYA", "NYI"},
    {"FNC", "FNZ"}, {"OEX", "OEZ"}, {"SPX", "SPZ"}, {"NSX", "NSZ"}, {"VLE", "VLX"},
    {"XCI", "XCZ"}, {"XII", "XIZ"}, {"XOI", "XOZ"}, {"UTY", "UTZ"}, {"XAU", "XAZ"},
};

}  // namespace

bool map_index_option_root(RootMapping direction, std::string& symbol) {
  for (auto [from, to] : kIndexRoots) {
    // The pair is a copy, so swapping it leaves the table as it is.
    if (direction == RootMapping::RootToIndex) std::swap(from, to);
    if (symbol.starts_with(from)) {
      // The whole symbol is replaced, not just its start: towards the index, "SPZAB" becomes
      // "SPX".
      symbol = to;
      return true;
    }
  }
  return false;
}

}  // namespace orv
