# Sourced by the scripts that need programs but not the tests.

# Builds the named targets in build/, optimised. A new build/ is configured without the tests; one
# that ./test.sh configured keeps them, so that ctest there never runs test programs left behind.
build_programs() {
  local project
  project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  if [[ -f $project/build/CMakeCache.txt ]]; then
    cmake -S "$project" -B "$project/build" >/dev/null
  else
    cmake -S "$project" --preset release -DBUILD_TESTING=OFF >/dev/null
  fi
  cmake --build "$project/build" --target "$@"
}
