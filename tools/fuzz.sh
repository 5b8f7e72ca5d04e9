#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each one from its seed
# corpus (fuzz/corpus/<target>/) for a while. Not part of ./test.
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]   (60 seconds each, every target by default)
# FUZZ_JOBS runs that many targets at once (default 1). New inputs a run finds stay in
# build-fuzz/corpus/<target>/; a crashing input is written to build-fuzz/crashes/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$root/build-fuzz"
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))

"$root/tools/install-packages.sh" "$root/tools/debian-packages.txt" "$root/tools/fuzz-packages.txt"
if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DGAME_FUZZ=ON
fi
cmake --build "$build_dir" --target fuzzers --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for program in "$build_dir"/fuzz/fuzz_*; do
    [[ -x "$program" ]] && targets+=("$(basename "${program#"$build_dir"/fuzz/fuzz_}")")
  done
fi

# The prefs target writes its store on every input; a memory folder keeps that quick.
scratch=/dev/shm
[[ -d "$scratch" && -w "$scratch" ]] || scratch="$build_dir/tmp"
mkdir -p "$scratch" "$build_dir/crashes" "$build_dir/logs"

run_target() {
  local name=$1 corpus="$build_dir/corpus/$1"
  mkdir -p "$corpus"
  if TMPDIR="$scratch" "$build_dir/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build_dir/crashes/$name-" "$corpus" "$root/fuzz/corpus/$name" \
      >"$build_dir/logs/$name.log" 2>&1; then
    echo "ok      $name ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build_dir/logs/$name.log" | grep -o '[0-9]*$') inputs)"
  else
    echo "FAILED  $name (see build-fuzz/logs/$name.log and build-fuzz/crashes/)"
    return 1
  fi
}

failed=0
running=0
for name in "${targets[@]}"; do
  if ((running >= ${FUZZ_JOBS:-1})); then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_target "$name" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
