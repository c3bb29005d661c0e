/*
 * Checks how a table is stored, moved through, replaced and refused, mostly by closing it and
 * reading it back through a fresh opening. Where an error message is due, script() first lays down
 * the text to expect and the key that dismisses it, and then comes the call that raises it. The
 * last test lets one disk write after another fail, until a whole session gets through.
 */
#include "workspace_test.h"

namespace orv::test {
namespace {

using namespace dbase;
using namespace std::string_literals;
using DbaseTable = WorkspaceTest;

TEST_F(DbaseTable, HasTheDbaseLayout) {
  // The text is cut to the six characters of NAME. A number put into a character field is set to
  // the right, and the blank GAIN of the second record later reads as 0. As an integer -12.5
  // becomes -12, cut towards zero rather than rounded down.
  ASSERT_EQ(append("Too long", -12.5), Result::Ok);
  ASSERT_EQ(db.record_append_blank(), Result::Ok);
  db.field_put_int(name, 42);
  db.record_mark_deleted();
  ASSERT_EQ(db.record_write(), Result::Ok);
  ASSERT_EQ(db.dbf_shutdown(), Result::Ok);

  EXPECT_EQ(files.read("T.DBF"), "\3\x5F\1\5\2\0\0\0\x61\0\x0E\0"s + std::string(20, 0) +       //
                                     "NAME\0\0\0\0\0\0\0C\0\0\0\0\6\0"s + std::string(14, 0) +  //
                                     "GAIN\0\0\0\0\0\0\0N\0\0\0\0\7\2"s + std::string(14, 0) +  //
                                     "\r Too lo -12.50*    42       \x1A");
  EXPECT_EQ(disk().commits, 0);

  reopen();
  EXPECT_FALSE(db.record_deleted());
  EXPECT_EQ(db.field_get_double(gain), -12.5);
  EXPECT_EQ(db.field_get_int(gain), -12);
  ASSERT_EQ(db.record_go(2), Result::Ok);
  EXPECT_TRUE(db.record_deleted());
  EXPECT_EQ(db.field_get_int(name), 42);
  EXPECT_EQ(db.field_get_double(gain), 0);
}

TEST_F(DbaseTable, MovesStopAtBothEndsAndComeBack) {
  // An empty table is at its beginning and its end at once.
  EXPECT_EQ(db.record_top(), Result::EndOfTable);
  EXPECT_EQ(db.record_bottom(), Result::EndOfTable);
  EXPECT_EQ(db.record_skip(), Result::EndOfTable);
  EXPECT_TRUE(db.record_at_end() && db.record_at_beginning());
  append_all({"A", "B", "C"});

  // The names ascend with the record numbers, so the same moves have to give the same results with
  // and without the index.
  for (const bool indexed : {false, true}) {
    if (indexed) db.index_create("I", "NAME");
    ASSERT_EQ(db.record_go(2), Result::Ok);
    EXPECT_EQ(db.record_skip(5), Result::EndOfTable);
    EXPECT_TRUE(db.record_at_end() && !db.record_at_beginning());
    EXPECT_EQ(db.record_number(), 4);
    EXPECT_EQ(db.field_get_string(name), "      ");
    EXPECT_EQ(db.record_skip(-1), Result::Ok);
    EXPECT_EQ(db.record_number(), 3);

    // Going back too far leaves record 1 readable but sets the beginning mark, and the next step
    // forward lands on record 1 rather than 2. The end works alike: one step back from position 4
    // is record 3.
    EXPECT_EQ(db.record_skip(-3), Result::EndOfTable);
    EXPECT_TRUE(db.record_at_beginning() && !db.record_at_end());
    EXPECT_EQ(db.field_get_string(name), "A     ");
    EXPECT_EQ(db.record_skip(), Result::Ok);
    EXPECT_EQ(db.record_number(), 1);
  }
  script(sees("NO SUCH RECORD - T.DBF"), Key::Enter);
  EXPECT_EQ(db.record_go(4), Result::Failed);
}

TEST_F(DbaseTable, AFieldReferenceCarriesItsTable) {
  const int other = db.table_create("U.DBF", kFields);
  const DbfFieldRef other_name = db.field_ref("NAME");
  // Table U is selected here, yet the second put goes to T, because each reference leads to its
  // own table. After U is closed its reference reads as an empty string instead of failing.
  db.field_put_string(other_name, "U");
  db.field_put_string(name, "T");
  db.table_select(table);
  ASSERT_EQ(db.record_append(), Result::Ok);
  EXPECT_EQ(db.field_get_string(other_name), "U     ");
  EXPECT_EQ(db.field_get_string(db.field_ref("NONE")), "");

  db.table_select(other);
  ASSERT_EQ(db.table_close(), Result::Ok);
  EXPECT_EQ(db.field_get_string(other_name), "");
  script(sees("NOT OPEN"), Key::Enter);
  EXPECT_EQ(db.record_top(), Result::Failed);
  reopen();
  EXPECT_EQ(db.field_get_string(name), "T     ");
}

TEST_F(DbaseTable, ANumberThatDoesNotFitIsNeverStored) {
  ASSERT_EQ(append("A", 123456.25), Result::Ok);
  // Seven places hold 123456 once the decimals of 123456.25 are dropped, but 12345678 and -1000000
  // both need eight. The failed write leaves the old value in the file, and the failed append adds
  // no record.
  script(sees("NUMBER TOO WIDE"), Key::Enter, sees("NUMBER TOO WIDE"), Key::Enter);
  db.field_put_int(gain, 12'345'678);
  EXPECT_EQ(db.record_write(), Result::Failed);
  EXPECT_EQ(append("B", -1e6), Result::Failed);
  reopen();
  EXPECT_EQ(db.record_count(), 1);
  EXPECT_EQ(db.field_get_double(gain), 123456);
}

TEST_F(DbaseTable, CreatingReplacesAFileUnlessAskedNotTo) {
  append_all({"A"});
  ASSERT_EQ(db.table_close(), Result::Ok);
  // The refusals have to come before the existing file is touched: T.DBF still has its one record
  // after all three.
  const DbfFieldDescriptor too_wide[] = {{"TEXT", FieldType::Character, 256}};
  EXPECT_LT(db.table_create("T.DBF", too_wide), 0);
  EXPECT_LT(db.table_create("T.DBF", kFields, Safety::KeepExisting), 0);
  EXPECT_LT(db.table_create("NOWHERE\\T.DBF", kFields), 0);
  reopen();
  EXPECT_EQ(db.record_count(), 1);
  ASSERT_EQ(db.table_close(), Result::Ok);
  ASSERT_EQ(db.table_create("T.DBF", kFields), table);
  reopen();
  EXPECT_EQ(db.record_count(), 0);
}

TEST_F(DbaseTable, TheDestructorCompletesTheFiles) {
  {
    // No shutdown is called. Leaving the block destroys the workspace, which has to write out both
    // files.
    Workspace other;
    other.table_create("U.DBF", kFields);
    other.index_create("U", "NAME");
    ASSERT_EQ(other.record_append_blank(), Result::Ok);
  }
  ASSERT_GE(db.table_open("U.DBF"), 0);
  ASSERT_GE(db.index_open("U.NDX"), 0);
  EXPECT_EQ(walk(), Numbers{1});
}

TEST_F(DbaseTable, ADamagedTableDoesNotOpen) {
  append_all({"A", "B"});
  ASSERT_EQ(db.table_close(), Result::Ok);
  const std::string whole = files.read("T.DBF");
  const std::pair<std::size_t, std::string> damages[] = {{0, "\4"},  {4, "\3"},   {7, "\xFF"},
                                                         {8, "\0"s}, {9, "\x7F"}, {10, "\0"s},
                                                         {32, "\r"}, {48, "\7"},  {81, "\7"}};
  for (const auto& [offset, bytes] : damages) {
    files.write("T.DBF", whole);
    files.patch("T.DBF", offset, bytes);
    EXPECT_LT(db.table_open("T.DBF"), 0) << offset;
  }
  // The whole file has 97 bytes of header, two records of 14 and an end mark, 126 in all, so a
  // length of 124 takes the last byte of the second record.
  for (const std::size_t size : {0, 20, 70, 124}) {
    files.write("T.DBF", whole.substr(0, size));
    EXPECT_LT(db.table_open("T.DBF"), 0) << size;
  }
  EXPECT_LT(db.table_open("MISSING.DBF"), 0);
}

TEST_F(DbaseTable, AFileCutOffWhileOpenGivesAReadError) {
  for (int i = 0; i < 10'000; ++i) ASSERT_EQ(append("A"), Result::Ok);
  reopen();
  // 10'000 records of 14 bytes shrink to 1000 bytes in all. Record 1 still lies within them, but
  // after the first read error record_top fails as well, and no second message is scripted.
  std::filesystem::resize_file(files.path() / "T.DBF", 1000);
  script(sees("TABLE READ ERROR - T.DBF"), Key::Enter);
  EXPECT_EQ(db.record_bottom(), Result::Failed);
  EXPECT_TRUE(db.record_at_end());
  EXPECT_EQ(db.record_top(), Result::Failed);
}

// A full disk leaves the files as they would be if the program were killed at that write.
TEST_F(DbaseTable, AFailedWriteIsShownOnceAndLeavesNothingThatPassesForWhole) {
  constexpr int kRecords = 9000;
  // Each turn starts from a table with one record and its index, and lets a later write fail than
  // the turn before. The loop ends with the first session that needs fewer writes than that.
  for (int write = 1;; ++write) {
    SCOPED_TRACE(write);
    ASSERT_EQ(db.table_close_all(), Result::Ok);
    db.table_create("T.DBF", kFields);
    db.index_create("I", "NAME");
    append_all({"Z"});
    reopen();
    db.index_open("I");

    fill_disk_at_write(write);
    script(sees("OUT OF DISK SPACE - T.DBF"), Key::Enter);
    for (int i = 1; i < kRecords; ++i) std::ignore = append("A");
    const Result result = db.dbf_shutdown();
    mend_disk();
    // A failure and its message have to go together: the script is used up exactly when the
    // shutdown reports an error.
    ASSERT_EQ(failed(result), terminal().script_is_done());
    terminal().clear_script();

    reopen();
    if (!failed(result)) {
      EXPECT_GT(write, 8);
      EXPECT_EQ(db.record_count(), kRecords);
      break;
    }
    // If the very first write fails, the old table with its one record is intact. After a later
    // failure the table counts no records.
    EXPECT_EQ(db.record_count(), write == 1 ? 1 : 0);
    // An index that still opens beside the emptied table has to be found out at the first move.
    // After write 1 table and index still fit each other, so there is nothing to check.
    if (db.index_open("I") < 0 || write == 1) continue;
    script(sees("INDEX DOES NOT FIT ITS TABLE"), Key::Enter);
    EXPECT_EQ(db.record_top(), Result::Failed);
    std::ignore = db.table_close();
  }
}

}  // namespace
}  // namespace orv::test
