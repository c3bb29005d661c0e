#pragma once

namespace orv {

// Which way a walk through records or keys in their order goes. The value is one step.
enum class WalkDirection { Backward = -1, Forward = 1 };

}  // namespace orv
