/*
 * Converts index nodes between their block form and IndexNode, and does the searching and size
 * arithmetic that tree changes build on. unpack_node refuses a block whose keys are out of order
 * or out of range, so the searches can rely on ascending keys. pack_node checks nothing: whoever
 * adds or lengthens keys must first ask has_room_for, has_room_to_replace or fit_in_one_node.
 * Positions count from 1, while the entries vector counts from 0.
 */
#include "store/keyed_node.h"

#include <utility>

#include "lib/text/strings.h"
#include "store/index_format.h"

namespace orv {
namespace {

namespace format = index_format::node;
using index_format::put_number;

constexpr int kFirstStart = 1;

// Empty when the key's starts are out of range.
std::string_view stored_key(const Block& block, int position) {
  // A key ends where the next one starts: starts 1 and 6 mean five bytes from offset 256 of the
  // block.
  const std::size_t start = block[format::start(position).offset];
  const std::size_t end = block[format::start(position + 1).offset];
  if (end <= start || end > format::kFull || end - start > index_format::kLongestKey) return {};
  return text_of(block).substr(format::text_at(start), end - start);
}

}  // namespace

int IndexNode::pointer(int number) const {
  if (number > 0) return entry(number).pointer;
  // A leaf has no children, so its pointer 0 repeats the link to the next leaf.
  return is_leaf() ? next : first_child;
}

std::optional<IndexNode> unpack_node(int block_number, const Block& block) {
  IndexNode node{.block = block_number,
                 .kind = NodeKind{block[format::kKind.offset]},
                 .first_child = get_i16(block, format::pointer(0)),
                 .previous = get_i16(block, format::kPrevious),
                 .parent = get_i16(block, format::kParent),
                 .next = get_i16(block, format::kNext)};
  const int count = block[format::kCount.offset];
  if (node.kind > NodeKind::Inner || count > format::kMostKeys) return std::nullopt;
  // An empty node is exempt, because pack_node stores 0 there and not 1.
  if (count > 0 && block[format::start(1).offset] != kFirstStart) return std::nullopt;

  node.entries.reserve(static_cast<std::size_t>(count) + 1);
  std::string_view key_before;
  for (int position = 1; position <= count; ++position) {
    const std::string_view key = stored_key(block, position);
    // key_before is empty at first, so this also refuses the empty key that stored_key gives for
    // bad starts, along with duplicates.
    if (key <= key_before || key.find('\0') != key.npos) return std::nullopt;
    node.entries.push_back({std::string{key}, get_i16(block, chosen(format::pointer(position)))});
    key_before = key;
  }
  return node;
}

Block pack_node(const IndexNode& node) {
  Block block{};
  block[format::kKind.offset] = static_cast<std::uint8_t>(node.kind);
  block[format::kCount.offset] = static_cast<std::uint8_t>(node.count());
  put_number(block, format::kPrevious, node.previous);
  put_number(block, format::kParent, node.parent);
  put_number(block, format::kNext, node.next);
  put_number(block, format::pointer(0), node.pointer(0));

  std::size_t start = kFirstStart;
  for (int position = 1; position <= node.count(); ++position) {
    const auto& [key, pointer] = node.entry(position);
    block[format::start(position).offset] = static_cast<std::uint8_t>(start);
    put_text_at(block, format::text_at(start), key);
    put_number(block, chosen(format::pointer(position)), pointer);
    start += key.size();
  }
  // The end offset takes the place of a further start. Keys "AB" and "CDE" get starts 1 and 3, and
  // the end is 6.
  block[format::start(node.count() + 1).offset] = static_cast<std::uint8_t>(node_key_bytes(node));
  return block;
}

const std::string& get_node_key(const IndexNode& node, int position) {
  return node.entry(position).key;
}

// Gives the end offset and not the number of bytes: 1 plus the lengths, but 0 without keys.
int node_key_bytes(const IndexNode& node) {
  if (node.entries.empty()) return 0;
  int end = kFirstStart;
  for (const IndexEntry& entry : node.entries) end += length_of(entry.key);
  return end;
}

// For an absent key, `position` is where it belongs, up to count + 1. Among B, D and F, a search
// for C compares D, then B, and gives position 2 with last_compared 1. In an empty node
// last_compared is 0.
NodeSearch search_node(const IndexNode& node, std::string_view key) {
  int low = 1;
  int middle = 0;
  for (int high = node.count(); low <= high;) {
    middle = (low + high) / 2;
    const int order = compare_text(key, get_node_key(node, middle));
    if (order == 0) return {.found = true, .position = middle, .last_compared = middle};
    if (order < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return {.found = false, .position = low, .last_compared = middle};
}

bool has_room_for(const IndexNode& node, std::string_view key) {
  return node.count() < format::kMostKeys && node_key_bytes(node) + length_of(key) <= format::kFull;
}

bool has_room_to_replace(const IndexNode& node, int position, std::string_view key) {
  // Negative for a shorter key. With an end of 225, a key may grow by 4 bytes but not by 5. The
  // count stays the same and needs no check.
  const int growth = length_of(key) - length_of(get_node_key(node, position));
  return node_key_bytes(node) + growth <= format::kFull;
}

bool fit_in_one_node(const IndexNode& left, const IndexNode& right) {
  return left.count() + right.count() <= format::kMostKeys &&
         node_key_bytes(left) + node_key_bytes(right) <= format::kFull;
}

void insert_key_into_node(IndexNode& node, IndexEntry entry) {
  // The key must be absent, or it would be in the node twice and unpack_node would refuse the
  // block.
  const int position = search_node(node, entry.key).position;
  node.entries.insert(node.entries.begin() + (position - 1), std::move(entry));
}

void remove_key_from_node(IndexNode& node, int position) {
  node.entries.erase(node.entries.begin() + (position - 1));
}

// Gives the first key that moves to the right half. With keys of 40 bytes the ends are 41, 81, 121
// and 161, so key 4 is the first above 128. Two keys of at most 59 bytes reach 119, so the left
// half keeps at least two.
int split_position(const IndexNode& node) {
  int end = kFirstStart;
  for (int position = 1; position <= node.count(); ++position) {
    end += length_of(get_node_key(node, position));
    if (end > format::kHalfFull) return position;
  }
  // For 81 keys of one byte the end is just 82, and the split comes at key 41.
  return node.count() / 2 + 1;  // Full of very short keys.
}

}  // namespace orv
