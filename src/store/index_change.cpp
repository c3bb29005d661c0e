#include "store/index_change.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "store/index_format.h"

namespace orv {
namespace {

// Levels are counted from the leaves up, so that they keep their numbers when the root changes.
constexpr int kLeafLevel = 0;

// A change to the nodes along the path to one key.
class TreeChange {
 public:
  TreeChange(KeyedTree tree, IndexPath path) : tree_{tree}, path_{std::move(path)} {}

  void insert(IndexEntry entry);
  void remove_current_key();
  void renew_separators(const std::string& key);
  // Merges a node that is at most half full with a neighbour, and so on up the tree.
  void merge_upwards(int level);
  // Comes last, when nothing leads to the blocks any more.
  void free_discarded_blocks();

 private:
  KeyedPair& pair() { return tree_.pair; }
  PathStep& at(int level) { return path_.rbegin()[level]; }
  bool is_root(int level) const { return level + 1 == std::ssize(path_); }
  bool seek(const std::string& key);
  void write(const IndexNode& node) { pair().write_index_block(node.block, pack_node(node)); }
  void relink(int block, int IndexNode::*link, int target);
  void adopt_children(const IndexNode& parent, int from_pointer);

  bool split_node(int level, const std::string& key);
  void write_split(IndexNode& left, IndexNode& right, int level);
  void grow_root(const IndexNode& left, const IndexNode& right);

  bool remove_entry(int level, int position);
  void drop_node(const IndexNode& node);
  std::optional<int> merge_with_sibling(int level);
  void merge_nodes(IndexNode& left, const IndexNode& right);
  void set_index_root(int block);

