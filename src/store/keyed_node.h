#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/text/byte_codec.h"

// One node of an index tree. Keys are counted from 1 and pointers from 0, as in the file.
namespace orv {

enum class NodeKind : std::uint8_t { Leaf = 0, Inner = 1 };

struct IndexEntry {
  std::string key;
  int pointer = 0;  // In a leaf the key's record, otherwise the child that begins with the key.
};

struct IndexNode {
  int block = 0;
  NodeKind kind = NodeKind::Leaf;
  // Pointer 0 of an inner node. It leads somewhere only in the leftmost node of a level.
  int first_child = 0;
  std::vector<IndexEntry> entries{};
  int previous = 0;
  int parent = 0;
  int next = 0;

  bool is_leaf() const { return kind == NodeKind::Leaf; }
  int count() const { return static_cast<int>(entries.size()); }
  IndexEntry& entry(int position) { return entries[static_cast<std::size_t>(position - 1)]; }
  const IndexEntry& entry(int position) const {
    return entries[static_cast<std::size_t>(position - 1)];
  }
  int pointer(int number) const;
};

// Nothing for a block that is no node: its kind, count or starts are out of range, or its keys are
// out of order.
std::optional<IndexNode> unpack_node(int block_number, const Block& block);
// The node must keep to the limits of a block.
Block pack_node(const IndexNode& node);

const std::string& get_node_key(const IndexNode& node, int position);

// The end offset: one more than the length of all keys together, or 0 without keys.
int node_key_bytes(const IndexNode& node);

struct NodeSearch {
  bool found = false;
  int position = 1;       // Of the key, or else of the first greater one.
  int last_compared = 0;  // 0 in a node without keys.

  // The pointer to descend by: a key equal to a separator lies to the right of it.
  int child() const { return found ? position : position - 1; }
};

NodeSearch search_node(const IndexNode& node, std::string_view key);

bool has_room_for(const IndexNode& node, std::string_view key);
bool has_room_to_replace(const IndexNode& node, int position, std::string_view key);
bool fit_in_one_node(const IndexNode& left, const IndexNode& right);

// Puts the entry in its place in key order.
void insert_key_into_node(IndexNode& node, IndexEntry entry);
void remove_key_from_node(IndexNode& node, int position);

// The position of the first key that leaves a full node when it is split.
int split_position(const IndexNode& node);

}  // namespace orv
