#!/usr/bin/env bash
# Shared by ./play and ./test: install missing Debian packages, then configure and build.
# Usage: tools/setup.sh BUILD_DIR [extra cmake args...]
# CMAKE_BUILD_PARALLEL_LEVEL caps the compile jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1; shift

"$root/tools/install-packages.sh" "$root/tools/debian-packages.txt"

if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
