#!/usr/bin/env bash
# ./run.sh       installs what is missing, builds, and opens the menu on the sample data, first
#                making it in sample-data/ if no VEKPARMS.IDX is there
# ./run.sh DIR   opens the menu in an existing data directory, replacing nothing in it
set -euo pipefail

fail() {
  echo "$1" >&2
  exit 1
}

# Whether the directory holds the parameters of the suite, whatever the case of their name.
holds_parameters() {
  [[ -n $(find "$1/" -maxdepth 1 -iname VEKPARMS.IDX 2>/dev/null) ]]
}

project=$(cd "$(dirname "$0")" && pwd)
data=${1:-$project/sample-data}
[[ $# -le 1 && $data != -* ]] || fail "usage: $0 [DIR]"
if (($# == 1)); then
  [[ -e $data ]] || fail "$data does not exist."
  holds_parameters "$data" ||
    fail "$data holds no VEKPARMS.IDX. Name the directory that the suite's programs start in."
fi

source "$project/scripts/packages.sh"
source "$project/scripts/programs.sh"
install_packages "${build_packages[@]}"
build_programs programs

# A sample-data/ without its parameters is a sample cut short or half deleted. It may hold trades
# entered since, so it is kept beside the new one.
if (($# == 0)) && [[ -n $(ls -A "$data" 2>/dev/null) ]] && ! holds_parameters "$data"; then
  kept=$data.$(date +%Y%m%d-%H%M%S)
  mv "$data" "$kept"
  echo "$data held no VEKPARMS.IDX, so it is now $kept and the sample is made anew." >&2
fi
holds_parameters "$data" || "$project/build/bin/orv-sample" "$data"
"$project/build/bin/orv-sample" --link "$data"
cd "$data"
exec "$project/build/bin/ORV.EXE"
