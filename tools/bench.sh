#!/usr/bin/env bash
# Builds every benchmark program of bench/ in Release into build-bench/, runs them one after the
# other and prints one table: each benchmark's time per iteration and counters, and each
# program's peak memory. A new program in bench/ shows up in the table by itself.
# Usage: tools/bench.sh [PROGRAM...]   (every program by default; e.g. tools/bench.sh stage_bench)
# The numbers are wall-clock: run it on a quiet machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$root/build-bench"

"$root/tools/install-packages.sh" "$root/tools/debian-packages.txt" "$root/tools/bench-packages.txt" >&2
# Only the table goes to standard output.
if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
fi
programs=("$@")
if ((${#programs[@]} == 0)); then
  for source in "$root"/bench/*.cpp; do
    programs+=("$(basename "$source" .cpp)")
  done
fi
cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${programs[@]}" >&2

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

# The table, one row a benchmark and one a program's peak memory. Console lines are: name, time,
# unit, cpu time, unit, iterations, then name=value counters. Spread and variation rows of
# repeated benchmarks are left out; mean and median stay.
rows="$out/table.tsv"
: >"$rows"
for program in "${programs[@]}"; do
  awk -v program="$program" -v OFS='\t' '
    /^BM_/ && $1 !~ /_(stddev|cv)$/ {
      counters = ""
      for (i = 7; i <= NF; i++) counters = counters (i > 7 ? " " : "") $i
      print program, $1, $2 " " $3, $4 " " $5, $6, counters
    }
    /ERROR OCCURRED/ { print program, $1, "skipped", "", "", substr($0, index($0, "ERROR")) }
  ' "$out/$program.txt" >>"$rows"
  if [[ -s "$out/$program.rss" ]]; then
    awk -v program="$program" -v OFS='\t' 'END { printf "%s\tpeak memory\t%.1f MiB\t\t\t\n", program, $1 / 1024 }' \
      "$out/$program.rss" >>"$rows"
  fi
done
awk -F '\t' '
  NR == FNR { for (i = 1; i <= 2; i++) if (length($i) > width[i]) width[i] = length($i); next }
  function row(program, benchmark, time, cpu, iterations, counters,    line) {
    line = sprintf("%-*s  %-*s  %12s  %12s  %10s  %s", width[1], program, width[2], benchmark, time, cpu, iterations, counters)
    sub(/ +$/, "", line)
    print line
  }
  FNR == 1 { row("program", "benchmark", "time", "cpu", "iterations", "counters") }
  { row($1, $2, $3, $4, $5, $6) }
' "$rows" "$rows"
exit "$failed"
