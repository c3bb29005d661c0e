/*
 * Checks the blocks of a keyed file's index, first byte by byte for a leaf and a split root, then
 * through merges, the reuse of freed blocks and the limit on depth. The fixture's index() decodes
 * single blocks, while checked_tree() gives the shape of the whole tree. RandomChanges makes the
 * same changes in the file and in a map and compares the two, before and after reopening the file.
 */
#include <random>

#include "store/keyed_fixture.h"

namespace orv::test {
namespace {

using KeyedTrees = KeyedTest;
using testing::ElementsAre;

TEST_F(KeyedTrees, ALeafByteForByte) {
  for (const char* key : {"KO", "IBM", "A"}) ASSERT_TRUE(store(key).found());

  // Block 2 starts at byte 512. From byte 1 come the offset where the text starts, 1, and then the
  // end of each key: 1 + 1 = 2 for A, 2 + 3 = 5 for IBM, 5 + 2 = 7 for KO. The record numbers from
  // 86 follow the order of the keys, 3, 2, 1, since KO was stored first. Byte 249 counts the keys,
  // and their text runs on from 256 without separators.
  std::string leaf(512, '\0');
  leaf.replace(1, 4, "\1\2\5\7");
  leaf[86] = 3;
  leaf[88] = 2;
  leaf[90] = 1;
  leaf[249] = 3;
  leaf.replace(256, 6, "AIBMKO");
  EXPECT_EQ(index().bytes.substr(512), leaf);

  for (const char* key : {"IBM", "A", "KO"}) ASSERT_EQ(file.remove(key), Result::Ok);
  EXPECT_EQ(index().bytes.substr(512), std::string(512, '\0'));
  EXPECT_EQ(index().root(), 2);
  EXPECT_EQ(file.first(record), kNoRecord);
}

TEST_F(KeyedTrees, TheFortySixthKeyOfFiveCharactersSplitsTheRoot) {
  store_numbered(1, 45);
  EXPECT_EQ(index().bytes.size(), 2U * 512);
  store_numbered(46, 46);

  // The 25th key ends at 126 and the 26th would end at 131, beyond 128, so K0026 begins the new
  // leaf 3. It is copied up, not moved, as 25 + 21 = 46 shows. Byte 0 is 1 here and 0 in a leaf.
  std::string root(512, '\0');
  root.replace(0, 3, "\1\1\6");
  root[84] = 2;
  root[86] = 3;
  root[249] = 1;
  root.replace(256, 5, "K0026");
  EXPECT_EQ(index().root(), 4);
  EXPECT_EQ(index().bytes.substr(3 * 512), root);
  EXPECT_EQ(index().node(2).keys.size(), 25U);
  EXPECT_EQ(index().node(3).keys.size(), 21U);
  EXPECT_EQ(checked_tree().depth, 2);
}

TEST_F(KeyedTrees, ANodeIsFullAtEightyOneKeys) {
  // With two characters a key the 64th is the first to reach beyond half of the text; with one
  // character none does, and the node is split in the middle.
  for (const auto& [prefix, kept] : {std::pair{"k", 63U}, {"", 40U}}) {
    restore({});
    for (char c = '!'; c < '!' + 81; ++c) ASSERT_TRUE(store(prefix + std::string{c}).found());
    EXPECT_EQ(checked_tree().depth, 1);
    ASSERT_TRUE(store(prefix + std::string{"\xe9"}).found());
    EXPECT_EQ(index().node(2).keys.size(), kept);
    EXPECT_EQ(checked_tree().keys.back(), prefix + std::string{"\xe9"});
  }
}

TEST_F(KeyedTrees, DeletionRenewsSeparatorsMergesLeavesAndCollapsesTheRoot) {
  store_numbered(1, 72);  // Leaves 2, 3 and 5, of 25, 25 and 22 keys, under root 4.
  remove_numbered(26, 26);
  EXPECT_THAT(index().node(4).keys, ElementsAre("K0027", "K0051"));
  remove_numbered(27, 27);  // The end offsets 116 and 111 now add up to less than 230.
  EXPECT_THAT(index().node(4).keys, ElementsAre("K0028"));
  EXPECT_EQ(index().word(1, 20), 5);

  remove_numbered(48, 72);  // 20 keys fit beside the 25 of the previous leaf.
  EXPECT_EQ(index().root(), 2);
  EXPECT_THAT((std::array{index().word(1, 20), index().word(4, 0), index().word(3, 0)}),
              ElementsAre(4, 3, 5));

  // Leaf 2 has 45 keys by now, so this 46th splits it. Freed blocks are reused last in, first out:
  // the new leaf takes 4 and the new root 3, which leaves 5 free.
  store_numbered(48, 48);
  EXPECT_EQ(index().root(), 3);
  EXPECT_THAT(index().node(3).pointers, ElementsAre(2, 4));
  EXPECT_EQ(checked_tree().lost_blocks, 0);
}

TEST_F(KeyedTrees, AnEleventhLevelIsRefused) {
  file.hold_flushes();
  // The loop ends at the first refused store, which isn't counted, so the checks below show that
  // the refused key left neither an entry nor a stray block behind.
  int stored = 0;
  while (stored < 5000 && store(std::string(54, 'x') + numbered(stored)).found()) ++stored;
  EXPECT_EQ(boxes, 1);
  const TreeShape shape = checked_tree();
  EXPECT_EQ(shape.depth, 10);
  EXPECT_EQ(std::ssize(shape.keys), stored);
  EXPECT_EQ(shape.lost_blocks, 0);
}

struct KeyLengths {
  std::size_t shortest;
  std::size_t longest;
};

class RandomChanges : public KeyedTest, public testing::WithParamInterface<KeyLengths> {
 protected:
  std::string random_key() {
    const auto [shortest, longest] = GetParam();
    std::string key(shortest + random() % (longest - shortest + 1), ' ');
    for (char& c : key) c = static_cast<char>(1 + random() % 255);
    return key;
  }

