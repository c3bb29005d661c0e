/*
 * Carries out the calls on one keyed file: walks it in key order, looks keys up, and stores,
 * updates and removes records. path_ holds the place in the index for the walk, and changed_key_
 * the key of the last change, after which next() and previous() search again because path_ may be
 * out of date. Changes run through change(), which brackets their writes and then makes the flush
 * that the edit asked for; conclude() turns the state of the pair into a result.
 */
#include "store/keyed_slot.h"

#include <utility>

#include "platform/signals.h"
#include "store/index_change.h"
#include "store/index_format.h"
#include "store/index_repair.h"

namespace orv {
namespace {

constexpr int kMainIndex = 0;
constexpr int kNewRecord = 0;
constexpr int kFurtherKeyField = 1;

bool can_be_key(std::string_view text) {
  return !text.empty() && text.size() <= index_format::kLongestKey;
}

}  // namespace

Result KeyedFileSlot::close() {
  const Result flushed = flushes_held_ ? flush() : Result::Ok;
  const Result closed = pair_.close();
  *this = {};
  return first_failure(flushed, closed);
}

Result KeyedFileSlot::flush() {
  flushes_held_ = false;
  pair_.flush(FlushMode::Both);
  return pair_.report();
}

KeyedResult KeyedFileSlot::conclude(int record) {
  if (pair_.ok()) return record > 0 ? KeyedResult{record} : kNoRecord;
  // The next change repairs the indexes again, since repairs made during a failed change may have
  // been taken back.
  repaired_ = false;
  path_.clear();
  return {.status = pair_.report()};
}

KeyedResult KeyedFileSlot::read_current(bool at_key, std::string& key, KeyedRecord& fields) {
  changed_key_.clear();
  if (!at_key) return conclude(0);
  const IndexEntry& entry = current_entry(path_);
  Block image;
  if (pair_.read_record(entry.pointer, Bytes{image}.first(fields.layout().length))) {
    key = entry.key;
    fields.unpack(image);
  }
  return conclude(entry.pointer);
}

KeyedResult KeyedFileSlot::first(int index, std::string& key, KeyedRecord& fields) {
  index_ = index;
  return read_current(first_leaf_key(tree(), path_), key, fields);
}

KeyedResult KeyedFileSlot::last(int index, std::string& key, KeyedRecord& fields) {
  index_ = index;
  return read_current(last_leaf_key(tree(), path_), key, fields);
}

KeyedResult KeyedFileSlot::next(std::string& key, KeyedRecord& fields) {
  // When the changed key is gone, the search ends at the first greater one. With keys A, C and E
  // and C removed, that is position 2, now E; stepping back to 1 lets next_leaf_key() arrive at E
  // instead of passing it. previous() needs no such step, as going back from 2 gives A.
  if (!changed_key_.empty()) {
    IndexSearch search = search_index_path(tree(), changed_key_);
    path_ = std::move(search.path);
    // The successor of a deleted key has moved into its place.
    if (!path_.empty() && !search.in_leaf.found) --path_.back().position;
  }
  return read_current(next_leaf_key(tree(), path_), key, fields);
}

KeyedResult KeyedFileSlot::previous(std::string& key, KeyedRecord& fields) {
  if (!changed_key_.empty()) path_ = search_index_path(tree(), changed_key_).path;
  return read_current(previous_leaf_key(tree(), path_), key, fields);
}

// Runs `edit`, which gives a record number or 0, as one change.
template <typename Edit>
KeyedResult KeyedFileSlot::change(Edit edit) {
  int record = 0;
  {
    // Lasts from the first read to the commit, and ends before conclude(), which may show an error
    // box.
    const platform::Uninterrupted whole;
    pair_.begin_change();
    record = edit();
    pair_.end_change();
    if (const auto mode = std::exchange(flush_due_, {})) pair_.flush(*mode);
  }
  return conclude(record);
}

// Called before the writes of a change, so that no finished change fails for want of its stamp.
void KeyedFileSlot::ask_for_flush(FlushMode mode) {
  if (flushes_held_) return;
  // The stamp goes into the index file, so a flush of the data file alone does without it.
  if (mode != FlushMode::Data) pair_.stamp();
  flush_due_ = mode;
}

void KeyedFileSlot::repair_once(const RecordLayout& layout) {
  if (!std::exchange(repaired_, true)) repair_indexes(pair_, layout.length);
}

// To be called inside change(), as it may write. The repair comes first because a path found
// before it could describe a tree that has changed since.
IndexSearch KeyedFileSlot::search_to_change(int index, const std::string& key,
                                            const RecordLayout& layout) {
  repair_once(layout);
  index_ = index;
  changed_key_ = key;
  if (pair_.root(index) == 0) create_index_root(tree());
  return search_index_path(tree(), key);
}

KeyedResult KeyedFileSlot::get(int index, std::string& key, KeyedRecord& fields,
                               IfAbsent if_absent) {
  if (pair_.root(index) == 0) {
    // Making the root writes, so it is a change of its own. The 0 ends it as Missing, which
    // failed() doesn't count as a failure, and the lookup goes on.
    const KeyedResult rooted = change([&] {
      search_to_change(index, key, fields.layout());
      return 0;
    });
    if (failed(rooted)) return rooted;
  }
  index_ = index;
  auto [path, in_leaf] = search_index_path(tree(), key);
  path_ = std::move(path);
  if (if_absent == IfAbsent::GiveNearestKey && in_leaf.last_compared > 0) {
    key = get_node_key(path_.back().node, in_leaf.last_compared);
  }
  return read_current(in_leaf.found, key, fields);
}

int KeyedFileSlot::write_fields(int record, const KeyedRecord& fields) {
  // An existing record is read into the image first, so that its bytes outside the fields survive.
  // In a new record, or one past the end of the file, they are zero.
  Block buffer{};
  const Bytes image = Bytes{buffer}.first(fields.layout().length);
  if (record <= kNewRecord) {
    record = pair_.allocate_record(image.size());
  } else if (pair_.data_file_reaches(record, image.size())) {
    pair_.read_record(record, image);
  }
  fields.pack(image);
  pair_.write_record(record, image);
  return record;
}

KeyedResult KeyedFileSlot::store(int index, const std::string& key, const KeyedRecord& fields,
                                 Flush flush) {
  if (!can_be_key(key)) return kRefused;
  return change([&] {
    auto [path, in_leaf] = search_to_change(index, key, fields.layout());
    // A key already there keeps its record number, so storing under it changes only the data file.
    if (flush == Flush::Yes) ask_for_flush(in_leaf.found ? FlushMode::Data : FlushMode::Both);
    if (in_leaf.found) return write_fields(current_entry(path).pointer, fields);
    const int record = write_fields(kNewRecord, fields);
    insert_index_key(tree(), std::move(path), {key, record});
    return record;
  });
}

KeyedResult KeyedFileSlot::update(int record, const KeyedRecord& fields) {
  // claim_record() stores the number plus 1, so the highest record allowed puts kNumberLimit
  // itself in the header, the value at which allocate() reports UsedUp.
  if (record >= index_format::kNumberLimit) return kRefused;
  return change([&] {
    if (record <= kNewRecord) {
      // Only the indexes can tell whether the number that the header offers is really unused.
      repair_once(fields.layout());
      return write_fields(record, fields);
    }
    const int written = write_fields(record, fields);
    pair_.claim_record(written);
    return written;
  });
}

KeyedResult KeyedFileSlot::add_key(int index, const std::string& main_key,
                                   const KeyedRecord& fields) {
  const std::string key{fields.text(kFurtherKeyField)};
  if (!can_be_key(key)) return kRefused;
  return change([&] {
    const IndexSearch main = search_to_change(kMainIndex, main_key, fields.layout());
    if (!main.in_leaf.found) return 0;
    const int record = current_entry(main.path).pointer;
    auto [path, in_leaf] = search_to_change(index, key, fields.layout());
    // A key already in this index keeps its pointer, and nothing is inserted or flushed.
    if (!in_leaf.found) {
      ask_for_flush(FlushMode::Index);
      insert_index_key(tree(), std::move(path), {key, record});
    }
    return record;
  });
}

KeyedResult KeyedFileSlot::remove(int index, const std::string& key, const RecordLayout& layout,
                                  RecordFate fate) {
  const KeyedResult result = change([&] {
    auto [path, in_leaf] = search_to_change(index, key, layout);
    if (!in_leaf.found) return 0;
    const int record = current_entry(path).pointer;
    ask_for_flush(fate == RecordFate::Freed ? FlushMode::Both : FlushMode::Index);
    delete_index_key(tree(), std::move(path));
    if (fate == RecordFate::Freed) pair_.free_record(record, layout.length);
    return record;
  });
  // failure() turns Missing into Ok, so removing an absent key succeeds. The record number isn't
  // passed on.
  return {.status = result.failure()};
}

}  // namespace orv
