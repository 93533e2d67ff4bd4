#!/usr/bin/env bash
# Line coverage of layer/ by the fuzzers over their corpora, per subsystem folder, and of host/:
# runs each fuzzer of the fuzz-coverage build once over its corpus folders and sums llvm-cov's
# report; then which of layer/'s window-making calls and reply receivers ran.
#
#   cmake --preset fuzz-coverage && cmake --build --preset fuzz-coverage
#   fuzz/coverage.sh SCREEN_CORPUS REPLY_CORPUS SAVED_FILES_CORPUS
#
# Each corpus is a folder, or several joined by ":" (a run's corpus and its seeds, say), or "-" to
# leave that fuzzer out. JOBS (default 4) processes share the inputs. The merged profile, llvm-cov's
# report per file, the list of window-making calls (windows.txt: reached or missed, file:line,
# count) and the list of reply receivers (receivers.txt, fuzz/coverage_receivers.py says which
# they are) are left in build/fuzz-coverage/coverage/; the receivers that ran no line are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz-coverage
out=$build/coverage
[ $# -eq 3 ] || {
  echo "usage: fuzz/coverage.sh SCREEN_CORPUS|- REPLY_CORPUS|- SAVED_FILES_CORPUS|- (a corpus: DIR[:DIR...])" >&2
  exit 2
}
rm -rf "$out"
mkdir -p "$out"
objects=()
run() {
  local fuzzer=$1 corpus=$2 dirs
  [ "$corpus" = "-" ] && return
  IFS=: read -ra dirs <<< "$corpus"
  for d in "${dirs[@]}"; do [ -d "$d" ] || { echo "no corpus folder $d" >&2; exit 2; }; done
  find "${dirs[@]}" -type f -print0 |
    LLVM_PROFILE_FILE="$out/$fuzzer-%p.profraw" ASAN_OPTIONS=detect_leaks=0 \
      xargs -0 -P "${JOBS:-4}" -n 100 "$build/fuzz/$fuzzer" -runs=1 >> "$out/$fuzzer.log" 2>&1
  objects+=("$build/fuzz/$fuzzer")
}
run screen_fuzzer "$1"
run reply_fuzzer "$2"
run saved_files_fuzzer "$3"
[ ${#objects[@]} -gt 0 ] || { echo "no corpus given" >&2; exit 2; }
llvm-profdata merge -sparse "$out"/*.profraw -o "$out/fuzz.profdata"
args=("${objects[0]}")
for o in "${objects[@]:1}"; do args+=(-object "$o"); done
llvm-cov report "${args[@]}" -instr-profile="$out/fuzz.profdata" > "$out/report.txt"
# Per folder of layer/, then host/ as one: the report's columns are file, regions, missed, cover,
# functions, missed, executed, lines, missed, cover, ...
awk '
  $1 ~ /^layer\// {
    n = split($1, p, "/"); folder = (n > 2 ? p[2] : ".")
    lines[folder] += $8; missed[folder] += $9; all += $8; allMissed += $9
  }
  $1 ~ /^host\// { host += $8; hostMissed += $9 }
  END {
    printf "%-14s %8s %8s %7s\n", "folder", "lines", "covered", "cover"
    for (d in lines) printf "%-14s %8d %8d %6.1f%%\n", d, lines[d], lines[d] - missed[d], 100 * (lines[d] - missed[d]) / lines[d] | "sort"
    close("sort")
    printf "%-14s %8d %8d %6.1f%%\n", "layer/", all, all - allMissed, 100 * (all - allMissed) / all
    if (host) printf "%-14s %8d %8d %6.1f%%\n", "host/", host, host - hostMissed, 100 * (host - hostMissed) / host
  }' "$out/report.txt"
# The windows: every call in layer/ (tests aside) that makes a window or frame window
# (ZUWindow::window, FrameWindow::frameWnd, the framework's NewWindow and NewZUWindowNode) or
# builds one from a window layout (getUiById, the framework's getUIEdit_Node), each with its
# count; a call that ran opened its window at least once.
windows=$out/windows.txt
# Line counts of layer/'s files (lcov's DA lines), as "file:line count".
llvm-cov export "${args[@]}" -instr-profile="$out/fuzz.profdata" -format=lcov 2>/dev/null |
  awk '/^SF:/ { f = $0; sub(/^SF:/, "", f); sub(/^.*\/layer\//, "layer/", f) }
       /^DA:/ { split(substr($0, 4), d, ","); print f ":" d[1], d[2] }' > "$out/lines.txt"
grep -rnE 'ZUWindow::window\(\)|FrameWindow::frameWnd\(\)|\bNewWindow\(\)|\bNewZUWindowNode\(\)|getUiById\(|\bgetUIEdit_Node\(' layer --include='*.cpp' |
  grep -v '_test\.cpp:' | grep -vE '^[^:]+:[0-9]+:(std::shared_ptr|[[:space:]]*//)' | cut -d: -f1,2 |
  awk 'NR == FNR { if (!($1 in count) || $2 + 0 > count[$1] + 0) count[$1] = $2; next }
       { c = ($0 in count) ? count[$0] : 0; printf "%-8s %s (%s)\n", (c > 0 ? "reached" : "missed"), $0, c }' \
    "$out/lines.txt" - > "$windows"
printf 'windows: %d of %d window-making calls ran (%s)\n' "$(grep -c '^reached' "$windows")" "$(wc -l < "$windows")" "$windows"
# The reply receivers: the handlers, subscribers, routes and reply entries the modules register,
# and the readers named for a reply (fuzz/coverage_receivers.py), each with its count.
receivers=$out/receivers.txt
llvm-cov export "${args[@]}" -instr-profile="$out/fuzz.profdata" -skip-expansions 2>/dev/null |
  python3 fuzz/coverage_receivers.py . > "$receivers"
printf 'receivers: %d of %d reply receivers ran (%s)\n' "$(grep -c '^reached' "$receivers")" "$(wc -l < "$receivers")" "$receivers"
grep -v '^reached' "$receivers" || true
