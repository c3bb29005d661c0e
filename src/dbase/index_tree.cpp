/*
 * Searches, walks and changes a tree of blocks through path_, the chain of loaded nodes from the
 * root down to the cursor's leaf. A level has its node, the block it belongs to and the chosen
 * position; the position in the leaf is the cursor. A changed node stays in memory until climb_to
 * takes it off the path. Bad links and counts become a fault in blocks_, after which further loads
 * fail as well.
 */
#include "dbase/index_tree.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace orv::dbase {
namespace {

// No sound tree is this deep; links that loop are.
constexpr std::size_t kDeepest = 40;

// The first of the positions below `count` that `is_before` doesn't hold for, or else `count`.
template <typename Predicate>
std::size_t first_not(std::size_t count, Predicate is_before) {
  // A binary search, so the predicate must hold for the front positions and for none after them.
  const auto positions = std::views::iota(std::uint32_t{0}, static_cast<std::uint32_t>(count));
  return static_cast<std::size_t>(std::ranges::partition_point(positions, is_before) -
                                  positions.begin());
}

}  // namespace

IndexTree::IndexTree(RecordFile blocks, EntryFormat format, BlockNumber root)
    : blocks_{std::move(blocks)}, format_{format}, capacity_{Node::capacity(format)}, root_{root} {}

std::optional<Entry> IndexTree::start(WalkDirection direction) {
  climb_to(0);
  return descend_to_start(root_, direction);
}

std::optional<Entry> IndexTree::find(Entry wanted) {
  return descend_to_place(wanted) ? current() : std::nullopt;
}

std::optional<Entry> IndexTree::step(WalkDirection direction) {
  const bool forward = direction == WalkDirection::Forward;
  // Climbs from the leaf to the nearest node with another item that way. At either end of the tree
  // the path stays as it is, so a step back still works.
  for (std::size_t depth = path_.size(); depth > 0; --depth) {
    Level& level = path_[depth - 1];
    if (forward ? level.position + 1 >= level.node.items() : level.position == 0) continue;
    level.position = forward ? level.position + 1 : level.position - 1;
    if (level.node.is_leaf()) return level.node.entry(level.position);
    climb_to(depth);
    return descend_to_start(level.node.child(level.position), direction);
  }
  return std::nullopt;
}

ConstBytes IndexTree::insert_stretch(ConstBytes entries) {
  if (!descend_to_place(format_.decode(entries))) return {};
  std::size_t count = entries.size() / format_.size;
  // Entries that sort before the one at the cursor can go in together. With B and G in the leaf,
  // A, C, F puts in A alone, and the next call C and F. Without a successor the cursor is at the
  // tree's end, and all of them go in.
  const std::optional<Entry> successor = current();
  if (successor) {
    count = 1 + first_not(count - 1, [&](std::size_t i) {
              return format_.decode(entries.subspan((i + 1) * format_.size)) < *successor;
            });
  }
  insert_at_cursor(entries.first(count * format_.size),
                   successor && count < capacity_ ? Growth::Scattered : Growth::InOrder);
  return entries.subspan(count * format_.size);
}

// Erasing a node's only item would leave it empty, which load refuses below the root. Such nodes
// are dropped from the path instead, and the item that leads to them goes from the node above.
bool IndexTree::erase(Entry entry) {
  if (find(entry) != entry) return false;
  while (path_.size() > 1 && path_.back().node.items() == 1) path_.pop_back();

  Level& level = path_.back();
  if (level.position > 0 && level.position + 1 == level.node.items()) {
    // The node's greatest key changes, and stands in the nearest node above that has a key for it.
    for (Level& above : path_ | std::views::reverse | std::views::drop(1)) {
      // With C and E in a leaf, erasing E turns the E above into C; otherwise a search for D would
      // come to this leaf, find nothing and report damage. A last child has no key, so the loop
      // goes on upwards.
      if (above.position == above.node.keys()) continue;
      above.node.set_key(above.position, level.node.entry(level.position - 1).key);
      above.changed = true;
      break;
    }
  }
  level.node.erase(level.position);
  level.changed = true;
  // One child is left, without a key; Index::close rebuilds a tree that has had such a node.
  if (!level.node.is_leaf() && level.node.keys() == 0) is_thinned_out_ = true;
  return true;
}

void IndexTree::clear() {
  // Not climb_to, which would store nodes that are about to be discarded.
  path_.clear();
  blocks_.clear();
  is_thinned_out_ = false;
  root_ = new_block();
  Node{format_}.store(block_to_change(root_));
}

bool IndexTree::load(BlockNumber block, std::size_t depth, Node& node) {
  const bool sound = block != kNoBlock && block <= blocks_.count() && depth < kDeepest &&
                     node.load(blocks_.read(block - 1)) && (node.items() > 0 || depth == 0);
  if (!sound) blocks_.fail(Fault::DamagedIndex);
  return blocks_.fault() == Fault::None;
}

BlockNumber IndexTree::new_block() {
  blocks_.append();
  return blocks_.count();
}

