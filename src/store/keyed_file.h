#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/keyed_record.h"
#include "store/keyed_result.h"

// Keyed record files: fixed-length records in <name>.DAT under up to eleven indexes of text keys in
// <name>.IDX. Keys have 1 to 59 characters and sort as unsigned bytes.
//
// A failure is shown once in the file-error box. A change that fails is taken back as far as the
// disk allows, and never harms another record.
namespace orv {

// So many files can be open at once.
inline constexpr int kKeyedFileSlots = 3;

enum class KeyedFileOp : char {
  Open = 'O',  // The key is the path without an extension. Creates a missing pair.
  Close = 'C',
  // These four read a record and give its key.
  First = 'F',
  Last = 'L',
  Next = 'N',      // After a store or a delete, the first key above the one changed.
  Previous = 'P',  // After a key that is absent, the last one below it.
  Get = 'G',
  Read = 'R',       // The same as Get.
  GetOrNear = 'Y',  // As Get, but an absent key is replaced by the last one it was compared with.
  Store = 'S',      // Rewrites the key's record or adds one, and flushes.
  StoreOnly = 'T',  // The same without the flush.
  Update = 'U',     // Writes record `number`, or a new one for 0 and below. No key changes.
  AddKey = 'Q',     // Field 1 becomes a key, in index `number`, of the record found in index 0.
  Delete = 'D',     // Deletes the key, frees its record and flushes. An absent key is Ok.
  DeleteKey = 'Z',  // The same, but the record stays.
};

// `number` is the index, 0 to 10, except for Update. A key ends at its first NUL; one that is too
// long to be stored gives Failed, with nothing shown. Nothing happens, with the result kNoRecord,
// for an unknown letter, slot or index, an empty key, Open on an open slot and any other letter on
// a closed one.
KeyedResult keyed_file(int slot, int number, KeyedFileOp op, std::string& key, KeyedRecord& fields);

// The path to open, when both files exist. Opening would create them.
std::optional<std::string> keyed_files_exist(std::string_view directory, std::string_view name);

// A keyed record file that holds a slot for as long as it is open. Records are read into, and
// written from, a KeyedRecord of the file's layout:
//
//   KeyedResult step = file.first(record);
//   for (; step.found(); step = file.next(record)) use(record);
//   return step.failure();
//
// On a file that is not open every operation gives Failed.
class KeyedFile {
 public:
  // `name` is the path without an extension. When opening fails, or the slot is taken, the
  // file-error box is shown and the file is not open.
  static KeyedFile open(int slot, std::string_view name, const RecordLayout& layout);

  KeyedFile() = default;
  KeyedFile(KeyedFile&& other) noexcept;
  KeyedFile& operator=(KeyedFile&& other) noexcept;
  ~KeyedFile();

  bool is_open() const { return slot_.has_value(); }
  Result open_result() const { return open_result_; }
  Result close();

  // The record is left as it was unless one is found.
  KeyedResult first(KeyedRecord& record, int index = 0);
  KeyedResult last(KeyedRecord& record, int index = 0);
  KeyedResult get(std::string_view key, KeyedRecord& record, int index = 0);
  KeyedResult get_or_near(std::string_view key, KeyedRecord& record, int index = 0);
  // These go on from the key last read, stored or removed, in its index.
  KeyedResult next(KeyedRecord& record);
  KeyedResult previous(KeyedRecord& record);
  // The key last found or asked for.
  const std::string& key() const { return key_; }

  // An empty key, like one that is too long, gives Failed.
  KeyedResult store(std::string_view key, const KeyedRecord& record, int index = 0);
  // Writes a record by its number, without a flush.
  KeyedResult update(int record_number, const KeyedRecord& record);
  // Makes the record's field 1 a key, in `index`, of the record that has `key` in index 0.
  KeyedResult add_key(std::string_view key, const KeyedRecord& record, int index);
  // Ok for an absent key too.
  Result remove(std::string_view key, int index = 0);
  Result remove_key_only(std::string_view key, int index = 0);

  // For many changes in a row: they are written at once as ever, but committed to the disk only by
  // the next flush() or close().
  void hold_flushes();
  Result flush();

 private:
  KeyedResult call(KeyedFileOp op, int number, KeyedRecord& record);
  KeyedResult call(KeyedFileOp op, int number, std::string_view key, KeyedRecord& record);
  KeyedResult write(KeyedFileOp op, int number, std::string_view key, KeyedRecord record);

  std::optional<int> slot_;
  Result open_result_ = Result::Failed;
  RecordLayout layout_;
  std::string key_;
};

}  // namespace orv
