#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "dbase/field.h"
#include "dbase/work_area.h"
#include "lib/result.h"

namespace orv::dbase {

// What a failed open or create gives.
inline constexpr int kNoHandle = -1;

enum class [[nodiscard]] Seek{
    Failed = -1,     Found = 0,
    FoundPrefix = 1,  // The text is shorter than the key, which begins with it.
    After = 2,        // Not found; on the next record in key order.
    PastEnd = 3,
};

constexpr bool found(Seek seek) {
  return seek == Seek::Found || seek == Seek::FoundPrefix;
}

// The dBASE III tables and indexes that a program has open. Record and index operations act on the
// selected table, in the order of its selected index or else in record order.
//
// Opening and creating show nothing: hand the result to check_table_handle. Any other failure is
// shown in the file-error box, once, and gives Failed. After a file has failed, every operation on
// its table fails, closing included, and the table counts as being at its end.
//
// Writing is buffered, so a failure may show only at a later operation or at the close. A changed
// table that was not closed properly reads as empty, and such an index doesn't open.
class Workspace {
 public:
  Workspace() = default;
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  // Closes what is still open, and shows nothing.
  ~Workspace();

  Result dbf_shutdown() { return table_close_all(); }

  // Tables. Both give the table's number and select it, on its first record.
  int table_create(std::string_view path, std::span<const DbfFieldDescriptor> fields,
                   Safety safety = Safety::Replace);
  int table_open(std::string_view path);
  // A number that is not open selects none.
  void table_select(int table);
  // The selected table, if there is one, with its indexes.
  Result table_close();
  Result table_close_all();

  // Moves fill the record buffer, dropping what was not written, and reach deleted records too.
  // They give EndOfTable past either end. After the last record the buffer is blank; before the
  // first it holds the first. A step back from there reaches the last or the first record.
  Result record_top();
  Result record_bottom();
  Result record_skip(int count = 1);
  // A record that the table doesn't have is a failure.
  Result record_go(RecordNumber number);

  // Both hold for an empty table.
  bool record_at_end() const { return !selected_ || selected_->at_end(); }
  bool record_at_beginning() const { return !selected_ || selected_->at_beginning(); }
  // At the end, one more than record_count().
  RecordNumber record_number() const { return selected_ ? selected_->record_number() : kNoRecord; }
  RecordNumber record_count() const { return selected_ ? selected_->table().count() : 0; }

  // The deletion mark of the record buffer.
  bool record_deleted() const { return selected_ && selected_->buffer().is_deleted(); }
  void record_mark_deleted();
  // Blanks the record buffer, mark included, as the start for record_append.
  void record_clear();

  // Every open index of the table follows these three. A new record becomes the current one.
  Result record_append_blank();
  // Stores the buffer in the current record.
  Result record_write();
  // Stores the buffer in a new record and leaves it as it is: the quick way to fill a table, above
  // all when the records that share the first field of a key come together.
  Result record_append();

  // Fields, in the record buffer of their own table, whichever is selected. An unknown name gives a
  // reference that reads as empty and stores nothing, as do those of a table that is not open.
  DbfFieldRef field_ref(std::string_view name) const;
  // As stored, with its blanks; good until the buffer changes.
  std::string_view field_get_string(DbfFieldRef ref) const {
    const BoundField field = bind(ref);
    return field ? field.buffer->get(*field.descriptor) : std::string_view{};
  }
  // Of a field of any type. Blanks are 0; a whole number is cut toward zero.
  int field_get_int(DbfFieldRef ref) const;
  double field_get_double(DbfFieldRef ref) const;
  // Cut or padded with blanks.
  void field_put_string(DbfFieldRef ref, std::string_view text) {
    if (const BoundField field = bind(ref)) field.buffer->put_text(*field.descriptor, text);
  }
  // Right-justified in a field of any type. A number too wide gives up decimals; after one that
  // still doesn't fit, storing the buffer fails until it is cleared or refilled by a move.
  void field_put_int(DbfFieldRef ref, int value) {
    if (const BoundField field = bind(ref)) field.buffer->put_int(*field.descriptor, value);
  }
  void field_put_double(DbfFieldRef ref, double value) {
    if (const BoundField field = bind(ref)) field.buffer->put_double(*field.descriptor, value);
  }

  // Indexes. ".NDX" is added to a name without an extension. Both give the index's number and
  // select it; the current record stays. A new index holds the table's records; an opened one may
  // be out of date until index_reindex. KeyExpression has the language.
  int index_create(std::string_view name, std::string_view expression, Keys keys = Keys::MayRepeat,
                   Safety safety = Safety::Replace);
  int index_open(std::string_view name);
  // Selects the index and its table; any other number, record order in the selected table.
  void index_select(int index);
  // Ok for an index that is not open.
  Result index_close(int index);
  // Escaped when `stop` ends it; the index is then closed, and must be created again.
  Result index_reindex(int index, const StopRequest& stop = {});
  // Goes to the first record whose key is not less, in the selected index.
  Seek index_seek(std::string_view key);

 private:
  struct BoundField {
    RecordBuffer* buffer = nullptr;
    const DbfFieldDescriptor* descriptor = nullptr;

    explicit operator bool() const { return buffer != nullptr; }
  };

  WorkArea* area_of_table(std::size_t table) const {
    return table < areas_.size() ? areas_[table].get() : nullptr;
  }

  BoundField bind(DbfFieldRef ref) const {
    WorkArea* const area = area_of_table(ref.table);
    if (!area || ref.field >= area->table().fields().size()) return {};
    return {&area->buffer(), &area->table().fields()[ref.field]};
  }

  WorkArea* area_of_index(int index) const;
  int adopt(std::string_view path, std::optional<Table> table);
  int adopt(std::optional<Index> index);
  Result close(std::unique_ptr<WorkArea> area);
  template <typename Operation>
  Result run(WorkArea* area, Operation operation);
  Result check(const WorkArea& area);

  std::vector<std::unique_ptr<WorkArea>> areas_;  // By table number; empty where none is open.
  WorkArea* selected_ = nullptr;
  int next_index_ = 0;
  Fault shown_ = Fault::None;  // The fault of a file last shown since a table was opened.
};

// The sizes that a program expects to need. They are no limits: everything grows on demand.
struct ExpectedSizes {
  std::size_t tables = 0;
  std::size_t indexes = 0;
  std::size_t index_blocks = 0;
  std::size_t expression_bytes = 0;
  std::size_t buffer_bytes = 0;
};

// Cannot fail, except as every allocation can: at the fatal out-of-memory screen.
inline Workspace dbf_init(const ExpectedSizes& = {}) {
  return {};
}

// The sort memory that index builds can count on. Each takes its own few megabytes from the heap,
// so a request is never lowered toward its minimum.
constexpr std::size_t dbf_buffer_memory(std::size_t wanted, std::size_t /*minimum*/,
                                        std::size_t /*step*/) {
  return wanted;
}

}  // namespace orv::dbase