bool IndexTree::descend(BlockNumber block) {
  path_.push_back({Node{format_}, block});
  if (load(block, path_.size() - 1, path_.back().node)) return true;
  path_.clear();
  return false;
}

void IndexTree::climb_to(std::size_t depth) {
  for (; path_.size() > depth; path_.pop_back()) {
    if (path_.back().changed) path_.back().node.store(block_to_change(path_.back().block));
  }
}

std::optional<Entry> IndexTree::descend_to_start(BlockNumber block, WalkDirection direction) {
  while (descend(block)) {
    Level& level = path_.back();
    if (direction == WalkDirection::Backward && level.node.items() > 0) {
      level.position = level.node.items() - 1;
    }
    if (level.node.is_leaf()) return current();
    block = level.node.child(level.position);
  }
  return std::nullopt;
}

bool IndexTree::descend_to_place(Entry wanted) {
  // Stores changed nodes first, because the way down reads them from the blocks again.
  climb_to(0);
  // True while the levels above took their last child; only there may the place lie after all
  // entries.
  bool in_last_child = true;
  for (BlockNumber block = root_; descend(block);) {
    Level& level = path_.back();
    level.position = place_in(level.node, wanted);
    const bool after_keys = level.position == level.node.keys();
    if (level.node.is_leaf()) {
      // A key above has promised an entry that is not less.
      if (after_keys && !in_last_child) blocks_.fail(Fault::DamagedIndex);
      break;
    }
    in_last_child = in_last_child && after_keys;
    block = level.node.child(level.position);
  }
  return blocks_.fault() == Fault::None;
}

std::size_t IndexTree::place_in(const Node& node, Entry wanted) {
  return first_not(node.keys(), [&](std::size_t position) {
    Entry greatest = node.entry(position);
    // Inner entries carry no record, so for an equal key the last record under the child decides.
    // If one key fills two children ending in records 5 and 9, record 7 belongs in the second. A
    // search with kNoRecord wants the first child and needs no look.
    if (!node.is_leaf() && wanted.record != kNoRecord && greatest.key == wanted.key) {
      greatest.record = last_record_under(node.child(position));
    }
    return greatest < wanted;
  });
}

RecordNumber IndexTree::last_record_under(BlockNumber block) {
  Node node{format_};
  // Counting on from the path's depth lets load stop links that loop. It also refuses empty nodes
  // here, so a last entry exists.
  for (std::size_t depth = path_.size(); load(block, depth, node); ++depth) {
    if (node.is_leaf()) return node.entry(node.keys() - 1).record;
    block = node.child(node.keys());
  }
  return kNoRecord;
}

std::optional<Entry> IndexTree::current() const {
  const Level& leaf = path_.back();
  if (leaf.position == leaf.node.keys()) return std::nullopt;
  return leaf.node.entry(leaf.position);
}

// The cursor stays after the entries put in.
void IndexTree::insert_at_cursor(ConstBytes entries, Growth growth) {
  while (!entries.empty()) {
    // Fetched anew each time, as a split can move the levels in path_.
    Level& leaf = path_.back();
    // Fills the leaf to at most one key over capacity, which forces a split: with room for 10 and
    // 8 in place, 3 go in.
    const std::size_t count =
        std::min(entries.size() / format_.size, capacity_ + 1 - leaf.node.keys());
    leaf.node.insert(leaf.position, entries.first(count * format_.size));
    leaf.position += count;
    leaf.changed = true;
    entries = entries.subspan(count * format_.size);
    split_full_nodes(growth);
  }
}

void IndexTree::split_full_nodes(Growth growth) {
  for (std::size_t depth = path_.size() - 1; path_[depth].node.keys() > capacity_; --depth) {
    if (depth == 0) {
      // The new root must take the old block number before root_ changes. The old root is then at
      // depth 1 and is divided like other nodes.
      const Node new_root{format_, root_};
      root_ = new_block();
      path_.insert(path_.begin(), {new_root, root_});
      ++depth;
    }
    split(depth, growth);
  }
}

// Growing in order, a node is divided just after the cursor, so that what stays behind is full.
void IndexTree::split(std::size_t depth, Growth growth) {
  Level& level = path_[depth];
  Level& parent = path_[depth - 1];
  // With a capacity of 10, appending leaves 11 keys and the cursor at 11, so 10 stay and 1 moves
  // on. The bounds leave either half of an inner node at least one key.
  const std::size_t kept = growth == Growth::InOrder
                               ? std::clamp<std::size_t>(level.position + 1, 2, capacity_)
                               : level.node.items() / 2;
  const BlockNumber sibling_block = new_block();
  // Comes before the node is cut, since an inner node then loses this key.
  parent.node.add_sibling(parent.position, level.node.entry(kept - 1).key, sibling_block);
  parent.changed = true;

  if (level.position < kept) return level.node.keep_front(kept, block_to_change(sibling_block));
  // The path follows the half with the cursor. The front keeps the old block, so the level takes
  // the sibling's block and the parent's position moves along.
  level.node.keep_back(kept, block_to_change(level.block));
  level.block = sibling_block;
  level.position -= kept;
  ++parent.position;
}

}  // namespace orv::dbase
