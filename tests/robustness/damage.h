#pragma once

#include <string>

#include "robustness/chance.h"

namespace orv::test {

// Spoils a file's contents in one or more ways, mostly in its header, at the starts of its blocks
// and where it is in use. Gives an account of what it did.
std::string damage(std::string& bytes, Chance& chance);

}  // namespace orv::test
