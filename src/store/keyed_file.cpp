/*
 * Turns lettered operations on numbered slots into calls of a KeyedFileSlot, and wraps them in an
 * object that owns its slot. A call passes through checks in a fixed order: keyed_file looks at
 * the slot and whether it is open, use_records at the record length and index, use_key at the key.
 * The key string goes both ways, so KeyedFile keeps it in key_ between calls. Flush control alone
 * goes from KeyedFile straight to the slot.
 */
#include "store/keyed_file.h"

#include <array>
#include <tuple>
#include <utility>

#include "lib/files/file_access.h"
#include "lib/files/file_error.h"
#include "store/index_format.h"
#include "store/keyed_slot.h"

namespace orv {
namespace {

using enum KeyedFileOp;

// Null for a number that names no slot.
KeyedFileSlot* find_slot(int number) {
  // Made on the first call and shared by the whole program, so two KeyedFile objects can't hold
  // the same slot.
  static std::array<KeyedFileSlot, kKeyedFileSlots> slots;
  return number >= 0 && number < kKeyedFileSlots ? &slots[static_cast<std::size_t>(number)]
                                                 : nullptr;
}

KeyedResult use_key(KeyedFileSlot& slot, int index, KeyedFileOp op, std::string& key,
                    KeyedRecord& fields) {
  // Cuts the caller's own string: "AB", NUL, "CD" becomes "AB", and a key that starts with NUL
  // counts as empty.
  if (const std::size_t end = key.find('\0'); end != key.npos) key.resize(end);
  if (key.empty()) return kNoRecord;
  switch (op) {
    case Get:
    case Read: return slot.get(index, key, fields, IfAbsent::KeepKey);
    case GetOrNear: return slot.get(index, key, fields, IfAbsent::GiveNearestKey);
    case Store: return slot.store(index, key, fields, Flush::Yes);
    case StoreOnly: return slot.store(index, key, fields, Flush::No);
    case AddKey: return slot.add_key(index, key, fields);
    case Delete: return slot.remove(index, key, fields.layout(), RecordFate::Freed);
    case DeleteKey: return slot.remove(index, key, fields.layout(), RecordFate::Kept);
    default: return kNoRecord;
  }
}

KeyedResult use_records(KeyedFileSlot& slot, int number, KeyedFileOp op, std::string& key,
                        KeyedRecord& fields) {
  const std::size_t length = fields.layout().length;
  // A free record holds a two-byte link to the next one, so a shorter record could not be freed.
  if (length < sizeof(std::int16_t) || length > kBlockSize) return kRefused;
  // Must come before the index check, because the number is a record's here: 300 is valid, and 0
  // asks for a new record.
  if (op == Update) return slot.update(number, fields);
  if (number < 0 || number >= index_format::kIndexCount) return kNoRecord;
  switch (op) {
    case First: return slot.first(number, key, fields);
    case Last: return slot.last(number, key, fields);
    // Next and Previous pass no index on; the slot goes on in the one it used last.
    case Next: return slot.next(key, fields);
    case Previous: return slot.previous(key, fields);
    default: return use_key(slot, number, op, key, fields);
  }
}

}  // namespace

KeyedResult keyed_file(int slot_number, int number, KeyedFileOp op, std::string& key,
                       KeyedRecord& fields) {
  KeyedFileSlot* const slot = find_slot(slot_number);
  // Open needs a closed slot and the other letters an open one, so equal truth values mean a
  // refusal: Get on a closed slot compares false with false.
  if (slot == nullptr || slot->is_open() == (op == Open)) return kNoRecord;
  // Open and Close are settled before the record length is looked at, so their callers can pass a
  // default KeyedRecord.
  if (op == Open) return key.empty() ? kNoRecord : KeyedResult{.status = slot->open(key)};
  if (op == Close) return {.status = slot->close()};
  return use_records(*slot, number, op, key, fields);
}

std::optional<std::string> keyed_files_exist(std::string_view directory, std::string_view name) {
  // Joined as they stand, so the directory must bring its own separator: "data/" and "names" give
  // "data/names".
  std::string path = std::string{directory}.append(name);
  for (const std::string_view extension : {kKeyedDataExtension, kKeyedIndexExtension}) {
    if (!file_exists(path + std::string{extension})) return std::nullopt;
  }
  return path;
}

KeyedFile KeyedFile::open(int slot, std::string_view name, const RecordLayout& layout) {
  KeyedFile file;
  std::string path{name};
  KeyedRecord no_fields;
  const KeyedResult opened = keyed_file(slot, 0, Open, path, no_fields);
  // With a slot that is taken or unknown, or an empty path, no file was touched, so the error box
  // has to come from here.
  if (opened == kNoRecord) {
    show_open_error(FileErrorKind::Open, path + std::string{kKeyedIndexExtension});
    return file;
  }
  file.open_result_ = opened.status;
  file.layout_ = layout;
  // The slot is taken over only on success; otherwise the destructor would close a slot that this
  // object doesn't own.
  if (!failed(opened)) file.slot_ = slot;
  return file;
}

KeyedFile::KeyedFile(KeyedFile&& other) noexcept {
  *this = std::move(other);
}

KeyedFile& KeyedFile::operator=(KeyedFile&& other) noexcept {
  if (this == &other) return *this;
  // Gives up the slot held so far, which nothing could close once slot_ is overwritten. The
  // exchange then leaves the other object closed.
  std::ignore = close();
  slot_ = std::exchange(other.slot_, std::nullopt);
  open_result_ = other.open_result_;
  layout_ = other.layout_;
  key_ = std::move(other.key_);
  return *this;
}

KeyedFile::~KeyedFile() {
  // The result is lost here, so a caller who must know of a failure calls close() first.
  std::ignore = close();
}

Result KeyedFile::close() {
  if (!is_open()) return Result::Ok;
  KeyedRecord no_fields;
  // The slot is given up before the call, so even a failed close isn't tried again and a second
  // close() gives Ok.
  return keyed_file(*std::exchange(slot_, std::nullopt), 0, Close, key_, no_fields).status;
}

KeyedResult KeyedFile::call(KeyedFileOp op, int number, KeyedRecord& record) {
  return is_open() ? keyed_file(*slot_, number, op, key_, record) : kRefused;
}

KeyedResult KeyedFile::call(KeyedFileOp op, int number, std::string_view key, KeyedRecord& record) {
  // For update, `key` is a view of key_ itself, and the position for next() and previous() stays
  // as it was.
  key_ = key;
  return call(op, number, record);
}

// Takes the record by value, because keyed_file wants one that it may change and the callers'
// records are const.
KeyedResult KeyedFile::write(KeyedFileOp op, int number, std::string_view key, KeyedRecord record) {
  return call(op, number, key, record);
}

KeyedResult KeyedFile::first(KeyedRecord& record, int index) {
  return call(First, index, record);
}

KeyedResult KeyedFile::last(KeyedRecord& record, int index) {
  return call(Last, index, record);
}

KeyedResult KeyedFile::get(std::string_view key, KeyedRecord& record, int index) {
  return call(Get, index, key, record);
}

KeyedResult KeyedFile::get_or_near(std::string_view key, KeyedRecord& record, int index) {
  return call(GetOrNear, index, key, record);
}

KeyedResult KeyedFile::next(KeyedRecord& record) {
  // The 0 merely passes the index check.
  return call(Next, 0, record);
}

KeyedResult KeyedFile::previous(KeyedRecord& record) {
  return call(Previous, 0, record);
}

KeyedResult KeyedFile::store(std::string_view key, const KeyedRecord& record, int index) {
  const KeyedResult stored = write(Store, index, key, record);
  return stored == kNoRecord ? kRefused : stored;
}

KeyedResult KeyedFile::update(int record_number, const KeyedRecord& record) {
  return write(Update, record_number, key_, record);
}

KeyedResult KeyedFile::add_key(std::string_view key, const KeyedRecord& record, int index) {
  return write(AddKey, index, key, record);
}

Result KeyedFile::remove(std::string_view key, int index) {
  return write(Delete, index, key, KeyedRecord{layout_}).failure();
}

Result KeyedFile::remove_key_only(std::string_view key, int index) {
  return write(DeleteKey, index, key, KeyedRecord{layout_}).failure();
}

void KeyedFile::hold_flushes() {
  if (is_open()) find_slot(*slot_)->hold_flushes();
}

Result KeyedFile::flush() {
  return is_open() ? find_slot(*slot_)->flush() : Result::Failed;
}

}  // namespace orv
