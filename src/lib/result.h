#pragma once

#include "platform/error.h"

namespace orv {

// How an operation ended. The values from Missing to EndOfTable are the suite's result codes, and
// FailedQuietly is the library's own; those above EndOfTable are run-time error numbers, of which
// any may occur. A code that a module gives a meaning of its own has a name of its own there,
// beside the call that gives it: either one of these or a module_code, which nothing else gives.
enum class [[nodiscard]] Result{
    // Not done, for a reason other than a missing file or item, and nothing was shown: a file
    // that cannot be created, say, or read whole. The caller may report it.
    FailedQuietly = -2,
    // No such file or item, and nothing was shown: the caller may report it. So also an entry of
    // the message log that may not have reached the disk, as its close failed on a disk that isn't
    // full.
    Missing = -1,
    Ok = 0,
    // Shown or logged already, an item refused or skipped, or a long step that ESC stopped, where
    // its module says so: nothing more to show.
    Failed = 1,
    Escaped = 2,     // ESC was pressed.
    EndOfTable = 3,  // A move left the table, or found it empty.
    IoError = 5,
    DiskFull = 28,
};

constexpr bool failed(Result result) {
  return result != Result::Ok;
}

// A module's n-th code of its own, from 1. It lies below every code above and every error number.
constexpr Result module_code(int n) {
  return static_cast<Result>(static_cast<int>(Result::FailedQuietly) - n);
}

// Arguments are evaluated in no fixed order, so at most one of them may be a call that does work.
constexpr Result first_failure(Result first, Result second) {
  return failed(first) ? first : second;
}

constexpr Result to_result(platform::Error error) {
  return error == platform::Error::NotFound ? Result::Missing : static_cast<Result>(error);
}

}  // namespace orv
