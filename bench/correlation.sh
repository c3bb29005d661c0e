#!/usr/bin/env bash
# ORVCORR.EXE in a real terminal, side by side with a plain NumPy and SciPy script.
# Usage: bench/correlation.sh [series [periods [runs]]]        (3000 1265 5 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/programs.sh

# Without OpenBLAS, NumPy would multiply its matrices several times more slowly than it can.
install_packages "${build_packages[@]}" "${bench_packages[@]}" libopenblas0-pthread
build_programs ORVCORR.EXE orv-sample >/dev/null
exec /usr/bin/python3 -B bench/correlation/side_by_side.py build/bin "$@"
