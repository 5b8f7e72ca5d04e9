#!/usr/bin/env bash
# Builds every benchmark program of bench/ in Release into build-bench/, runs them one after the
# other and prints one table: each benchmark's time per iteration and counters, and each
# program's peak memory. A new program in bench/ shows up in the table by itself.
# Usage: tools/bench.sh [PROGRAM...]   (every program by default; e.g. tools/bench.sh stage_bench)
# The numbers are wall-clock: run it on a quiet machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$root/build-bench"

"$root/tools/install-packages.sh" "$root/tools/debian-packages.txt" "$root/tools/bench-packages.txt"
if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
programs=("$@")
if ((${#programs[@]} == 0)); then
  for source in "$root"/bench/*.cpp; do
    programs+=("$(basename "$source" .cpp)")
  done
fi
cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${programs[@]}"

out="$build_dir/results"
mkdir -p "$out" "$build_dir/tmp"
failed=0
for program in "${programs[@]}"; do
  echo "running $program..." >&2
  if ! GAME_DATA_DIR="$root/data" GAME_TEST_TMP="$build_dir/tmp" /usr/bin/time -f '%M' -o "$out/$program.rss" \
      "$build_dir/bench/$program" --benchmark_color=false --benchmark_counters_tabular=false \
      >"$out/$program.txt" 2>"$out/$program.log"; then
    echo "$program failed; see $out/$program.log" >&2
    failed=1
  fi
done

# Console lines are: name, time, unit, cpu time, unit, iterations, then name=value counters.
# Spread and variation rows of repeated benchmarks are left out; mean and median stay.
printf '%-22s %-44s %14s %14s %11s  %s\n' program benchmark time cpu iterations counters
for program in "${programs[@]}"; do
  awk -v program="$program" '
    /^BM_/ && $1 !~ /_(stddev|cv)$/ {
      counters = ""
      for (i = 7; i <= NF; i++) counters = counters " " $i
      printf "%-22s %-44s %11s %-2s %11s %-2s %11s %s\n", program, $1, $2, $3, $4, $5, $6, counters
    }
    /ERROR OCCURRED/ { printf "%-22s %-44s %s\n", program, $1, "skipped:" substr($0, index($0, "ERROR")) }
  ' "$out/$program.txt"
  if [[ -s "$out/$program.rss" ]]; then
    awk -v program="$program" 'END { printf "%-22s %-44s %11.1f MiB\n", program, "peak memory", $1 / 1024 }' "$out/$program.rss"
  fi
done
exit "$failed"
