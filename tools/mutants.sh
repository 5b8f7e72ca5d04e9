#!/usr/bin/env bash
# Plants each one-line fault of tools/mutants.txt, one at a time, in a scratch copy of this tree,
# builds the test program that owns the code and runs it: the fault is caught when that program
# fails. Prints one line per fault and exits 1 when any is missed. Not part of ./test.
# Usage: tools/mutants.sh [NAME...]   (every listed fault by default)
# The copy and its build live in MUTANTS_DIR (default /tmp/mutants-<folder>-<user>) and are kept,
# so a second run rebuilds only what changed. The tree it is run from is never written to.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL cap the jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
list="$root/tools/mutants.txt"
scratch=${MUTANTS_DIR:-${TMPDIR:-/tmp}/mutants-$(basename "$root")-$(id -un)}
source_dir="$scratch/src"
build_dir="$scratch/build"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
test_jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}

case "$scratch" in
  "$root" | "$root"/*) echo "mutants: MUTANTS_DIR must lie outside the tree" >&2; exit 2 ;;
esac
"$root/tools/install-packages.sh" "$root/tools/debian-packages.txt"

# The tree as it stands (committed or not), copied with its file times so that an unchanged file
# is not rebuilt; a file deleted from the tree goes from the copy too.
copy_tree() {
  rm -rf "$source_dir"
  mkdir -p "$source_dir"
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) | tar -C "$source_dir" -xpf -
}

# Reads the list: blocks of "name:", "test:", "file:", "from:" and "to:" lines, "#" for notes.
names=() tests=() files=() froms=() tos=()
read_list() {
  local line key value name="" test="" file="" from="" to=""
  flush() {
    if [[ -n "$name" ]]; then
      if [[ -z "$test" || -z "$file" || -z "$from" ]]; then
        echo "mutants: '$name' needs test:, file: and from: lines" >&2
        exit 2
      fi
      names+=("$name") tests+=("$test") files+=("$file") froms+=("$from") tos+=("$to")
    fi
    name="" test="" file="" from="" to=""
  }
  while IFS= read -r line || [[ -n "$line" ]]; do
    [[ "$line" =~ ^[[:space:]]*(#|$) ]] && continue
    key=${line%%:*}
    value=${line#*: }
    [[ "$value" == "$line" ]] && value=""
    case "$key" in
      name) flush; name=$value ;;
      test) test=$value ;;
      file) file=$value ;;
      from) from=$value ;;
      to) to=$value ;;
      *) echo "mutants: unknown line '$line'" >&2; exit 2 ;;
    esac
  done <"$list"
  flush
}

# replace FILE FROM TO: FROM must occur exactly once ("\n" in either stands for a line break);
# the file is left alone otherwise.
replace() {
  FROM=$2 TO=$3 perl -e '
    my $path = shift;
    open(my $in, "<", $path) or die "cannot read\n";
    local $/;
    my $text = <$in>;
    close($in);
    my ($from, $to) = ($ENV{FROM}, $ENV{TO});
    s/\\n/\n/g for $from, $to;
    my $count = () = $text =~ /\Q$from\E/g;
    die "found $count times\n" if $count != 1;
    $text =~ s/\Q$from\E/$to/;
    open(my $out, ">", $path) or die "cannot write\n";
    print $out $text;
    close($out) or die "cannot write\n";' "$1"
}

# run_program NAME: the CTest tests of one test program (its shards too).
run_program() {
  ctest --test-dir "$build_dir" -R "^$1(_[0-9]+)?\$" --parallel "$test_jobs" --timeout 600 >"$scratch/last.log" 2>&1
}

# All of it in one function, read whole before it runs: an edit of this file meanwhile cannot
# change what a running copy does.
main() {
  read_list
  wanted=("$@")
  copy_tree
  # A run stopped with a fault in place left its objects built from it: rebuild that file.
  dirty="$scratch/dirty"
  if [[ -f "$dirty" ]]; then
    touch "$source_dir/$(cat "$dirty")"
    rm -f "$dirty"
  fi
  if [[ ! -f "$build_dir/build.ninja" ]]; then
    cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  echo "mutants: building the unchanged copy in $scratch"
  cmake --build "$build_dir" --parallel "$jobs" >"$scratch/build.log" 2>&1 || {
    echo "mutants: the unchanged tree does not build (see $scratch/build.log)" >&2
    exit 2
  }

  declare -A baseline=()
  missed=0
  for i in "${!names[@]}"; do
    name=${names[$i]} test=${tests[$i]} file=${files[$i]}
    if ((${#wanted[@]} > 0)) && [[ ! " ${wanted[*]} " == *" $name "* ]]; then
      continue
    fi
    if [[ -z "${baseline[$test]:-}" ]]; then
      if run_program "$test"; then
        baseline[$test]=ok
      else
        echo "mutants: $test fails without any fault (see $scratch/last.log)" >&2
        exit 2
      fi
    fi
    target="$source_dir/$file"
    saved="$scratch/saved"
    cp -p "$target" "$saved"
    echo "$file" >"$dirty"
    if ! replace "$target" "${froms[$i]}" "${tos[$i]}" 2>"$scratch/replace.log"; then
      echo "BROKEN  $name: the line to change is not in $file ($(cat "$scratch/replace.log"))"
      rm -f "$dirty"
      missed=1
      continue
    fi
    if ! cmake --build "$build_dir" --target "$test" --parallel "$jobs" >"$scratch/build.log" 2>&1; then
      result="BROKEN  $name: does not build"
      missed=1
    elif run_program "$test"; then
      result="missed  $name ($test stays green)"
      missed=1
    else
      result="caught  $name ($test)"
    fi
    # Built again at once: the next copy brings the file's old time, older than the fault's objects.
    cp "$saved" "$target"
    touch "$target"
    cmake --build "$build_dir" --target "$test" --parallel "$jobs" >"$scratch/build.log" 2>&1 || true
    rm -f "$dirty"
    echo "$result"
  done
  return "$missed"
}

main "$@"
exit $?
