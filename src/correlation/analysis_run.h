#pragma once

#include "correlation/kinds.h"

namespace orv::correlation {

// Runs one analysis of the kind after another, each from the form to its result, until ESC in the
// form; one that fails leads back to the form. AllPairs runs only once.
//
// The saved request is valid only while the table on disk is whole and is the one it describes.
void run_analysis(Kind kind);

}  // namespace orv::correlation
