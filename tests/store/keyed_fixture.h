/*
 * Gives the keyed file tests a fixture with one small file, NOTES, and an independent reader of
 * its index. RawIndex decodes blocks straight from the bytes, and check_tree uses it to compare
 * the whole tree and the free chain with the format's rules, so an error in the store cannot hide
 * itself. KeyedTest opens the file in slot 0, answers error boxes, and can save, patch and restore
 * both files. checked_contents compares the store's own ways of reading with one another.
 */
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "store/keyed_file.h"
#include "support/machine_test.h"

namespace orv::test {

// Records of 64 bytes with two fields: 0-7 and 8-59.
inline constexpr auto kNoteOffsets = std::to_array<std::uint16_t>({0, 0, 8, 60});
// Fields count from 1, so entry 0 is unused; field n runs from its offset up to the next entry.
// Bytes 60 to 63 belong to no field.
inline constexpr RecordLayout kNoteLayout{kNoteOffsets, 2, 64};

// Field 1 of each record, under its key.
using Contents = std::map<std::string, std::string>;

// Reads the bytes of an index file without any of the store's code.
struct RawIndex {
  // There is one pointer more than there are keys. In an inner node pointers lead to blocks; in a
  // leaf those after the first are record numbers.
  struct Node {
    bool inner = false;
    std::vector<std::string> keys;
    std::vector<int> pointers;
    int previous = 0;
    int parent = 0;
    int next = 0;
  };

  static std::size_t at(int block, int offset) {
    // Blocks count from 1, so block 2 starts at byte 512.
    return static_cast<std::size_t>((block - 1) * 512 + offset);
  }
  int byte(int block, int offset) const {
    return static_cast<unsigned char>(bytes.at(at(block, offset)));
  }
  int word(int block, int offset) const {
    // Low byte first: the bytes 2 and 1 make 258.
    return byte(block, offset) + 256 * byte(block, offset + 1);
  }
  int root() const { return word(1, 28); }

  Node node(int block) const {
    Node found{byte(block, 0) == 1, {}, {word(block, 84)}, word(block, 250), word(block, 252),
               word(block, 254)};
    // Bytes 1 onwards hold where each key starts, and one entry more holds the end of the last, so
    // a length is the difference of two neighbours. Starts count from 1, which puts the first key
    // at offset 256.
    for (int i = 1; i <= byte(block, 249); ++i) {
      const auto length = static_cast<std::size_t>(byte(block, i + 1) - byte(block, i));
      found.keys.push_back(bytes.substr(at(block, 255 + byte(block, i)), length));
      found.pointers.push_back(word(block, 84 + 2 * i));
    }
    return found;
  }

  std::string bytes;
};

// What an index file turned out to hold.
struct TreeShape {
  std::vector<std::string> keys;
  int depth = 0;
  int lost_blocks = 0;  // Neither in the tree nor free.
};

// Checks every invariant of index 0.
inline void check_tree(const RawIndex& index, TreeShape& shape) {
  // A block still to be visited, with what its parent says about it: the block that leads there
  // and the key it must begin with.
  struct Reached {
    int block;
    int parent;
    std::string separator;
  };
  std::set<int> blocks;
  // Goes through the tree level by level, from the root to the leaves, so that neighbours and key
  // order can be checked across a whole level. The function returns nothing because ASSERT macros
  // need that, and fills shape instead.
  for (std::vector<Reached> level{{index.root(), 0, ""}}; !level.empty(); ++shape.depth) {
    std::vector<Reached> below;
    std::string key_before;
    for (std::size_t i = 0; i < level.size(); ++i) {
      const auto& [block, parent, separator] = level[i];
      ASSERT_TRUE(blocks.insert(block).second) << block;
      const RawIndex::Node node = index.node(block);
      // With one kind of node per level, all leaves lie at the same depth.
      ASSERT_EQ(node.inner, index.node(level[0].block).inner) << block;
      ASSERT_EQ(node.parent, parent) << block;
      ASSERT_EQ(node.previous, i > 0 ? level[i - 1].block : 0) << block;
      ASSERT_EQ(node.next, i + 1 < level.size() ? level[i + 1].block : 0) << block;
      ASSERT_TRUE(node.inner || node.pointers[0] == node.next) << block;
      // Only a root that is a leaf may be empty.
      ASSERT_TRUE(!node.keys.empty() || (parent == 0 && !node.inner)) << block;
      ASSERT_TRUE(i == 0 || node.keys[0] == separator) << block;
      // 81 keys need 82 starts, which fill bytes 1 to 82, just ahead of the pointers at 84.
      ASSERT_LE(node.keys.size(), 81U) << block;
      // The end of the key text. 45 keys of five characters end at 226; one more would reach 231.
      ASSERT_LE(index.byte(block, index.byte(block, 249) + 1), 229) << block;
      // Elsewhere a node's first key repeats the separator above it, so pointer 0 is followed only
      // at the left edge.
      if (node.inner && i == 0) below.push_back({node.pointers[0], block, ""});
      for (std::size_t k = 0; k < node.keys.size(); ++k) {
        // key_before lasts for the whole level, so this also finds disorder or a repeated key
        // between neighbouring nodes.
        ASSERT_LT(key_before, node.keys[k]) << block;
        key_before = node.keys[k];
        if (node.inner) below.push_back({node.pointers[k + 1], block, key_before});
        if (!node.inner) shape.keys.push_back(key_before);
      }
    }
    level = std::move(below);
  }
  for (int block = index.word(1, 20); block != 0; block = index.word(block, 0)) {
    // Fails for a chain that loops and for a free block that is still in the tree.
    ASSERT_TRUE(blocks.insert(block).second) << block;
    ASSERT_EQ(index.bytes.substr(RawIndex::at(block, 2), 510), std::string(510, '\0')) << block;
  }
  ASSERT_LT(*blocks.rbegin(), index.word(1, 18));
  // Blocks 2 up to the next new one should all have been met. If that is 6, there are 6 - 2 = 4 of
  // them, and those not met are lost.
  shape.lost_blocks = index.word(1, 18) - 2 - static_cast<int>(blocks.size());
}

// The keyed file NOTES, open in slot 0. File-error boxes are counted and dismissed.
class KeyedTest : public MachineTest {
 protected:
  KeyedTest() {
    // Set before the file is first opened, since opening can itself show a box that waits for a
    // key.
    terminal().unscripted_key = [this] {
      ++boxes;
      last_box = screen_text();
      return Key::Enter;
    };
    reopen();
  }

