#!/usr/bin/env bash
# Installs what is missing, builds the optimised programs into build/bin/ and runs every test.
# Arguments go to ctest, as in: ./test.sh -R correlation
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_packages "${build_packages[@]}" "${test_packages[@]}"
cmake --preset release
cmake --build --preset release
ctest --preset release -j "$(nproc)" "$@"
