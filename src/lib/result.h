#pragma once

#include "platform/error.h"

namespace orv {

// How an operation ended. The values are the suite's result codes; those above EndOfTable are
// run-time error numbers, of which any may occur. A code that a module gives a meaning of its own
// has a name of its own there, beside the call that gives it.
enum class [[nodiscard]] Result{
    Missing = -1,  // No such file or item, and nothing was shown: the caller may report it.
    Ok = 0,
    Failed = 1,   // Shown or logged already, or an item refused or skipped: nothing more to show.
    Escaped = 2,  // ESC was pressed.
    EndOfTable = 3,  // A move left the table, or found it empty.
    IoError = 5,    DiskFull = 28,
};

constexpr bool failed(Result result) {
  return result != Result::Ok;
}

// Arguments are evaluated in no fixed order, so at most one of them may be a call that does work.
constexpr Result first_failure(Result first, Result second) {
  return failed(first) ? first : second;
}

constexpr Result to_result(platform::Error error) {
  return error == platform::Error::NotFound ? Result::Missing : static_cast<Result>(error);
}

}  // namespace orv
