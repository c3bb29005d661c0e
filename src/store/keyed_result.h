#pragma once

#include "lib/result.h"

namespace orv {

// How an operation on a keyed file ended.
struct [[nodiscard]] KeyedResult {
  // The record read or written, from 1 up; otherwise 0.
  int record = 0;
  // Missing when there is no such key, at the end of a walk, and when there was nothing to do.
  // After the file-error box the error of a write (DiskFull), or Failed for a damaged file.
  Result status = Result::Ok;

  bool found() const { return record > 0; }
  // Ok both when a record was found and when there simply was none.
  Result failure() const { return status == Result::Missing ? Result::Ok : status; }

  bool operator==(const KeyedResult&) const = default;
};

inline constexpr KeyedResult kNoRecord{.status = Result::Missing};
// For arguments that the operation cannot take; nothing is shown.
inline constexpr KeyedResult kRefused{.status = Result::Failed};

inline bool failed(KeyedResult result) {
  return failed(result.failure());
}

}  // namespace orv
