#pragma once

#include <string>

// Some options of fifteen market indexes are listed under a second root, but are filed under their
// index and priced from it.
namespace orv {

enum class RootMapping { RootToIndex = 0, IndexToRoot = 1 };

// Replaces a symbol whose first three characters are in the map, and says whether it did.
bool map_index_option_root(RootMapping direction, std::string& symbol);

}  // namespace orv
