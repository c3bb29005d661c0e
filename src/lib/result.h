#pragma once

#include "platform/error.h"

namespace orv {

// How an operation ended. The values are the suite's result codes; those above EndOfTable are
// run-time error numbers, of which any may occur.
enum class [[nodiscard]] Result{
    Missing = -1,  // No such file or item, and nothing was shown.
    Ok = 0,
    Failed = 1,  // A failure already shown to the user, or an item skipped.
    Escaped = 2,  EndOfTable = 3, IoError = 5, DiskFull = 28,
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
