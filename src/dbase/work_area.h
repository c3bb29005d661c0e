#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "dbase/index.h"
#include "dbase/record_buffer.h"
#include "dbase/table.h"

namespace orv::dbase {

// An open table with its open indexes, its current record and its record buffer. It shows nothing.
// After a fault of any of its files, none of them is completed.
class WorkArea {
 public:
  WorkArea(std::string_view path, Table table);
  WorkArea(const WorkArea&) = delete;
  WorkArea& operator=(const WorkArea&) = delete;

  const std::string& path() const { return path_; }
  Table& table() { return table_; }
  RecordBuffer& buffer() { return buffer_; }
  Fault fault() const { return table_.fault(); }

  // The index is selected.
  void attach_index(int handle, Index index);
  bool has_index(int handle) const;
  // Any handle that the area doesn't have selects record order.
  void select_index(int handle);
  const Index* selected_index() const { return order_; }
  // These two need a handle that the area has. A rebuild that is stopped closes the index
  // unfinished and gives false.
  bool rebuild_index(int handle, const StopRequest& stop);
  void close_index(int handle);

  RecordNumber record_number() const { return at_end_ ? table_.count() + 1 : current_; }
  bool at_end() const { return at_end_ || fault() != Fault::None; }
  bool at_beginning() const { return at_beginning_; }

  // Moves give false when they pass an end.
  bool go_to_start(WalkDirection direction);
  bool step(WalkDirection direction);
  // Needs a selected index.
  bool find(std::string_view key);
  // Needs a record that the table has.
  void go(RecordNumber number);

  // Both store the buffer; write() needs a current record.
  void append();
  void write();

  void close();

 private:
  struct OpenIndex {
    int handle;
    Index index;
  };
  using OpenIndexes = std::list<OpenIndex>;

  OpenIndexes::iterator find_index(int handle);
  void detach(OpenIndexes::iterator open);
  RecordNumber start_of_walk(WalkDirection direction);
  bool arrive(RecordNumber number);

  std::string path_;
  Table table_;
  OpenIndexes indexes_;
  Index* order_ = nullptr;
  RecordBuffer buffer_;
  RecordNumber current_ = kNoRecord;
  bool at_beginning_ = true;
  bool at_end_ = true;
};

}  // namespace orv::dbase