  void reopen() {
    // The old file has to give up slot 0 first; otherwise the new one would be opened while the
    // slot is still taken and be refused.
    file = {};
    file = KeyedFile::open(0, "NOTES", kNoteLayout);
  }

  KeyedResult store(std::string_view key, std::string_view text = "") {
    // Uses a record of its own, so that the member record keeps what the last read put there.
    KeyedRecord note{kNoteLayout};
    note.set_text(1, text);
    return file.store(key, note);
  }

  // Stores numbered(first) to numbered(last).
  void store_numbered(int first, int last) {
    for (int number = first; number <= last; ++number) ASSERT_TRUE(store(numbered(number)).found());
  }
  void remove_numbered(int first, int last) {
    for (int n = first; n <= last; ++n) ASSERT_EQ(file.remove(numbered(n)), Result::Ok);
  }
  // 10000 + 7 gives 10007 and so K0007. The fixed width makes key order the same as number order.
  static std::string numbered(int number) { return "K" + std::to_string(10000 + number).substr(1); }

  // What a walk finds, which a walk backwards and a search for each key are expected to confirm.
  Contents checked_contents() {
    std::vector<std::pair<std::string, std::string>> walked;
    KeyedResult step = file.first(record);
    for (; step.found(); step = file.next(record)) walked.emplace_back(file.key(), record.text(1));
    EXPECT_EQ(step, kNoRecord);
    const Contents found(walked.begin(), walked.end());
    // The map sorts and drops duplicates, so equality shows that the walk met each key once and in
    // order.
    EXPECT_EQ(walked, decltype(walked)(found.begin(), found.end()));

    auto expected = found.rbegin();
    for (step = file.last(record); step.found() && expected != found.rend(); ++expected) {
      EXPECT_EQ(file.key(), expected->first);
      step = file.previous(record);
    }
    // The loop stops when either side runs out, so both have to be at their end.
    EXPECT_TRUE(step == kNoRecord && expected == found.rend());
    for (const auto& [key, text] : found) {
      EXPECT_TRUE(file.get(key, record).found() && record.text(1) == text) << key;
    }
    return found;
  }

  RawIndex index() const { return {files.read("NOTES.IDX")}; }
  TreeShape checked_tree() const {
    TreeShape shape;
    check_tree(index(), shape);
    return shape;
  }
  void patch_word(int block, int offset, int value) {
    files.patch("NOTES.IDX", RawIndex::at(block, offset),
                std::string{static_cast<char>(value), static_cast<char>(value >> 8)});
  }

  struct Snapshot {
    std::string index;
    std::string data;

    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot() const { return {files.read("NOTES.IDX"), files.read("NOTES.DAT")}; }
  void restore(const Snapshot& saved) {
    // Closed first, so that the open file cannot write to the restored ones. Reopening at the end
    // can show a box if the saved files are damaged.
    file = {};
    for (const auto* name : {"NOTES.IDX", "NOTES.DAT"}) files.remove(name);
    files.write("NOTES.IDX", saved.index);
    files.write("NOTES.DAT", saved.data);
    reopen();
  }

  KeyedFile file;
  KeyedRecord record{kNoteLayout};
  int boxes = 0;
  std::string last_box;
};

}  // namespace orv::test
