#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "dbase/field.h"
#include "dbase/key_expression.h"
#include "lib/text/byte_codec.h"

namespace orv::dbase {

// Block 0 is the header, so no node has that number.
using BlockNumber = std::uint32_t;
inline constexpr BlockNumber kNoBlock = 0;

// What a leaf holds for one record. Entries stand in key order, and equal keys in record order.
struct Entry {
  std::string_view key;
  RecordNumber record = kNoRecord;

  auto operator<=>(const Entry&) const = default;
};

// The bytes of an entry: a child block, a record number, and the key padded to a multiple of 4.
struct EntryFormat {
  static constexpr ByteField kChild{0, 4};
  static constexpr ByteField kRecord{4, 4};
  static constexpr std::size_t kKeyAt = 8;  // Of the index's key size.
  static constexpr std::size_t kAlignment = 4;

  constexpr explicit EntryFormat(std::size_t key_characters)
      : key_size{key_characters},
        size{(kKeyAt + key_size + kAlignment - 1) / kAlignment * kAlignment} {}

  // The first entry in the bytes.
  Entry decode(ConstBytes bytes) const {
    return {text_of(bytes.subspan(kKeyAt, key_size)), get_i32(bytes, kRecord)};
  }

  std::size_t key_size;
  std::size_t size;
};
static_assert(in_record_order({EntryFormat::kChild, EntryFormat::kRecord}, EntryFormat::kKeyAt));

// One block of an index tree: a count of keys, and the entries. A leaf's entries have no child. An
// inner entry has no record, and the greatest key under its child; one more child, without a key,
// follows the last entry. An item is an entry, or that last child.
//
// In memory a node has room for one key more than its block, so that it can be split afterwards.
class Node {
 public:
  static constexpr std::size_t capacity(EntryFormat format) {
    return (kBlockSize - kEntriesAt - sizeof(BlockNumber)) / format.size;
  }

  // An empty leaf.
  explicit Node(EntryFormat format) : format_{format} {}
  // An inner node with one child.
  Node(EntryFormat format, BlockNumber only_child);

  // False, leaving an empty leaf, when the block counts more keys than fit.
  bool load(ConstBytes block);
  void store(Bytes block) const { store_keys(0, keys_, block); }

  bool is_leaf() const { return is_leaf_; }
  std::size_t keys() const { return keys_; }
  std::size_t items() const { return is_leaf_ ? keys_ : keys_ + 1; }

  Entry entry(std::size_t position) const { return format_.decode(from(position)); }
  BlockNumber child(std::size_t position) const {
    return get_u32(from(position), EntryFormat::kChild);
  }

  void set_key(std::size_t position, std::string_view key);
  // Puts whole entries before an item.
  void insert(std::size_t position, ConstBytes entries);
  // The child at `position` has kept the keys up to `greatest_key`, and `sibling` has the others.
  void add_sibling(std::size_t position, std::string_view greatest_key, BlockNumber sibling);
  // Without its last item, any node is an empty leaf.
  void erase(std::size_t position);
  // Keeps the items before `position` or those from it on, and stores the others in the block.
  void keep_front(std::size_t position, Bytes block_for_back);
  void keep_back(std::size_t position, Bytes block_for_front);

 private:
  static constexpr ByteField kCount{0, 4};
  static constexpr std::size_t kEntriesAt = 4;  // As many as the count says.

  std::size_t offset_of(std::size_t position) const { return kEntriesAt + position * format_.size; }
  ConstBytes from(std::size_t position) const {
    return ConstBytes{bytes_}.subspan(offset_of(position));
  }
  // Where the items end, counting a last child in a leaf too.
  std::size_t end() const { return offset_of(keys_) + sizeof(BlockNumber); }
  std::size_t keys_in(std::size_t item_count) const {
    return is_leaf_ ? item_count : item_count - 1;
  }
  void store_keys(std::size_t first, std::size_t count, Bytes block) const;
  void set_child(std::size_t position, BlockNumber child);
  void make_room(std::size_t position, std::size_t entries);

  EntryFormat format_;
  bool is_leaf_ = true;
  std::size_t keys_ = 0;
  std::array<std::uint8_t, kBlockSize + EntryFormat{kLongestKey}.size> bytes_{};
};

}  // namespace orv::dbase
