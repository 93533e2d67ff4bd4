#!/usr/bin/env bash
# Line coverage of layer/ by the fuzzers over their corpora, per subsystem folder: runs each
# fuzzer of the fuzz-coverage build once over its corpus folders and sums llvm-cov's report.
#
#   cmake --preset fuzz-coverage && cmake --build --preset fuzz-coverage
#   fuzz/coverage.sh SCREEN_CORPUS_DIR REPLY_CORPUS_DIR
#
# Either folder may be given as "-" to leave that fuzzer out. JOBS (default 4) processes share
# the inputs. The merged profile and llvm-cov's report per file are left in
# build/fuzz-coverage/coverage/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz-coverage
out=$build/coverage
[ $# -eq 2 ] || { echo "usage: fuzz/coverage.sh SCREEN_CORPUS_DIR|- REPLY_CORPUS_DIR|-" >&2; exit 2; }
rm -rf "$out"
mkdir -p "$out"
objects=()
run() {
  local fuzzer=$1 corpus=$2
  [ "$corpus" = "-" ] && return
  find "$corpus" -type f -print0 |
    LLVM_PROFILE_FILE="$out/$fuzzer-%p.profraw" ASAN_OPTIONS=detect_leaks=0 \
      xargs -0 -P "${JOBS:-4}" -n 100 "$build/fuzz/$fuzzer" -runs=1 >> "$out/$fuzzer.log" 2>&1
  objects+=("$build/fuzz/$fuzzer")
}
run screen_fuzzer "$1"
run reply_fuzzer "$2"
[ ${#objects[@]} -gt 0 ] || { echo "no corpus given" >&2; exit 2; }
llvm-profdata merge -sparse "$out"/*.profraw -o "$out/fuzz.profdata"
args=("${objects[0]}")
for o in "${objects[@]:1}"; do args+=(-object "$o"); done
llvm-cov report "${args[@]}" -instr-profile="$out/fuzz.profdata" > "$out/report.txt"
# Per folder: the report's columns are file, regions, missed, cover, functions, missed, executed,
# lines, missed, cover, ...
awk '
  $1 ~ /^layer\// {
    n = split($1, p, "/"); folder = (n > 2 ? p[2] : ".")
    lines[folder] += $8; missed[folder] += $9; all += $8; allMissed += $9
  }
  END {
    printf "%-14s %8s %8s %7s\n", "folder", "lines", "covered", "cover"
    for (d in lines) printf "%-14s %8d %8d %6.1f%%\n", d, lines[d], lines[d] - missed[d], 100 * (lines[d] - missed[d]) / lines[d] | "sort"
    close("sort")
    printf "%-14s %8d %8d %6.1f%%\n", "layer/", all, all - allMissed, 100 * (all - allMissed) / all
  }' "$out/report.txt"
