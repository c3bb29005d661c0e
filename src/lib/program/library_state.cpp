/*
 * Holds the one LibraryState, built at the first call.
 */
#include "lib/program/library_state.h"

namespace orv {

LibraryState& library_state() {
  static LibraryState state;
  return state;
}

}  // namespace orv