  KeyedTree tree_;
  IndexPath path_;
  std::vector<int> discarded_;
};

bool TreeChange::seek(const std::string& key) {
  path_ = search_index_path(tree_, key).path;
  return !path_.empty();
}

void TreeChange::relink(int block, int IndexNode::*link, int target) {
  if (block == 0) return;
  if (auto node = read_node(pair(), block)) {
    (*node).*link = target;
    write(*node);
  }
}

void TreeChange::adopt_children(const IndexNode& parent, int from_pointer) {
  if (parent.is_leaf()) return;
  for (int pointer = from_pointer; pointer <= parent.count(); ++pointer) {
    relink(parent.pointer(pointer), &IndexNode::parent, parent.block);
  }
}

void TreeChange::insert(IndexEntry entry) {
  if (!has_room_for(at(kLeafLevel).node, entry.key) && !split_node(kLeafLevel, entry.key)) return;
  insert_key_into_node(at(kLeafLevel).node, std::move(entry));
  write(at(kLeafLevel).node);
}

// Leaves the path leading to `key` again, through a half that has room for any key.
bool TreeChange::split_node(int level, const std::string& key) {
  const int new_block = pair().allocate_index_block();
  const int first_moved = split_position(at(level).node);
  const bool parent_is_full =
      !is_root(level) &&
      !has_room_for(at(level + 1).node, get_node_key(at(level).node, first_moved));
  if (parent_is_full && !split_node(level + 1, key)) return false;

  IndexNode& left = at(level).node;
  IndexNode right = left;
  right.entries.erase(right.entries.begin(), right.entries.begin() + (first_moved - 1));
  left.entries.resize(left.entries.size() - right.entries.size());
  right.block = left.next = new_block;
  right.previous = left.block;
  write_split(left, right, level);
  return seek(key);
}

// The new node first, then the pointer to it; only then does the old node give up its keys.
void TreeChange::write_split(IndexNode& left, IndexNode& right, int level) {
  if (is_root(level)) {
    left.parent = right.parent = pair().allocate_index_block();
    write(right);
    grow_root(left, right);
  } else {
    write(right);
    IndexNode& parent = at(level + 1).node;
    insert_key_into_node(parent, {get_node_key(right, 1), right.block});
    write(parent);
  }
  write(left);
  relink(right.next, &IndexNode::previous, right.block);
  adopt_children(right, 1);
}

void TreeChange::grow_root(const IndexNode& left, const IndexNode& right) {
  if (std::ssize(path_) == index_format::kLongestPath) pair().fail(PairFault::UsedUp);
  write({.block = left.parent,
         .kind = NodeKind::Inner,
         .first_child = left.block,
         .entries = {{get_node_key(right, 1), right.block}}});
  pair().write_root(tree_.number, left.parent);
}

void TreeChange::renew_separators(const std::string& key) {
  for (int level = kLeafLevel; !is_root(level) && !at(level).is_leftmost(); ++level) {
    const std::string first_key = get_node_key(at(level).node, 1);
    if (first_key == at(level).lower) continue;
    const bool fits = has_room_to_replace(at(level + 1).node, at(level + 1).position, first_key);
    if (!fits && !split_node(level + 1, key)) return;
    PathStep& parent = at(level + 1);
    parent.node.entry(parent.position).key = first_key;
    write(parent.node);
  }
}

void TreeChange::remove_current_key() {
  // The leftmost node of a level stays, because no other has a pointer 0 that leads anywhere.
  int level = kLeafLevel;
  for (; at(level).node.count() == 1 && !at(level).is_leftmost(); ++level) {
    drop_node(at(level).node);
  }
  if (remove_entry(level, at(level).position)) merge_upwards(level);
}

// False when nothing is left to do above the node; otherwise the path still leads through it.
bool TreeChange::remove_entry(int level, int position) {
  IndexNode& node = at(level).node;
  remove_key_from_node(node, position);
  if (is_root(level) && !node.is_leaf() && node.entries.empty()) {
    set_index_root(node.first_child);
    return false;
  }
  write(node);
  if (position == 1 && !at(level).is_leftmost()) {
    const std::string first_key = get_node_key(node, 1);
    if (seek(first_key)) renew_separators(first_key);
  }
  return pair().ok();
}

void TreeChange::drop_node(const IndexNode& node) {
  relink(node.previous, &IndexNode::next, node.next);
  relink(node.next, &IndexNode::previous, node.previous);
  discarded_.push_back(node.block);
}

void TreeChange::merge_upwards(int level) {
  for (; !is_root(level); ++level) {
    const auto separator = merge_with_sibling(level);
    if (!separator || !remove_entry(level + 1, *separator)) return;
  }
}

// Gives the position, in the parent, of the node that was merged away. A neighbour under another
// parent is no partner.
std::optional<int> TreeChange::merge_with_sibling(int level) {
  IndexNode& node = at(level).node;
  const PathStep& parent = at(level + 1);
  if (node_key_bytes(node) > index_format::node::kHalfFull) return std::nullopt;
  if (parent.position < parent.node.count()) {
    const auto next = read_child(pair(), parent, parent.position + 1);
    if (next && fit_in_one_node(node, next->node)) {
      merge_nodes(node, next->node);
      return parent.position + 1;
    }
  }
  if (parent.position > parent.first_pointer()) {
    auto previous = read_child(pair(), parent, parent.position - 1);
    if (previous && fit_in_one_node(previous->node, node)) {
      merge_nodes(previous->node, node);
      return parent.position;
    }
  }
  return std::nullopt;
}

// Until the separator goes, readers take the keys added to `left` for leftovers.
void TreeChange::merge_nodes(IndexNode& left, const IndexNode& right) {
  const int first_moved = left.count() + 1;
  left.entries.insert(left.entries.end(), right.entries.begin(), right.entries.end());
  left.next = right.next;
  write(left);
  relink(left.next, &IndexNode::previous, left.block);
  adopt_children(left, first_moved);
  discarded_.push_back(right.block);
}

void TreeChange::set_index_root(int block) {
  discarded_.push_back(pair().root(tree_.number));
  pair().write_root(tree_.number, block);
  relink(block, &IndexNode::parent, 0);
}

void TreeChange::free_discarded_blocks() {
  for (const int block : discarded_) pair().free_index_block(block);
}

}  // namespace

void create_index_root(KeyedTree tree) {
  const int block = tree.pair.allocate_index_block();
  tree.pair.write_index_block(block, pack_node({}));
  tree.pair.write_root(tree.number, block);
}

void insert_index_key(KeyedTree tree, IndexPath path, IndexEntry entry) {
  if (!path.empty()) TreeChange{tree, std::move(path)}.insert(std::move(entry));
}

void delete_index_key(KeyedTree tree, IndexPath path) {
  TreeChange change{tree, std::move(path)};
  change.remove_current_key();
  change.free_discarded_blocks();
}

void renew_separators(KeyedTree tree, const std::string& key) {
  IndexPath path = search_index_path(tree, key).path;
  if (!path.empty()) TreeChange{tree, std::move(path)}.renew_separators(key);
}

void merge_empty_nodes(KeyedTree tree) {
  for (;;) {
    IndexPath path = search_index_path(tree, "").path;
    if (path.size() <= 1) return;
    // The highest goes first: its parent has a key, so it has a sibling, and that fits into it.
    const auto empty =
        std::ranges::find_if(path, [](const PathStep& step) { return step.node.entries.empty(); });
    if (empty == path.end()) return;
    const int level = static_cast<int>(path.end() - empty) - 1;
    TreeChange change{tree, std::move(path)};
    change.merge_upwards(level);
    change.free_discarded_blocks();
  }
}

}  // namespace orv
