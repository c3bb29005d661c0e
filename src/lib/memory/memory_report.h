#pragma once

#include <span>
#include <string_view>

#include "lib/result.h"
#include "platform/memory.h"

namespace orv {

// Writes the heap's counters and a table of the memory blocks to a new text file, and shows
// nothing. Gives the error number when the text could not be written; a file that cannot be created
// is passed over, with Ok.
Result write_memory_report(std::string_view path, std::span<const platform::MemoryBlock> blocks =
                                                      platform::memory_blocks());

}  // namespace orv
