#!/usr/bin/env bash
# ./run.sh       installs what is missing, builds, and opens the menu on the sample data
# ./run.sh DIR   opens the menu in an existing data directory, replacing nothing in it
set -euo pipefail

fail() {
  echo "$1" >&2
  exit 1
}

project=$(cd "$(dirname "$0")" && pwd)
data=${1:-$project/sample-data}
[[ $# -le 1 && $data != -* ]] || fail "usage: $0 [DIR]"
if (($# == 1)) && [[ -z $(find "$data/" -maxdepth 1 -iname VEKPARMS.IDX 2>/dev/null) ]]; then
  fail "$data holds no VEKPARMS.IDX. Name the directory that the suite's programs start in."
fi

source "$project/scripts/packages.sh"
source "$project/scripts/programs.sh"
install_packages "${build_packages[@]}"
build_programs programs

[[ -e $data ]] || "$project/build/bin/orv-sample" "$data"
"$project/build/bin/orv-sample" --link "$data"
cd "$data"
exec "$project/build/bin/ORV.EXE"
