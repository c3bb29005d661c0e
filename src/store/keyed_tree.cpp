/*
 * Searches and walks an index tree by holding the whole path from its root to a leaf, each node
 * with its position and key bounds. Searches and fresh walks share one descent, which reads the
 * root, then child after child, and fits each child to the keys around its pointer before it joins
 * the path. A walk moves inside the leaf while it can, then climbs to the nearest node with a
 * pointer left to follow and descends again. Each crossing is held against the leaves' own links.
 * Damage goes to the pair, and the caller sees just false or nothing, so it must ask the pair
 * whether an index ended or failed.
 */
#include "store/keyed_tree.h"

#include <algorithm>
#include <utility>

#include "lib/walk_direction.h"
#include "store/index_format.h"

namespace orv {
namespace {

// Drops the leftovers of a change that was cut off, which begin exactly at the upper bound. False
// when the node cannot belong between its bounds.
bool fit_to_bounds(PathStep& step) {
  IndexNode& node = step.node;
  if (node.entries.empty()) return step.is_leftmost() && node.next != 0;
  // The last key is enough to show an overrun, as keys ascend. With an upper bound of M, the keys
  // A, F, M, P are cut to A, F: M is found at position 3, and positions count from 1. Keys past
  // the bound without the bound itself among them are damage, not leftovers.
  if (!step.upper.empty() && node.entries.back().key >= step.upper) {
    const NodeSearch bound = search_node(node, step.upper);
    if (!bound.found) return false;
    node.entries.resize(static_cast<std::size_t>(bound.position - 1));
    step.has_leftovers = true;
  }
  return node.entries.empty() ? step.is_leftmost() : get_node_key(node, 1) >= step.lower;
}

// Extends the path down to a leaf; `choose` gives the position in each node added to it.
template <typename Choose>
bool descend(KeyedTree tree, IndexPath& path, Choose choose) {
  while (path.empty() || !path.back().node.is_leaf()) {
    // Pointers that form a cycle would otherwise be followed for ever. After the fault the read
    // below gives nothing, which ends the loop.
    if (std::ssize(path) == index_format::kLongestPath) tree.pair.fail(PairFault::Damaged);
    auto step =
        path.empty() ? read_root(tree) : read_child(tree.pair, path.back(), path.back().position);
    if (!step) {
      // With an empty path a later walk gives false at once instead of going on from half a path.
      path.clear();
      return false;
    }
    step->position = choose(*step);
    path.push_back(std::move(*step));
  }
  return true;
}

// Descends along the edge at which a walk in this direction enters each node.
bool enter(KeyedTree tree, IndexPath& path, WalkDirection direction) {
  return descend(tree, path, [&](const PathStep& step) {
    return direction == WalkDirection::Forward ? step.first_pointer() : step.node.count();
  });
}

// An empty leaf can move neither way, since its first position is 1 and its count 0. Walks rely on
// this to pass over it.
bool can_move(const PathStep& step, WalkDirection direction) {
  return direction == WalkDirection::Forward ? step.position < step.node.count()
                                             : step.position > step.first_pointer();
}

bool check_crossing(KeyedTree tree, ChainLinks from, ChainLinks to, WalkDirection direction) {
  // The link test wants the left node first, and a backward walk arrives at the left one.
  if (direction == WalkDirection::Backward) std::swap(from, to);
  if (!are_neighbours(from, to)) tree.pair.fail(PairFault::Damaged);
  return tree.pair.ok();
}

bool cross_to_neighbour(KeyedTree tree, IndexPath& path, WalkDirection direction) {
  // Copied now, because the leaf is dropped from the path before its neighbour is read.
  const ChainLinks from = links_of(path.back().node);
  const auto turn = std::find_if(path.rbegin() + 1, path.rend(),
                                 [&](const PathStep& step) { return can_move(step, direction); });
  if (turn == path.rend()) {
    // No node above can move, so this leaf ends its level and its outward link must be 0. The walk
    // is over either way; a wrong link is noted as a fault.
    check_crossing(tree, from, {}, direction);
    return false;
  }
  turn->position += static_cast<int>(direction);
  // The base of a reverse iterator is the element after it, so the node that turned stays and
  // those below it go.
  path.erase(turn.base(), path.end());
  return enter(tree, path, direction) &&
         check_crossing(tree, from, links_of(path.back().node), direction);
}

bool walk(KeyedTree tree, IndexPath& path, WalkDirection direction) {
  if (path.empty()) return false;
  if (can_move(path.back(), direction)) {
    path.back().position += static_cast<int>(direction);
    return true;
  }
  // Empty leaves are stepped over, so success means that the path stands at a key.
  while (cross_to_neighbour(tree, path, direction)) {
    if (!path.back().node.entries.empty()) return true;
  }
  return false;
}

bool begin_walk(KeyedTree tree, IndexPath& path, WalkDirection direction) {
  path.clear();
  return enter(tree, path, direction) &&
         check_crossing(tree, {}, links_of(path.back().node), direction) &&
         (!path.back().node.entries.empty() || walk(tree, path, direction));
}

}  // namespace

std::optional<IndexNode> read_node(KeyedPair& pair, int block) {
  Block image;
  if (!pair.read_index_block(block, image)) return std::nullopt;
  auto node = unpack_node(block, image);
  if (!node) pair.fail(PairFault::Damaged);
  return node;
}

std::optional<PathStep> read_root(KeyedTree tree) {
  const int block = tree.pair.root(tree.number);
  // Block 0 is an index without a root, which gives nothing but is no fault.
  auto node = block == 0 ? std::nullopt : read_node(tree.pair, block);
  if (!node) return std::nullopt;
  // A leaf root may be empty, but a branch root without keys is damage.
  if (node->is_leaf() || !node->entries.empty()) return PathStep{std::move(*node)};
  tree.pair.fail(PairFault::Damaged);
  return std::nullopt;
}

std::optional<PathStep> read_child(KeyedPair& pair, const PathStep& parent, int pointer) {
  auto node = read_node(pair, parent.node.pointer(pointer));
  if (!node) return std::nullopt;
  const bool is_last = pointer == parent.node.count();
  // Pointer n covers the keys from key n up to key n + 1. With the keys D, H, M, pointer 1 covers
  // D up to H, and pointer 3 covers M up to the parent's own upper bound.
  PathStep child{.node = std::move(*node),
                 .lower = pointer == 0 ? parent.lower : get_node_key(parent.node, pointer),
                 .upper = is_last ? parent.upper : get_node_key(parent.node, pointer + 1)};
  if (fit_to_bounds(child)) return child;
  pair.fail(PairFault::Damaged);
  return std::nullopt;
}

bool are_neighbours(ChainLinks left, ChainLinks right) {
  // The tests for 0 keep two voids from passing as neighbours. A last leaf with next 0 does pass
  // against the void.
  return (left.block != 0 && left.next == right.block) ||
         (right.block != 0 && right.previous == left.block);
}

IndexSearch search_index_path(KeyedTree tree, std::string_view key) {
  IndexSearch search;
  descend(tree, search.path, [&](const PathStep& step) {
    const NodeSearch place = search_node(step.node, key);
    // Outside the left edge pointer 0 is not used, so a key below the node's first key is sought
    // under pointer 1.
    if (!step.node.is_leaf()) return std::max(place.child(), step.first_pointer());
    search.in_leaf = place;
    return place.position;
  });
  return search;
}

bool first_leaf_key(KeyedTree tree, IndexPath& path) {
  return begin_walk(tree, path, WalkDirection::Forward);
}

bool last_leaf_key(KeyedTree tree, IndexPath& path) {
  return begin_walk(tree, path, WalkDirection::Backward);
}

bool next_leaf_key(KeyedTree tree, IndexPath& path) {
  return walk(tree, path, WalkDirection::Forward);
}

bool previous_leaf_key(KeyedTree tree, IndexPath& path) {
  return walk(tree, path, WalkDirection::Backward);
}

}  // namespace orv
