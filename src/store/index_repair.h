#pragma once

#include <cstddef>

#include "store/keyed_pair.h"

namespace orv {

// Reads every index through and puts right what a change that was cut off left behind: leftover
// keys, old links and separators, and empty nodes. Anything else that is wrong is noted in the pair
// as damage, and then nothing is written: a change could only make such a file worse.
void repair_indexes(KeyedPair& pair, std::size_t record_length);

}  // namespace orv
