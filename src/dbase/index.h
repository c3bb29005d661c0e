#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dbase/index_tree.h"
#include "dbase/key_expression.h"
#include "dbase/key_run.h"
#include "dbase/table.h"

namespace orv::dbase {

// A unique index holds only the first record to have a key.
enum class Keys { MayRepeat = 0, Unique = 1 };

// Asked every few milliseconds of long work; true stops it.
using StopRequest = std::function<bool()>;

// A single-key index file over a table, which must outlive it and stay where it is. From its first
// change on the disk until close() it has no root, so one that was left half-written doesn't open.
// Faults stay, as in RecordFile.
class Index {
 public:
  // ".NDX" is added to a name without an extension.
  // The index of the table's records; nothing for a bad expression, or when it cannot be written.
  static std::optional<Index> create(Table& table, std::string_view name,
                                     std::string_view expression, Keys keys, Safety safety);
  // Nothing for a file that is missing, cut off, or no index of these fields. It may be out of
  // date.
  static std::optional<Index> open(Table& table, std::string_view name);

  // Moves give kNoRecord at the end. An entry that is out of order, or is not that of a record of
  // the table, is a fault; so every walk ends.
  RecordNumber start(WalkDirection direction);
  RecordNumber step(RecordNumber from, WalkDirection direction);
  // The first record whose key is not less.
  RecordNumber find(std::string_view key);
  // Of the record that the last move gave.
  std::string_view key() const { return key_; }

  // The table's new last record.
  void add(RecordNumber number, std::string_view record);
  // A record that the table is about to change.
  void update(RecordNumber number, std::string_view record);
  // False when it was stopped: then the index must be dropped without close().
  bool rebuild(const StopRequest& stop = {});
  void close();

  Fault fault() const { return tree_.blocks().fault(); }
  void fail(Fault fault) { tree_.blocks().fail(fault); }

 private:
  Index(Table& table, platform::File file, const Block& header, KeyExpression expression);

  bool insert_run(const StopRequest& stop = {});
  ConstBytes insert_if_new(ConstBytes entries);
  Entry entry_of(RecordNumber number);
  RecordNumber arrive(std::optional<Entry> entry);

  Table* table_;
  Block header_;
  Keys keys_;
  KeyExpression expression_;
  EntryFormat format_;
  IndexTree tree_;
  KeyRun run_;                       // The entries that are not in the tree yet.
  RecordNumber cursor_ = kNoRecord;  // The record that the tree's cursor is on.
  std::string key_;
  std::string new_key_;
};

}  // namespace orv::dbase
