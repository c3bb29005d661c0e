#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/keyed_record.h"
#include "store/keyed_result.h"
#include "store/keyed_tree.h"

namespace orv {

enum class Flush { No, Yes };
enum class IfAbsent { KeepKey, GiveNearestKey };
enum class RecordFate { Kept, Freed };

// One open keyed record file and a position in one of its indexes: the workings of keyed_file,
// which has the contract of each operation and checks the arguments.
class KeyedFileSlot {
 public:
  bool is_open() const { return pair_.is_open(); }
  Result open(std::string_view name) { return pair_.open(name); }
  Result close();

  KeyedResult first(int index, std::string& key, KeyedRecord& fields);
  KeyedResult last(int index, std::string& key, KeyedRecord& fields);
  KeyedResult next(std::string& key, KeyedRecord& fields);
  KeyedResult previous(std::string& key, KeyedRecord& fields);
  KeyedResult get(int index, std::string& key, KeyedRecord& fields, IfAbsent if_absent);

  KeyedResult store(int index, const std::string& key, const KeyedRecord& fields, Flush flush);
  KeyedResult update(int record, const KeyedRecord& fields);
  KeyedResult add_key(int index, const std::string& main_key, const KeyedRecord& fields);
  KeyedResult remove(int index, const std::string& key, const RecordLayout& layout,
                     RecordFate fate);

  void hold_flushes() { flushes_held_ = true; }
  Result flush();

 private:
  KeyedTree tree() { return {pair_, index_}; }
  KeyedResult read_current(bool at_key, std::string& key, KeyedRecord& fields);
  KeyedResult conclude(int record);

  template <typename Edit>
  KeyedResult change(Edit edit);
  void repair_once(const RecordLayout& layout);
  IndexSearch search_to_change(int index, const std::string& key, const RecordLayout& layout);
  int write_fields(int record, const KeyedRecord& fields);
  void ask_for_flush(FlushMode mode);

  KeyedPair pair_;
  // Whether the indexes are known to be in good order.
  bool repaired_ = false;
  bool flushes_held_ = false;
  std::optional<FlushMode> flush_due_;

  int index_ = 0;
  IndexPath path_;
  // Stands for the path after a change, until a walk goes on from there.
  std::string changed_key_;
};

}  // namespace orv
