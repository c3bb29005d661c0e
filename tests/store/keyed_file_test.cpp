/*
 * Covers the keyed file store in normal use: creation, records, free chain, further indexes,
 * walks, commits and slots. Calls go either through the KeyedFile that the fixture holds in slot 0
 * or through keyed_file, which takes an operation code and a slot number; both work on the same
 * open file. Many checks read the raw bytes of NOTES.IDX and NOTES.DAT, so they pin down the file
 * format as well as the answers.
 */
#include "store/keyed_fixture.h"

namespace orv::test {
namespace {

using enum KeyedFileOp;
using namespace std::string_literals;
using testing::HasSubstr;

class KeyedFiles : public KeyedTest {
 protected:
  // The key is a member because keyed_file may change it: a walk writes the key it reached, which
  // the tests then read.
  KeyedResult call(KeyedFileOp op, std::string text, int number = 0, int slot = 0) {
    key = std::move(text);
    return keyed_file(slot, number, op, key, record);
  }
  std::string stored_record(int number) const {
    return files.read("NOTES.DAT").substr(static_cast<std::size_t>(number - 1) * 64, 64);
  }

  std::string key;
};

TEST_F(KeyedFiles, OpeningCreatesAMissingOrBlankPairAndStampsTheHeader) {
  std::string header(512, '\0');
  header.replace(0, 8, "01/05/95");
  header.replace(10, 8, "12:00:00");
  // The next new block is 2, as the header is block 1; the next new record, at 22, is 1.
  header[18] = 2;
  header[22] = 1;
  header.replace(108, 14, "\xf6\xb7\xdb\x9a\xc6\xfb"s + "01/05/95");
  const Snapshot fresh{header, std::string(512, '\0')};
  EXPECT_EQ(snapshot(), fresh);
  EXPECT_EQ(file.first(record, 10), kNoRecord);
  EXPECT_EQ(file.last(record), kNoRecord);

  // An unreadable index is replaced here only because the data file holds no records yet.
  restore({std::string(512, 'x'), fresh.data});
  EXPECT_EQ(snapshot(), fresh);

  set_clock({2025, 12, 31}, {16, 5, 9});
  reopen();
  // Opening renews the date and time at the start but not the date further down. The escape \000
  // ends after three digits, so the 16 is text.
  EXPECT_EQ(index().bytes, "12/31/25\0\00016:05:09"s + header.substr(18));

  EXPECT_EQ(file.get("IBM", record, 10), kNoRecord);
  // Roots stand from offset 28, two bytes per index, so index 10 has its own at 28 + 2 * 10 = 48.
  // The search has given it block 2.
  EXPECT_EQ(index().word(1, 48), 2);
}

TEST_F(KeyedFiles, HalfOfAPairWithRecordsIsRefusedAndLeftAlone) {
  ASSERT_TRUE(store("IBM", "kept").found());
  const Snapshot whole = snapshot();
  std::string no_magic = whole.index;
  no_magic[113] = 'x';
  // One wrong byte in the stamp, a header cut short and an empty index. As the data file has a
  // record, none may be rebuilt.
  for (const std::string& damaged : {no_magic, whole.index.substr(0, 200), ""s}) {
    restore({damaged, whole.data});
    EXPECT_EQ(file.open_result(), Result::Failed);
    EXPECT_THAT(last_box, HasSubstr("FILE OPEN ERROR - NOTES.IDX"));
    EXPECT_EQ(snapshot(), (Snapshot{damaged, whole.data}));
    EXPECT_TRUE(failed(file.first(record)));
  }
  for (const std::string name : {"NOTES.IDX", "NOTES.DAT"}) {
    restore(whole);
    EXPECT_EQ(keyed_files_exist("C:\\", "NOTES"), "C:\\NOTES");
    files.remove(name);
    EXPECT_EQ(keyed_files_exist("C:\\", "NOTES"), std::nullopt);
    reopen();
    EXPECT_FALSE(file.is_open() || files.has(name));
    EXPECT_THAT(last_box, HasSubstr("FILE OPEN ERROR - " + name));
    files.write(name, "");
  }
  // Three for the damaged indexes and two for the missing files; the failed first() above adds
  // none.
  EXPECT_EQ(boxes, 5);
}

TEST_F(KeyedFiles, OnlyTheFieldsPassedAreWritten) {
  record.set_text(1, "too long to fit");
  record.set_text(2, "a\0b"s);
  EXPECT_EQ(call(Store, "IBM").record, 1);
  // Field 1 is cut to its 8 bytes, while field 2 keeps its zero byte.
  EXPECT_EQ(stored_record(1), "too longa\0b"s + std::string(53, '\0'));

  // Entry 0 is unused; field 1 of this record goes to column 2. Since only one field is passed,
  // column 1 keeps its text and the rest of column 2 is cleared.
  static constexpr auto kSwapped = std::to_array<std::uint16_t>({0, 2, 1});
  KeyedRecord second_column{{kNoteOffsets, 1, 64, kSwapped}};
  second_column.set_letter(1, 'Z');
  EXPECT_EQ(file.store("IBM", second_column).record, 1);
  EXPECT_EQ(stored_record(1), "too longZ" + std::string(55, '\0'));

  // The key ends at its first zero byte.
  EXPECT_EQ(call(Read, "IBM\0junk"s).record, 1);
  EXPECT_EQ(record.text(1), "too long");
  EXPECT_EQ(record.text(2), "Z");
}

TEST_F(KeyedFiles, FreedRecordsAreChainedAndUsedAgain) {
  store_numbered(1, 3);
  const Snapshot before = snapshot();
  EXPECT_EQ(call(Delete, "absent"), KeyedResult{});
  EXPECT_EQ(snapshot(), before);

  remove_numbered(2, 3);
  EXPECT_EQ(index().word(1, 24), 3);
  // A freed record is cleared and starts with the number of the one freed before it. The header
  // leads to 3, and 3 to 2, so they come back in that order.
  EXPECT_EQ(stored_record(3), '\2' + std::string(63, '\0'));
  EXPECT_EQ(store("A").record, 3);
  record.set_text(1, "no key");
  // With 0 or a negative number, update picks a record itself: first the freed 2, then the new 4.
  // These have no key, so a walk does not meet them.
  EXPECT_EQ(file.update(0, record).record, 2);
  EXPECT_EQ(file.update(-1, record).record, 4);
  EXPECT_EQ(file.update(1, record).record, 1);
  EXPECT_EQ(checked_contents(), (Contents{{"A", ""}, {"K0001", "no key"}}));
}

TEST_F(KeyedFiles, ARecordWrittenPastTheLastIsNotGivenOutAgain) {
  constexpr int kNextNewRecord = 22;  // In the header.
  store_numbered(1, 2);
  record.set_text(1, "written");
  // Only 1 and 2 were in use. Writing 5 moves the next new record to 6, and writing 3 afterwards
  // must not move it back.
  EXPECT_EQ(file.update(5, record).record, 5);
  EXPECT_EQ(index().word(1, kNextNewRecord), 6);
  EXPECT_EQ(file.update(3, record).record, 3);
  EXPECT_EQ(index().word(1, kNextNewRecord), 6);

  EXPECT_EQ(store("B", "stored").record, 6);
  EXPECT_EQ(file.update(0, record).record, 7);
  EXPECT_EQ(stored_record(5), "written" + std::string(57, '\0'));
  EXPECT_EQ(stored_record(6), "stored" + std::string(58, '\0'));
}

TEST_F(KeyedFiles, FurtherIndexesLeadToTheSameRecords) {
  store_numbered(1, 2);
  ASSERT_TRUE(store("K0002", "ALIAS").found());
  record.set_text(1, "ALIAS");
  EXPECT_EQ(file.add_key("absent", record, 1), kNoRecord);
  EXPECT_EQ(file.add_key("K0002", record, 1).record, 2);
  // Field 1 supplies the key, so both calls add ALIAS. The second is answered with record 1, but
  // the entry goes on leading to record 2 and stays the only one.
  EXPECT_EQ(file.add_key("K0001", record, 1).record, 1);
  EXPECT_EQ(file.first(record, 1).record, 2);
  EXPECT_EQ(file.next(record), kNoRecord);

  EXPECT_EQ(file.remove_key_only("ALIAS", 1), Result::Ok);
  EXPECT_EQ(file.get("ALIAS", record, 1), kNoRecord);
  EXPECT_EQ(checked_contents(), (Contents{{"K0001", ""}, {"K0002", "ALIAS"}}));
}

TEST_F(KeyedFiles, ASearchForAnAbsentKeyStopsBesideIt) {
  for (const char* ticker : {"GE", "KO"}) ASSERT_TRUE(store(ticker, ticker).found());
  EXPECT_EQ(file.get_or_near("IBM", record), kNoRecord);
  EXPECT_EQ(file.key(), "KO");
  // Near is not found: the position moves to KO, but its record is not read.
  EXPECT_EQ(record.text(1), "");

  EXPECT_EQ(call(Get, "IBM"), kNoRecord);
  EXPECT_EQ(key, "IBM");
  // The failed search left the position between the two keys, so a step back reaches GE.
  EXPECT_EQ(call(Previous, "").record, 1);
  EXPECT_EQ(key, "GE");
}

TEST_F(KeyedFiles, AWalkGoesOnAfterAChange) {
  store_numbered(1, 200);
  int visited = 0;
  for (KeyedResult step = file.first(record); step.found(); step = file.next(record)) {
    ASSERT_EQ(file.key(), numbered(++visited));
    // Each tenth key is stored again and the others are deleted, so the walk has to go on from a
    // key that no longer exists. 200 / 10 = 20 remain.
    ASSERT_FALSE(visited % 10 == 0 ? failed(store(file.key())) : failed(file.remove(file.key())));
  }
  EXPECT_EQ(visited, 200);
  EXPECT_EQ(checked_contents().size(), 20U);

  remove_numbered(50, 50);
  // Deleting K0050 leaves the position where it was, and the nearest key below is K0040.
  EXPECT_EQ(file.previous(record).record, 40);
}

TEST_F(KeyedFiles, FlushesCommitTheFilesThatChanged) {
  const auto commits_of = [&](KeyedFileOp op, const char* text, int number = 0) {
    const auto before = disk().commits;
    EXPECT_FALSE(failed(call(op, text, number)));
    return disk().commits - before;
  };
  record.set_text(1, "ALIAS");
  EXPECT_EQ(commits_of(StoreOnly, "A"), 0);
  // A is already in the index, so only one file has changed; a new key such as B changes both.
  EXPECT_EQ(commits_of(Store, "A"), 1);
  set_clock({1995, 1, 6});
  EXPECT_EQ(commits_of(Store, "B"), 2);
  EXPECT_EQ(index().bytes.substr(0, 8), "01/06/95");
  EXPECT_EQ(commits_of(AddKey, "B", 1), 1);
  EXPECT_EQ(commits_of(DeleteKey, "ALIAS", 1), 1);
  EXPECT_EQ(commits_of(Delete, "B"), 2);
  EXPECT_EQ(commits_of(Delete, "B"), 0);

  file.hold_flushes();
  EXPECT_EQ(commits_of(Store, "B") + commits_of(Delete, "A"), 0);
  disk().commits = 0;
  EXPECT_EQ(file.close(), Result::Ok);
  // The commits held back are made up for on closing, one for each file.
  EXPECT_EQ(disk().commits, 2);
}

TEST_F(KeyedFiles, CallsThatMakeNoSenseDoNothing) {
  ASSERT_TRUE(store(std::string(59, 'k')).found());
  const Snapshot before = snapshot();
  EXPECT_EQ(call(KeyedFileOp{'X'}, "A"), kNoRecord);
  EXPECT_EQ(call(Open, "OTHER"), kNoRecord);
  EXPECT_EQ(call(Store, ""), kNoRecord);
  EXPECT_EQ(call(Store, "A", 11), kNoRecord);
  for (const int slot : {-1, 1, 3}) EXPECT_EQ(call(Store, "A", 0, slot), kNoRecord);
  // 59 characters are the limit. The member function answers kRefused where keyed_file above
  // answers kNoRecord.
  EXPECT_EQ(store(std::string(60, 'k')), kRefused);
  EXPECT_EQ(store(""), kRefused);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(boxes, 0);
}

TEST_F(KeyedFiles, ASlotHoldsOneFileUntilItsOwnerIsGone) {
  EXPECT_EQ(KeyedFile::open(0, "OTHER", kNoteLayout).open_result(), Result::Failed);
  EXPECT_FALSE(files.has("OTHER.IDX"));
  EXPECT_EQ(boxes, 1);

  // Each temporary gives slot 2 back at the end of its statement, so the second can open it and
  // find what the first stored.
  EXPECT_TRUE(KeyedFile::open(2, "OTHER", kNoteLayout).store("B", record).found());
  EXPECT_TRUE(KeyedFile::open(2, "OTHER", kNoteLayout).get("B", record).found());
  EXPECT_EQ(checked_contents(), Contents{});
}

}  // namespace
}  // namespace orv::test
