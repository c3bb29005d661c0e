/*
 * Puts keyed files through failing writes, damaged bytes and failing closes, and checks what
 * survives. FailingWrites replays a long series of stores and deletes, and for_every_write hands
 * each change to a test once per write, from the same starting files. The damage tests patch the
 * index or data directly and expect a refusal that leaves the files alone, or at least an end to
 * every operation. Error boxes are dismissed and counted by the fixture, so the counts are part of
 * what is checked.
 */
#include <algorithm>
#include <random>

#include "store/keyed_fixture.h"

namespace orv::test {
namespace {

using testing::HasSubstr;

// Runs each change once for every one of its writes, with the disk failing at that write.
class FailingWrites : public KeyedTest {
 protected:
  // A change with stores false deletes the key.
  struct Change {
    std::string key;
    bool stores;
  };

  // Mostly long keys, so that a few dozen make a tree of several levels; the short ones make
  // separators grow.
  static std::vector<Change> fill_and_empty(int count) {
    // With this seed leaves are emptied, and separators outgrow their nodes.
    std::mt19937 random{6};
    std::vector<Change> changes;
    for (int i = 0; i < count; ++i) {
      // Keys have 5 or 59 characters, and 59 is the longest that a store accepts. Only three of
      // the long ones fit in a node.
      changes.push_back({numbered(i) + std::string(random() % 3 == 0 ? 0 : 54, 'x'), true});
    }
    // Copied before the shuffle, so the deletes are still in key order and the first 70 / 3 = 23
    // of them can stay so.
    std::vector<Change> deletes = changes;
    std::ranges::shuffle(changes, random);
    // The lowest third goes in key order, which empties the nodes at the tree's left edge.
    std::shuffle(deletes.begin() + count / 3, deletes.end(), random);
    for (const Change& change : deletes) changes.push_back({change.key, false});
    return changes;
  }

  Result apply(const Change& change) {
    if (!change.stores) return file.remove(change.key);
    const KeyedResult stored = store(change.key, change.key.substr(0, 5));
    // A store either has a record or has failed; an answer that is neither, or both, is an error
    // here.
    EXPECT_NE(stored.found(), failed(stored));
    return stored.status;
  }

  void for_every_write(const std::function<void(const Change&, int write)>& attempt) {
    int deepest = 0;
    for (const Change& change : fill_and_empty(70)) {
      // The change is made once on a sound disk, to count its writes and to keep the files as they
      // are afterwards. Each attempt then starts again from before.
      before = snapshot();
      const auto writes_before = disk().writes;
      ASSERT_EQ(apply(change), Result::Ok);
      const auto writes = disk().writes - writes_before;
      const Snapshot after = snapshot();
      deepest = std::max(deepest, checked_tree().depth);
      // During the attempts others holds the records that the change must not touch, so the
      // changed key is left out until the end.
      others.erase(change.key);
      for (int write = 1; write <= writes && !HasFailure(); ++write) {
        SCOPED_TRACE(change.key.substr(0, 5) + " at write " + std::to_string(write));
        restore(before);
        boxes = 0;
        attempt(change, write);
        // The attempt may retry, but must end with a count of one box for the failure.
        EXPECT_EQ(boxes, 1);
      }
      // Whatever the last attempt left is replaced by the sound result, from which the next change
      // goes on.
      restore(after);
      if (change.stores) others[change.key] = change.key.substr(0, 5);
    }
    // Guards the test itself: with a shallower tree the splits and merges on inner levels would go
    // untested. The shuffled order can differ between standard libraries.
    EXPECT_GE(deepest, 4);
  }

  // A record that could not be deleted may still be there, but only as it was.
  void expect_others_intact(const Change& change) {
    Contents found = checked_contents();
    // Only a delete gets this allowance. After a failed store the new key has to be absent, or the
    // comparison below fails.
    if (!change.stores && found.contains(change.key)) {
      EXPECT_EQ(found.extract(change.key).mapped(), change.key.substr(0, 5));
    }
    EXPECT_EQ(found, others);
  }

