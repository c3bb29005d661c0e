/*
 * Holds one tree block in its stored layout and edits it in place by moving whole entries. load
 * and store_keys convert between block and node; the other changes shift the bytes up to end() and
 * adjust keys_. Positions, and the limit of one key beyond capacity, are up to the caller.
 */
#include "dbase/index_node.h"

#include <algorithm>
#include <cstring>

namespace orv::dbase {

Node::Node(EntryFormat format, BlockNumber only_child) : format_{format}, is_leaf_{false} {
  set_child(0, only_child);
}

bool Node::load(ConstBytes block) {
  const std::uint32_t keys = get_u32(block, kCount);
  // The count sizes the copy below, so it is checked first.
  if (keys > capacity(format_)) {
    *this = Node{format_};
    return false;
  }
  keys_ = keys;
  std::memcpy(bytes_.data(), block.data(), end());
  // This holds for an empty leaf too, since store_keys writes zeros after the entries.
  is_leaf_ = child(0) == kNoBlock;
  return true;
}

void Node::set_key(std::size_t position, std::string_view key) {
  std::memcpy(&bytes_[offset_of(position) + EntryFormat::kKeyAt], key.data(), format_.key_size);
}

void Node::insert(std::size_t position, ConstBytes entries) {
  make_room(position, entries.size() / format_.size);
  std::memcpy(&bytes_[offset_of(position)], entries.data(), entries.size());
}

void Node::add_sibling(std::size_t position, std::string_view greatest_key, BlockNumber sibling) {
  // With children 5 and 8, dividing 8 at position 1 with sibling 9 gives 5, 8, 9. The old item
  // moves up with its key, if it has one, and only its child is replaced.
  const BlockNumber divided = child(position);
  make_room(position, 1);
  std::memset(&bytes_[offset_of(position)], 0, format_.size);
  set_child(position, divided);
  set_key(position, greatest_key);
  set_child(position + 1, sibling);
}

void Node::erase(std::size_t position) {
  if (items() == 1) {
    *this = Node{format_};
    return;
  }
  // Dropping the last child of an inner node moves nothing: the entry before it becomes the last
  // child, and its key no longer counts.
  if (position < keys_) {
    std::memmove(&bytes_[offset_of(position)], &bytes_[offset_of(position + 1)],
                 end() - offset_of(position + 1));
  }
  --keys_;
}

void Node::keep_front(std::size_t position, Bytes block_for_back) {
  store_keys(position, keys_ - position, block_for_back);
  // In an inner node the last item kept gives up its key, so the caller must have read it before.
  keys_ = keys_in(position);
}

void Node::keep_back(std::size_t position, Bytes block_for_front) {
  store_keys(0, keys_in(position), block_for_front);
  // end() depends on keys_, so the move comes before the subtraction.
  std::memmove(&bytes_[kEntriesAt], &bytes_[offset_of(position)], end() - offset_of(position));
  keys_ -= position;
}

// In an inner node, with the child that follows them.
void Node::store_keys(std::size_t first, std::size_t count, Bytes block) const {
  const std::size_t size = count * format_.size + (is_leaf_ ? 0 : sizeof(BlockNumber));
  put_u32(block, kCount, static_cast<std::uint32_t>(count));
  std::memcpy(&block[kEntriesAt], &bytes_[offset_of(first)], size);
  std::ranges::fill(block.subspan(kEntriesAt + size), 0);
}

void Node::set_child(std::size_t position, BlockNumber child) {
  put_u32(Bytes{bytes_}.subspan(offset_of(position)), EntryFormat::kChild, child);
}

void Node::make_room(std::size_t position, std::size_t entries) {
  std::memmove(&bytes_[offset_of(position + entries)], &bytes_[offset_of(position)],
               end() - offset_of(position));
  keys_ += entries;
}

}  // namespace orv::dbase
