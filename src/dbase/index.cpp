/*
 * Keeps a sorted index of a table's records in a file of blocks. New entries gather in run_, and
 * insert_run moves them into tree_ in sorted order; moves through the tree end in arrive, which
 * checks the entry against the table. While cursor_ names a record, the tree stands on its entry
 * and key_ holds its key, so step can go on without a new search.
 */
#include "dbase/index.h"

#include <utility>

namespace orv::dbase {
namespace {

// The header, block 0.
constexpr ByteField kRoot{0, 4};
constexpr ByteField kBlockCount{4, 4};
constexpr ByteField kKeySize{12, 2};
constexpr ByteField kKeysPerBlock{14, 2};
constexpr ByteField kKeyType{16, 2};
constexpr ByteField kEntrySize{18, 2};
constexpr ByteField kUnique{23, 1};
constexpr ByteField kExpression{24, kBlockSize - 24};
static_assert(in_record_order({kRoot, kBlockCount, kKeySize, kKeysPerBlock, kKeyType, kEntrySize,
                               kUnique, kExpression},
                              kBlockSize));

constexpr std::uint16_t kTextKeys = 0;
constexpr RecordFile::Layout kLayout{
    .header_size = kBlockSize, .record_size = kBlockSize, .seal_offset = kRoot.offset};

constexpr RecordNumber kRecordsBetweenPolls = 16384;
constexpr int kStretchesBetweenPolls = 256;

std::string index_path(std::string_view name) {
  // A dot counts only after the last separator: DATA.OLD\NAMES still gets the extension.
  const std::size_t last = name.find_last_of(".\\/:");
  const bool has_extension = last != name.npos && name[last] == '.';
  return std::string{name}.append(has_extension ? "" : ".NDX");
}

// The root stays 0 and the count is 1 for the header block alone; close() fills in the real
// numbers.
Block new_header(std::string_view expression, EntryFormat format, Keys keys) {
  Block header{};
  put_u32(header, kBlockCount, 1);
  put_u16(header, kKeySize, static_cast<std::uint16_t>(format.key_size));
  put_u16(header, kKeysPerBlock, static_cast<std::uint16_t>(Node::capacity(format)));
  put_u16(header, kKeyType, kTextKeys);
  put_u16(header, kEntrySize, static_cast<std::uint16_t>(format.size));
  header[kUnique.offset] = static_cast<std::uint8_t>(keys);
  put_text_padded(header, kExpression, expression);
  return header;
}

// The root must be a counted block other than the header, and the file long enough for the count.
// The key size is compared with the expression compiled for the present table, whose field widths
// may differ.
bool is_sound(const Block& header, EntryFormat format, std::int64_t file_size) {
  const BlockNumber root = get_u32(header, kRoot);
  const BlockNumber blocks = get_u32(header, kBlockCount);
  return root != kNoBlock && root < blocks && blocks <= file_size / std::ssize(header) &&
         get_u16(header, kKeyType) == kTextKeys && get_u16(header, kKeySize) == format.key_size &&
         get_u16(header, kEntrySize) == format.size;
}

}  // namespace

// Members are set in the order of their declaration: the tree needs the format, and the format the
// expression. Both key strings get their full length here because evaluate writes straight into
// their buffers.
Index::Index(Table& table, platform::File file, const Block& header, KeyExpression expression)
    : table_{&table},
      header_{header},
      keys_{header[kUnique.offset] != 0 ? Keys::Unique : Keys::MayRepeat},
      expression_{std::move(expression)},
      format_{expression_.key_size()},
      tree_{{std::move(file), kLayout, get_u32(header, kBlockCount) - 1},
            format_,
            get_u32(header, kRoot)},
      run_{expression_},
      key_(format_.key_size, ' '),
      new_key_{key_} {}

std::optional<Index> Index::create(Table& table, std::string_view name, std::string_view expression,
                                   Keys keys, Safety safety) {
  auto compiled = KeyExpression::compile(expression, table.fields());
  if (!compiled || expression.size() >= kExpression.width) return std::nullopt;
  platform::File file = create_file(index_path(name), safety);
  if (!file.is_open()) return std::nullopt;

  const Block header = new_header(expression, EntryFormat{compiled->key_size()}, keys);
  Index index{table, std::move(file), header, std::move(*compiled)};
  index.rebuild();
  if (index.fault() != Fault::None) return std::nullopt;
  return index;
}

std::optional<Index> Index::open(Table& table, std::string_view name) {
  platform::File file = open_file(index_path(name));
  Block header{};
  if (file.read_at(0, header).bytes != header.size()) return std::nullopt;
  auto compiled = KeyExpression::compile(get_text_at(header, kExpression), table.fields());
  if (!compiled || !is_sound(header, EntryFormat{compiled->key_size()}, file.size())) {
    return std::nullopt;
  }
  return Index{table, std::move(file), header, std::move(*compiled)};
}

RecordNumber Index::start(WalkDirection direction) {
  insert_run();
  return arrive(tree_.start(direction));
}

RecordNumber Index::step(RecordNumber from, WalkDirection direction) {
  const bool forward = direction == WalkDirection::Forward;
  // Its key is a view of key_, so when entry_of refills key_ below, origin follows.
  const Entry origin{key_, from};
  std::optional<Entry> entry;
  if (cursor_ == from) {
    entry = tree_.step(direction);
  } else {
    insert_run();
    // When the index doesn't hold the record, this finds the one after it.
    entry = tree_.find(entry_of(from));
    // Going forward from a record that isn't in the index, the entry found is already the next
    // one; going backward, the step is needed either way.
    if (!forward || entry == origin) entry = tree_.step(direction);
  }
  // This has to come before arrive, which overwrites the key that origin looks at.
  if (entry && !(forward ? origin < *entry : *entry < origin)) fail(Fault::DamagedIndex);
  return arrive(entry);
}

RecordNumber Index::find(std::string_view key) {
  insert_run();
  // Record 0 sorts before the real ones, so this lands on the first of several equal keys.
  return arrive(tree_.find({key, kNoRecord}));
}

void Index::add(RecordNumber number, std::string_view record) {
  if (run_.ends_before(record)) insert_run();
  run_.add(expression_, record, number);
  // With the cursor left in place, a step from it would skip insert_run and miss the new entry.
  cursor_ = kNoRecord;
}

void Index::update(RecordNumber number, std::string_view record) {
  if (cursor_ != number) {
    cursor_ = kNoRecord;
    // Reads the old key from the table, so this must run before the record is changed there.
    entry_of(number);
  }
  expression_.evaluate(record, new_key_.data());
  if (new_key_ == key_) return;

  // The old entry may still be in the run, where erase wouldn't find it.
  insert_run();
  // A unique index may lack this record because another one holds its key.
  if (!tree_.erase({key_, number}) && keys_ != Keys::Unique) fail(Fault::DamagedIndex);
  add(number, record);
  // Goes in at once, so that no later run mixes a changed record with new ones.
  insert_run();
}

// True means only that it wasn't stopped; a fault ends the loops early and has to be asked for, as
// create does.
bool Index::rebuild(const StopRequest& stop) {
  run_ = KeyRun{expression_};
  tree_.clear();
  for (RecordNumber number = 1; table_->has(number) && fault() == Fault::None; ++number) {
    const std::string_view record = table_->read(number);
    if (run_.ends_before(record) && !insert_run(stop)) return false;
    run_.add(expression_, record, number);
    if (number % kRecordsBetweenPolls == 0 && stop && stop()) return false;
    fail(table_->fault());
  }
  return insert_run(stop);
}

void Index::close() {
  if (tree_.is_thinned_out()) rebuild();
  insert_run();
  tree_.flush();
  RecordFile& blocks = tree_.blocks();
  if (blocks.changed()) {
    // Taken only now, since insert_run can move the root and add blocks. The tree's own count
    // leaves out the header block, hence the 1.
    put_u32(header_, kRoot, tree_.root());
    put_u32(header_, kBlockCount, blocks.count() + 1);
    blocks.seal(header_);
  }
  blocks.close();
}

bool Index::insert_run(const StopRequest& stop) {
  cursor_ = kNoRecord;
  ConstBytes entries = run_.take_sorted();
  for (int stretches = 1; !entries.empty() && fault() == Fault::None; ++stretches) {
    entries = keys_ == Keys::Unique ? insert_if_new(entries) : tree_.insert_stretch(entries);
    if (stretches % kStretchesBetweenPolls == 0 && stop && stop()) return false;
  }
  return true;
}

// Puts in the first entry unless its key is there already, and gives the others.
ConstBytes Index::insert_if_new(ConstBytes entries) {
  const std::string_view key = format_.decode(entries).key;
  // With records 4 and 9 under one key, 4 goes in first; 9 then finds the key there and is passed
  // over.
  const std::optional<Entry> found = tree_.find({key, kNoRecord});
  if (!found || found->key != key) tree_.insert_stretch(entries.first(format_.size));
  return entries.subspan(format_.size);
}

// The entry that a stored record should have. Its key is key_.
Entry Index::entry_of(RecordNumber number) {
  expression_.evaluate(table_->read(number), key_.data());
  return {key_, number};
}

RecordNumber Index::arrive(std::optional<Entry> entry) {
  // The record must exist before it is read. entry_of also leaves its key in key_, for key() and
  // the next step.
  if (entry && !(table_->has(entry->record) && entry_of(entry->record) == *entry)) {
    fail(Fault::DamagedIndex);
  }
  cursor_ = entry && fault() == Fault::None ? entry->record : kNoRecord;
  return cursor_;
}

}  // namespace orv::dbase
