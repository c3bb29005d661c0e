#!/usr/bin/env bash
# Formats every C++ file in place; with --check, only fails when one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[[ ${1:-} != --check ]] || options=(--dry-run --Werror)
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -exec clang-format "${options[@]}" {} +
