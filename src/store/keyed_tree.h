#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/keyed_node.h"
#include "store/keyed_pair.h"

// Reading an index tree: searches and walks. Whatever damage they meet is noted in the pair.
//
// The pointers from the root down say what the tree holds. The links between neighbours serve only
// as a check, since a change that was cut off may have left some of them behind.
namespace orv {

// One of the B+-trees in a keyed pair's index file.
struct KeyedTree {
  KeyedPair& pair;
  int number;  // 0 to 10.
};

// A node as it is reached from the root.
struct PathStep {
  IndexNode node;
  // The node's keys lie from `lower` up to but without `upper`. Empty where there is no bound.
  std::string lower{};
  std::string upper{};
  // The block also holds copies of the next node's keys, left by a split or merge that was cut off.
  bool has_leftovers = false;
  // In a leaf the current key, otherwise the pointer that was followed.
  int position = 0;

  bool is_leftmost() const { return lower.empty(); }
  int first_pointer() const { return is_leftmost() && !node.is_leaf() ? 0 : 1; }
};

// From the root to a leaf. Empty for an index that was never used, and after a fault.
using IndexPath = std::vector<PathStep>;

struct IndexSearch {
  IndexPath path;
  NodeSearch in_leaf{};
};

// The leaf's position is that of the key, or else of the first greater one.
IndexSearch search_index_path(KeyedTree tree, std::string_view key);

// Each of these leaves the path at a key, or gives false.
bool first_leaf_key(KeyedTree tree, IndexPath& path);
bool last_leaf_key(KeyedTree tree, IndexPath& path);
bool next_leaf_key(KeyedTree tree, IndexPath& path);
bool previous_leaf_key(KeyedTree tree, IndexPath& path);

inline const IndexEntry& current_entry(const IndexPath& path) {
  return path.back().node.entry(path.back().position);
}

// Each gives nothing after a fault.
std::optional<IndexNode> read_node(KeyedPair& pair, int block);
std::optional<PathStep> read_root(KeyedTree tree);
std::optional<PathStep> read_child(KeyedPair& pair, const PathStep& parent, int pointer);

// Where a node stands in the chain of its level. The default is the void beyond either end.
struct ChainLinks {
  int block = 0;
  int previous = 0;
  int next = 0;
};

inline ChainLinks links_of(const IndexNode& node) {
  return {node.block, node.previous, node.next};
}

// Of two leaves side by side at least one names the other, even half-way through a change.
// Otherwise the tree has lost a leaf.
bool are_neighbours(ChainLinks left, ChainLinks right);

}  // namespace orv
