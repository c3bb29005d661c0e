/*
 * Holds the order in which an index yields a table's records against an order worked out in
 * memory. The add and change helpers keep a copy of each row beside the table; expected_order
 * sorts that copy, and expect_order compares it with walks over the index. Other tests close the
 * index, alter bytes of its file and open it again, to see the damage refused or ending a walk.
 * Two outside programs also read files that are complete.
 */
#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

#include "lib/text/value_text.h"
#include "workspace_test.h"

namespace orv::test {
namespace {

using namespace dbase;
using namespace std::string_literals;
using testing::ElementsAre;

// Keys of 100 characters: four to a block, so that few records make a deep tree.
constexpr std::string_view kWideKey = "NAME+STR(GAIN,94,2)";

class DbaseIndex : public WorkspaceTest {
 protected:
  struct Row {
    std::string name;
    int gain;

    auto operator<=>(const Row&) const = default;
  };

  // Names have six digits, the full width of NAME, so their text order is the key order too. Small
  // ranges force repeats: any_row(5, 3) can give only 15 different rows.
  Row any_row(unsigned names, unsigned gains) {
    return {std::to_string(200'000 + random() % names), static_cast<int>(random() % gains)};
  }

  void add(const Row& row) {
    rows.push_back(row);
    ASSERT_EQ(append(row.name, row.gain), Result::Ok);
  }

  // Record numbers start at 1, so record n is rows[n - 1]. record_go has to come first, as the
  // puts and the write act on the current record.
  void change(RecordNumber number, const Row& row) {
    rows[number - 1] = row;
    ASSERT_EQ(db.record_go(number), Result::Ok);
    db.field_put_string(name, row.name);
    db.field_put_int(gain, row.gain);
    ASSERT_EQ(db.record_write(), Result::Ok);
  }

  // By name, then gain, then record number.
  Numbers expected_order() const {
    Numbers order;
    while (order.size() < rows.size()) order.push_back(static_cast<int>(order.size()) + 1);
    // The numbers start out ascending and the sort is stable, so rows with equal name and gain
    // stay in record order.
    std::ranges::stable_sort(
        order, {}, [&](int number) -> auto& { return rows[number - 1]; });
    return order;
  }

  // Between two full walks it enters the order at up to about 200 places and takes one step from
  // each. With 450 rows the stride is 1 + 450 / 200 = 3. The loop keeps off the first and last
  // position, so order[i + step] exists.
  void expect_order() {
    Numbers order = expected_order();
    ASSERT_EQ(walk(), order);
    for (std::size_t i = 1; i + 1 < order.size(); i += 1 + order.size() / 200) {
      const int step = random() % 2 == 0 ? 1 : -1;
      ASSERT_EQ(db.record_go(order[i]), Result::Ok);
      ASSERT_EQ(db.record_skip(step), Result::Ok);
      ASSERT_EQ(db.record_number(), order[i + step]);
    }
    std::ranges::reverse(order);
    ASSERT_EQ(walk(-1), order);
  }

  std::string output_of(const std::string& command) {
    const std::string line = "cd '" + files.path().string() + "' && " + command + " >OUTPUT";
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
    return files.read("OUTPUT");
  }

  Numbers order_read_by_index_dump(const std::string& file) {
    std::istringstream lines{output_of("index_dump --type=char --tag=any " + file)};
    Numbers order;
    for (std::string line; std::getline(lines, line);) {
      order.push_back(leading_integer(line.substr(line.rfind(' '))));
    }
    return order;
  }

  // Default seeded, so each run draws the same numbers and a failure can be repeated.
  std::mt19937 random;
  std::vector<Row> rows;
};

TEST_F(DbaseIndex, HasTheDbaseLayout) {
  append_all({"B", "A"});
  ASSERT_EQ(db.index_close(db.index_create("I", "NAME", Keys::Unique)), Result::Ok);
  std::string header = "\1\0\0\0\2\0\0\0\0\0\0\0\6\0\x1F\0\0\0\x10\0\0\0\0\1NAME"s;
  std::string leaf = "\2\0\0\0\0\0\0\0\2\0\0\0A     \0\0\0\0\0\0\1\0\0\0B     "s;
  header.resize(512);
  leaf.resize(512);
  EXPECT_EQ(files.read("I.NDX"), header + leaf);
}

TEST_F(DbaseIndex, SeeksWholeKeysAndTheirBeginnings) {
  append_all({"DD", "BB", "BB", "\xE0"});
  db.index_create("I", "NAME");
  // Of two equal keys the first is found, record 2. An absent key leads to the next greater one:
  // BC to DD, record 1. Z comes before \xE0, so bytes compare as unsigned. Past the last key the
  // number is 5, one more than the record count.
  const struct {
    std::string_view key;
    Seek result;
    RecordNumber record;
  } cases[] = {{"BB    ", Seek::Found, 2}, {"D", Seek::FoundPrefix, 1}, {"A", Seek::After, 2},
               {"BC", Seek::After, 1},     {"Z", Seek::After, 4},       {"\xF0", Seek::PastEnd, 5}};
  for (const auto& [key, result, record] : cases) {
    EXPECT_EQ(db.index_seek(key), result) << key;
    EXPECT_EQ(db.record_number(), record) << key;
  }
}

// Record 4 repeats A and record 6 repeats C, so both stay out, as record 3 did when the index was
// built. Once record 4 becomes D its key is new and it enters.
TEST_F(DbaseIndex, AUniqueIndexKeepsTheFirstRecordOfAKey) {
  append_all({"B", "A", "B"});
  const int index = db.index_create("I", "NAME", Keys::Unique);
  append_all({"A", "C", "C"});
  EXPECT_THAT(walk(), ElementsAre(2, 1, 5));
  ASSERT_EQ(db.record_go(4), Result::Ok);
  db.field_put_string(name, "D");
  ASSERT_EQ(db.record_write(), Result::Ok);
  EXPECT_THAT(walk(), ElementsAre(2, 1, 5, 4));
  ASSERT_EQ(db.index_reindex(index), Result::Ok);
  EXPECT_THAT(walk(-1), ElementsAre(4, 5, 1, 2));
}

TEST_F(DbaseIndex, AnIndexThatWasClosedCatchesUpByReindexing) {
  ASSERT_EQ(db.index_close(db.index_create("BYGAIN", "STR(GAIN,7,2)")), Result::Ok);
  const int by_name = db.index_create("BYNAME", "NAME");
  for (const Row& row : {Row{"B", 3}, {"C", 1}, {"A", 2}}) add(row);
  EXPECT_EQ(dbf_buffer_memory(40000, 0, 4096), 40000);
  // The rows came while BYGAIN was closed, so it has none of them until it is rebuilt from the
  // table. Gains 3, 1, 2 then give the order 2, 3, 1.
  ASSERT_EQ(db.index_reindex(db.index_open("BYGAIN")), Result::Ok);
  EXPECT_THAT(walk(), ElementsAre(2, 3, 1));
  db.index_select(by_name);
  EXPECT_THAT(walk(), ElementsAre(3, 1, 2));
  ASSERT_EQ(db.index_close(by_name), Result::Ok);
  EXPECT_THAT(walk(), ElementsAre(1, 2, 3));
}

TEST_F(DbaseIndex, FollowsRandomAppendsAndWritesAsAnOutsideReaderConfirms) {
  // Both keys sort by name and then gain, so one expected order serves whichever index leads the
  // walk.
  db.index_create("WIDE", kWideKey);
  db.index_create("NARROW", "NAME+STR(GAIN,7,2)");
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const unsigned names = round % 2 == 0 ? 5 : 500;
    for (int i = 0; i < 300; ++i) {
      add(any_row(names, 3));
      if (i % 3 == 0) change(1 + random() % rows.size(), any_row(names, 3));
    }
    const std::string series = any_row(names, 1).name;
    for (int i = 0; i < 150; ++i) add({series, any_row(1, 1000).gain});
    // Now and then whole subtrees lose their records.
    if (round % 4 == 3) {
      for (const int number : expected_order()) {
        if (number % 50 != 0) change(number, {std::to_string(100'000 + round), number % 7});
      }
    }
    expect_order();
    reopen();
    db.index_open(round % 2 == 0 ? "NARROW" : "WIDE");
    db.index_open(round % 2 == 0 ? "WIDE" : "NARROW");
    expect_order();
  }
  ASSERT_EQ(db.dbf_shutdown(), Result::Ok);

  EXPECT_EQ(order_read_by_index_dump("WIDE.NDX"), expected_order());
  EXPECT_EQ(order_read_by_index_dump("NARROW.NDX"), expected_order());
  std::string records;
  for (const Row& row : rows) records += row.name + ":" + decimal_text(row.gain, 0) + "\n";
  EXPECT_EQ(output_of("dbf_dump T.DBF"), records);
}

TEST_F(DbaseIndex, RebuildsWhatExceedsItsMemoryAndCanBeStopped) {
  for (int i = 0; i < 50'000; ++i) add(any_row(2000, 20));
  const int index = db.index_create("I", kWideKey);
  expect_order();
  ASSERT_EQ(db.index_close(index), Result::Ok);
  EXPECT_EQ(order_read_by_index_dump("I.NDX"), expected_order());

  int polls = 0;
  // The callback asks to stop at its fifth call and must not be called again. The index then
  // refuses to open, while the table keeps its records.
  EXPECT_EQ(db.index_reindex(db.index_open("I"), [&] { return ++polls == 5; }), Result::Escaped);
  EXPECT_EQ(polls, 5);
  reopen();
  EXPECT_EQ(db.record_count(), 50'000);
  EXPECT_LT(db.index_open("I"), 0);
}

TEST_F(DbaseIndex, SeriesFillTheirLeavesAlsoBeforeALaterKey) {
  constexpr int kRecords = 200'000;
  // An entry takes 8 bytes and the 13-character key, rounded up to 24, and (512 - 4) / 24 = 21.
  constexpr int kKeysPerBlock = 21;
  db.index_create("I", "NAME+STR(GAIN,7,2)");
  // This key stays last, so each later one has to be inserted before it.
  add({"ZZZZZZ", 0});
  for (int i = 1; i < kRecords; ++i) {
    add({std::to_string(100'000 + i / 500), any_row(1, 9000).gain});
  }
  reopen();
  db.index_open("I");
  expect_order();
  // 200'000 / 21 is 9523 in whole numbers, so up to 10094 blocks pass, about 6 percent more than
  // full leaves need.
  EXPECT_LT(files.read("I.NDX").size() / 512, kRecords / kKeysPerBlock * 1.06);
}

TEST_F(DbaseIndex, ADamagedHeaderDoesNotOpen) {
  EXPECT_LT(db.index_create("I", "NAME+NONE"), 0);
  EXPECT_LT(db.index_open("I"), 0);
  ASSERT_EQ(db.index_close(db.index_create("I", "NAME")), Result::Ok);
  EXPECT_LT(db.index_create("I", "NAME", Keys::MayRepeat, Safety::KeepExisting), 0);
  const std::string whole = files.read("I.NDX");
  const std::pair<std::size_t, std::string> damages[] = {
      {0, "\0"s}, {0, "\2"}, {4, "\3"}, {12, "\7"}, {16, "\1"}, {18, "\0"s}, {24, "X"}};
  for (const auto& [offset, bytes] : damages) {
    files.write("I.NDX", whole);
    files.patch("I.NDX", offset, bytes);
    EXPECT_LT(db.index_open("I"), 0) << offset;
  }
}

TEST_F(DbaseIndex, ADamagedTreeEndsEveryWalkWithAnError) {
  append_all({"A", "B", "C", "D", "E", "F"});
  ASSERT_EQ(db.index_close(db.index_create("I", kWideKey)), Result::Ok);
  const std::string whole = files.read("I.NDX");
  // The root, block 2, leads to the leaves 1 and 3.
  constexpr std::size_t kLeaf = 512, kRoot = 1024, kLastChild = kRoot + 4 + 108;
  // A block starts with 4 bytes, followed by entries of 4 + 4 + 100 = 108, so the child after the
  // root's only key stands at 1024 + 4 + 108 = 1136.
  ASSERT_EQ(whole[kLastChild], 3);
  // The last child is made to name the root itself, the first leaf again, a block past the end and
  // the header. In the first leaf the key count, a record number or a key goes wrong; a count of 5
  // exceeds the four that fit.
  const std::pair<std::size_t, std::string> damages[] = {
      {kLastChild, "\2"}, {kLastChild, "\1"}, {kLastChild, "\4"}, {kLastChild, "\0"s},
      {kLeaf, "\5"},      {kLeaf, "\0"s},     {kLeaf + 8, "\7"},  {kLeaf + 8, "\0"s},
      {kLeaf + 8, "\2"},  {kLeaf + 12, "Z"}};
  for (const auto& [offset, bytes] : damages) {
    for (const int step : {1, -1}) {
      SCOPED_TRACE(testing::Message() << offset << " " << int{bytes[0]} << " " << step);
      files.write("I.NDX", whole);
      files.patch("I.NDX", offset, bytes);
      reopen();
      // Opening succeeds, since this damage shows only when a walk meets it. The error then
      // sticks, and table_close reports it too.
      ASSERT_GE(db.index_open("I"), 0);
      script(sees("INDEX DOES NOT FIT ITS TABLE - T.DBF"), Key::Enter);
      EXPECT_LT(walk(step).size(), 6);
      EXPECT_EQ(db.table_close(), Result::Failed);
    }
  }
}

TEST_F(DbaseIndex, SurvivesRandomDamage) {
  for (int i = 0; i < 60; ++i) add(any_row(8, 2));
  db.index_create("I", kWideKey);
  reopen();
  const std::string records = files.read("T.DBF");
  const std::string index = files.read("I.NDX");
  terminal().unscripted_key = [] { return Key::Enter; };

  for (int trial = 0; trial < 1000; ++trial) {
    std::ignore = db.table_close_all();
    std::string damaged = index;
    for (int i = 0; i < 2; ++i) {
      // Block 0, the header, is spared. About one hit in four goes to the key count at offset 0,
      // the rest to the child, record number or first key character of an entry, at most 4 + 4 *
      // 108 + 8 = 444 bytes in.
      const std::size_t block = 512 * (1 + random() % (index.size() / 512 - 1));
      const std::size_t within = random() % 4 == 0 ? 0 : 4 + random() % 5 * 108 + random() % 3 * 4;
      damaged[block + within] = static_cast<char>(random() % (within == 0 ? 6 : 24));
    }
    files.remove("T.DBF");
    files.remove("I.NDX");
    files.write("T.DBF", records);
    files.write("I.NDX", damaged);
    db.table_open("T.DBF");
    ASSERT_GE(db.index_open("I"), 0);
    for (int i = 0; i < trial % 3 * 10; ++i) {
      std::ignore = append(any_row(8, 2).name);
      std::ignore = db.record_go(1 + random() % 60);
      db.field_put_string(name, any_row(8, 2).name);
      std::ignore = db.record_write();
    }
    const Numbers met = walk(trial % 2 == 0 ? 1 : -1);
    // Whatever the damage, the walk has to end and may not meet a record twice.
    ASSERT_EQ(std::set(met.begin(), met.end()).size(), met.size());
  }
}

}  // namespace
}  // namespace orv::test