  void store_one() {
    const std::string key = random_key();
    model[key] = std::to_string(random() % 100000);
    ASSERT_TRUE(store(key, model[key]).found());
  }

  // Often from the left edge, which has rules of its own.
  void remove_one() {
    auto doomed = random() % 4 == 0 ? model.begin() : model.lower_bound(random_key());
    // Stepping back from the end needs an element, so the model must not be empty; drift_to stores
    // in that case.
    if (doomed == model.end()) --doomed;
    ASSERT_EQ(file.remove(doomed->first), Result::Ok);
    ASSERT_EQ(file.get(doomed->first, record), kNoRecord);
    model.erase(doomed);
  }

  // Mostly stores, or mostly deletes, until the file has so many keys.
  void drift_to(std::size_t size) {
    // A failed ASSERT leaves only the helper it stands in, so without HasFailure() the loop would
    // carry on with a file and a model that differ.
    for (int step = 1; model.size() != size && !HasFailure(); ++step) {
      const bool towards_size = random() % 4 != 0;
      // Three steps in four go towards the size: at 2500 keys with a target of 40, such a step
      // deletes and the fourth stores.
      model.empty() || towards_size == (model.size() < size) ? store_one() : remove_one();
      if (step % 50 == 0) {
        EXPECT_EQ(checked_tree().lost_blocks, 0);
      }
    }
    EXPECT_EQ(checked_contents(), model);
    reopen();
    EXPECT_EQ(checked_contents(), model);
    EXPECT_EQ(checked_tree().keys.size(), size);
  }

  std::mt19937 random{1995};
  Contents model;
};

TEST_P(RandomChanges, AgreeWithAMapAndKeepEveryInvariant) {
  for (const std::size_t size : {2500U, 40U, 1000U, 0U}) drift_to(size);
  EXPECT_EQ(checked_tree().depth, 1);
  EXPECT_EQ(boxes, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, RandomChanges,
                         testing::Values(KeyLengths{1, 59}, KeyLengths{1, 2}, KeyLengths{45, 59}),
                         [](const auto& lengths) {
                           return "Of" + std::to_string(lengths.param.shortest) + "To" +
                                  std::to_string(lengths.param.longest);
                         });

}  // namespace
}  // namespace orv::test
