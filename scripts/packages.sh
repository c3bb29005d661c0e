# Sourced by the other scripts: the Debian packages that they need, and how to get them.

build_packages=(g++ cmake ninja-build libncurses-dev ncurses-term)
# What bench/correlation.sh runs beside the programs, which the tests run once too: tmux is the
# terminal that ORVCORR.EXE is timed in, and NumPy and SciPy run the script it is compared with.
bench_packages=(tmux python3-numpy python3-scipy)
# The test programs are written with GoogleTest and its matchers, from libgtest-dev and
# libgmock-dev; tests/end_to_end drives the programs through tmux; libdbd-xbase-perl has dbf_dump
# and index_dump, an outside dBASE reader against which tests/dbase checks the tables and indexes.
test_packages=(libgtest-dev libgmock-dev libdbd-xbase-perl "${bench_packages[@]}")

# Installs those of the named packages that are missing. Without sudo, and not as root, it gives
# the command that installs them as root, and ends the script.
install_packages() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian or Ubuntu system; assuming the equivalents of: $*" >&2
    return
  fi
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null || {
      printf 'Install the missing packages as root, then try again:\n  apt-get install %s\n' \
        "${missing[*]}" >&2
      exit 1
    }
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