  Snapshot before;
  Contents others;
};

TEST_F(FailingWrites, AfterOneFailedWriteTheFilesAreAsTheyWere) {
  for_every_write([&](const Change& change, int write) {
    // Only this one write fails. Those after it succeed, so the change can be undone on disk and
    // the files must match byte for byte.
    fail_one_write(write, platform::Error::Io);
    EXPECT_EQ(apply(change), Result::IoError);
    EXPECT_TRUE(snapshot() == before);
    expect_others_intact(change);
    EXPECT_EQ(apply(change), Result::Ok);
    EXPECT_EQ(checked_tree().lost_blocks, 0);
  });
}

TEST_F(FailingWrites, ADiskThatStaysFullLosesNoOtherRecord) {
  for_every_write([&](const Change& change, int write) {
    // Here the later writes fail too, so nothing can be put back and the files may differ from
    // before; only the other records are promised.
    fill_disk_at_write(write);
    EXPECT_EQ(apply(change), Result::DiskFull);
    EXPECT_THAT(last_box, HasSubstr("FILE ACCESS ERROR - OUT OF DISK SPACE"));
    expect_others_intact(change);
    mend_disk();
    // Half of the attempts go on with the open file and half reopen it, so that recovery is tried
    // from memory and from the files alone.
    if (write % 2 == 0) reopen();
    expect_others_intact(change);

    // The next change puts the tree in order, even if it is cut off itself at first.
    for (int cut = 1; fill_disk_at_write(cut), failed(file.remove("absent")); ++cut) {
      // Takes back the box of this failure, as for_every_write expects one in all.
      --boxes;
      expect_others_intact(change);
      ASSERT_LT(cut, 100);
    }
    mend_disk();
    checked_tree();
    EXPECT_EQ(apply(change), Result::Ok);
    // stores counts as 0 or 1: the key is there after a store and gone after a delete.
    EXPECT_EQ(checked_tree().keys.size(), others.size() + change.stores);
  });
}

TEST_F(FailingWrites, RecordsCanBeReadOnAFullDiskButNoFileCreated) {
  ASSERT_TRUE(store("IBM").found());
  fill_disk_at_write(1);
  // Opening an existing pair has to work although nothing can be written.
  reopen();
  EXPECT_EQ(checked_contents().size(), 1U);
  EXPECT_EQ(KeyedFile::open(1, "OTHER", kNoteLayout).open_result(), Result::DiskFull);
  mend_disk();
  EXPECT_EQ(KeyedFile::open(1, "OTHER", kNoteLayout).open_result(), Result::Ok);
}

using DamagedKeyedFiles = KeyedTest;

TEST_F(DamagedKeyedFiles, AFileWithoutNumbersLeftRefusesTheStore) {
  // 45 keys of five characters fill a leaf, so the next store needs both a new block (header word
  // 18) and a new record (word 22). With 32767 in either, no number is left to give.
  store_numbered(1, 45);
  const Snapshot full_leaf = snapshot();
  for (const int next_number : {18, 22}) {
    restore(full_leaf);
    patch_word(1, next_number, 32767);
    const Snapshot before = snapshot();
    EXPECT_EQ(store("newest").status, Result::Failed);
    EXPECT_TRUE(snapshot() == before);
  }
  EXPECT_EQ(boxes, 2);
  // Deleting makes room in the leaf and frees record 7, so this store succeeds without a new
  // number.
  remove_numbered(7, 7);
  EXPECT_EQ(store("newest").record, 7);
}

TEST_F(DamagedKeyedFiles, AWalkFailsAndNoChangeIsMade) {
  store_numbered(1, 71);  // Leaves 2, 3 and 5 under root 4, whose keys are K0026 and K0051.
  const Snapshot sound = snapshot();
  const auto byte = [&](int block, int offset, char value) {
    // Captured by value, because the damage is done in the loop below, after the arguments are
    // gone.
    return [=, this] { files.patch("NOTES.IDX", RawIndex::at(block, offset), {&value, 1}); };
  };
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"root beyond the file", byte(1, 28, 99)},
      {"negative root", byte(1, 29, '\xff')},
      {"a leaf as the root", byte(1, 28, 3)},
      {"unknown kind", byte(3, 0, 2)},
      {"too many keys", byte(3, 249, 82)},
      {"a leaf without keys", byte(3, 249, 0)},
      {"start beyond the text", byte(3, 26, '\xff')},
      {"keys out of order", byte(3, 261, 'A')},
      {"a node as its own child", byte(4, 84, 4)},
      {"a leaf reached twice", byte(4, 88, 3)},
      {"a lost leaf", byte(4, 249, 1)},
      {"a separator too low", byte(4, 260, '!')},
      {"a chain that loops", byte(5, 254, 2)},
      {"record 0", byte(3, 86, 0)},
      {"record beyond the file", byte(3, 87, 1)},
      {"index cut off", [&] { files.write("NOTES.IDX", sound.index.substr(0, 4 * 512 + 300)); }},
      {"data cut off", [&] { files.write("NOTES.DAT", sound.data.substr(0, 70 * 64 + 9)); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    restore(sound);
    damage();
    // Reopening makes sure that nothing read from the sound files is still in use.
    reopen();
    boxes = 0;
    KeyedResult step = file.first(record);
    // There are 71 records, so 100 steps are enough for a sound walk and end one that goes in
    // circles.
    for (int n = 0; n < 100 && step.found(); ++n) step = file.next(record);
    EXPECT_EQ(step.failure(), Result::Failed);
    EXPECT_THAT(last_box, HasSubstr("FILE ACCESS ERROR - NOTES"));

    const Snapshot damaged = snapshot();
    EXPECT_EQ(store("newest").status, Result::Failed);
    EXPECT_EQ(file.remove("K0001"), Result::Failed);
    EXPECT_TRUE(snapshot() == damaged);
    // One each for the walk, the store and the delete.
    EXPECT_EQ(boxes, 3);
  }
}

TEST_F(DamagedKeyedFiles, NothingInUseIsGivenOutAgain) {
  for (int n = 1; n <= 45; ++n) ASSERT_TRUE(store(numbered(n), "kept").found());
  Contents expected = checked_contents();
  const Snapshot sound = snapshot();
  for (const int next_number : {18, 22}) {
    // Block 2 and record 2 are both in use. The full leaf makes the store ask for a new one of
    // each, and it must refuse to overwrite them.
    patch_word(1, next_number, 2);
    reopen();
    EXPECT_EQ(store("newest").status, Result::Failed);
    restore(sound);
  }
  // Free chains that lead to something in use are passed over: the store takes new record 46 and
  // splits the leaf, which makes the depth 2.
  for (const int free_chain : {20, 24}) patch_word(1, free_chain, 2);
  EXPECT_EQ(store("newest", "added").record, 46);
  expected["newest"] = "added";
  EXPECT_EQ(checked_contents(), expected);
  EXPECT_EQ(checked_tree().depth, 2);
}

TEST_F(DamagedKeyedFiles, RandomDamageEndsEveryOperation) {
  for (int n = 0; n < 60; ++n) ASSERT_TRUE(store(numbered(n) + std::string(40, 'x')).found());
  const Snapshot sound = snapshot();
  std::mt19937 random{3};
  // Header words, and the starts, pointers, count and links of nodes.
  constexpr int kTargets[] = {0, 1, 2, 18, 20, 22, 24, 28, 84, 86, 88, 249, 250, 252, 254, 260};
  for (int round = 0; round < 500; ++round) {
    Snapshot damaged = sound;
    for (int hit = 0; hit < 3; ++hit) {
      const int block = 1 + static_cast<int>(random() % (sound.index.size() / 512));
      // Small values are often numbers of real blocks or records, which does more harm than wild
      // ones that a range check stops.
      damaged.index[RawIndex::at(block, kTargets[random() % std::size(kTargets)])] =
          static_cast<char>(random() % 2 == 0 ? random() % 4 : random() % 40);
    }
    restore(damaged);
    int walked = 0;
    for (KeyedResult step = file.last(record); step.found(); step = file.previous(record)) {
      // More steps than there are records would mean a loop. Whether the walk succeeds is left
      // open.
      ASSERT_LE(++walked, 60);
    }
    for (int n = 0; n < 12; ++n) std::ignore = file.remove(numbered(n) + std::string(40, 'x'));
    const KeyedResult stored = store("K0030");
    // The store may fail, but if it reports a record, a search has to find the same one.
    if (stored.found()) {
      EXPECT_EQ(file.get("K0030", record), stored);
    }
  }
}

using FailingClose = KeyedTest;

TEST_F(FailingClose, OfEitherFileIsShownOnceAndFreesTheSlot) {
  ASSERT_TRUE(store("KEY", "kept").found());
  // The first or the second of the two closes fails. boxes is not reset, so one box per round
  // makes the total equal to close, and reopening shows that the slot is free again.
  for (const int close : {1, 2}) {
    fail_one_close(close);
    EXPECT_EQ(file.close(), Result::Failed);
    EXPECT_EQ(boxes, close);
    EXPECT_THAT(last_box, HasSubstr("A file close error"));
    reopen();
    EXPECT_EQ(checked_contents(), (Contents{{"KEY", "kept"}}));
  }
}

}  // namespace
}  // namespace orv::test
