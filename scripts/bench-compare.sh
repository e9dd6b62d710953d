#!/usr/bin/env bash
# Compares the speed of the working tree with a commit: builds the release
# benchmark programs of REF (in a temporary worktree) and of the working tree,
# runs the two alternately several times, and prints per benchmark the median
# of the paired ratios old time / new time (above 1: the working tree is faster).
#
#   scripts/bench-compare.sh [options] REF [-- benchmark options]
#     -n RUNS         alternating rounds (default 5)
#     -t TARGETS      benchmark programs to build and run, comma-separated
#                     (default: every program of bench/CMakeLists.txt)
#     -j JOBS         build jobs (default: $JOBS, else 3)
#     --ref-bench     build REF with its own bench/ folder; by default REF is
#                     built with the working tree's, so both sides run the
#                     same benchmark code and benchmarks added since REF are
#                     measured against REF's code too (--same-bench, the
#                     default, is still accepted)
#     --together      run each program whole (all its benchmarks in one
#                     process) instead of each benchmark in a process of its own
#   Options after -- go to every benchmark program (e.g. --benchmark_filter=Decode).
#
# Times are CPU times (less disturbed by other work on a shared machine than
# wall time), except for a benchmark that times itself (UseManualTime, as one
# that waits on a child process does): its own time; each round runs old and
# new back to back, swapping which goes first. A benchmark alone in its process starts from a fresh heap; run
# together, it inherits the heap the benchmarks before it left (--together).
set -euo pipefail

runs=5
targets=""
jobs="${JOBS:-3}"
same_bench=1
together=0
ref=""
bench_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    -n) runs="$2"; shift 2 ;;
    -t) targets="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    --same-bench) same_bench=1; shift ;;
    --ref-bench) same_bench=0; shift ;;
    --together) together=1; shift ;;
    --) shift; bench_args=("$@"); break ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "bench-compare: unknown option $1" >&2; exit 2 ;;
    *) [ -z "$ref" ] || { echo "bench-compare: one REF only" >&2; exit 2; }; ref="$1"; shift ;;
  esac
done
[ -n "$ref" ] || { echo "usage: scripts/bench-compare.sh [-n RUNS] [-t TARGETS] [-j JOBS] [--ref-bench] [--together] REF [-- args]" >&2; exit 2; }
case "$runs" in ''|*[!0-9]*|0) echo "bench-compare: -n wants a positive number" >&2; exit 2 ;; esac

root="$(cd "$(dirname "$0")/.." && pwd)"
sha="$(git -C "$root" rev-parse --verify --quiet "$ref^{commit}")" || { echo "bench-compare: unknown commit $ref" >&2; exit 2; }

if [ -z "$targets" ]; then
  targets="$(sed -n 's/^add_executable(\([A-Za-z0-9_]*\).*/\1/p' "$root/bench/CMakeLists.txt" | paste -sd, -)"
fi
IFS=, read -r -a programs <<< "$targets"

tmp="$(mktemp -d "${TMPDIR:-/tmp}/bench-compare.XXXXXX")"
old_src="$tmp/ref"
cleanup() {
  git -C "$root" worktree remove --force "$old_src" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT

echo "bench-compare: REF $(git -C "$root" log -1 --format='%h %s' "$sha")"
git -C "$root" worktree add --detach --quiet "$old_src" "$sha"
if [ "$same_bench" = 1 ]; then
  rm -rf "$old_src/bench"
  cp -r "$root/bench" "$old_src/bench"
fi

build() {  # source folder, log name
  local log="$tmp/build-$2.log"
  echo "bench-compare: building $2 ($1/build/release)"
  if ! (cd "$1" && cmake --preset release && cmake --build --preset release -j"$jobs" --target "${programs[@]}") >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "bench-compare: the $2 build failed (log above)" >&2
    exit 1
  fi
}
# REF's programs one by one: one that does not build against REF's code (it
# uses something added since) leaves its old column empty.
build_old() {
  local log="$tmp/build-old.log"
  echo "bench-compare: building old ($old_src/build/release)"
  if ! (cd "$old_src" && cmake --preset release) >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "bench-compare: the old configure failed (log above)" >&2
    exit 1
  fi
  local p
  for p in "${programs[@]}"; do
    if ! (cd "$old_src" && cmake --build --preset release -j"$jobs" --target "$p") >>"$log" 2>&1; then
      echo "bench-compare: $p does not build at REF; its old column stays empty (log: $log)" >&2
    fi
  done
}
# Sources of the temporary tree hash like the working tree's when ccache's
# base_dir covers them, so a second comparison against the same REF is quick.
CCACHE_BASEDIR="$tmp" build_old
build "$root" new

# Old and new run each benchmark (each program with --together) back to back,
# so that both sides of a pair see the same load on a shared machine.
for p in "${programs[@]}"; do
  if [ "$together" = 1 ]; then
    echo "" > "$tmp/list-$p"  # one run of the whole program
  else
    "$root/build/release/bench/$p" --benchmark_list_tests "${bench_args[@]}" > "$tmp/list-$p"
  fi
done
for ((round = 1; round <= runs; round++)); do
  echo "bench-compare: round $round/$runs"
  for p in "${programs[@]}"; do
    while read -r name; do
      filter=()
      [ -n "$name" ] && filter=(--benchmark_filter="^$(printf '%s' "$name" | sed 's/[][\.*^$(){}+?|]/\\&/g')\$")
      order="old new"
      [ $((round % 2)) = 0 ] && order="new old"
      for side in $order; do
        src="$root"; [ "$side" = old ] && src="$old_src"
        # A benchmark that REF lacks leaves its old column empty.
        [ -x "$src/build/release/bench/$p" ] || continue
        "$src/build/release/bench/$p" "${bench_args[@]}" "${filter[@]}" \
          --benchmark_format=json 2>>"$tmp/$side.err" >> "$tmp/$side-$p-$round.jsonl" ||
          echo "bench-compare: $p $name ($side) exited with an error" >&2
      done
    done < "$tmp/list-$p"
  done
done

python3 - "$tmp" "$runs" "${programs[@]}" <<'EOF'
import json, statistics, sys

tmp, runs, programs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]

def runs_of(side, program, rnd):
    """The benchmark entries of one side's round: one JSON document per process run."""
    try:
        with open("%s/%s-%s-%d.jsonl" % (tmp, side, program, rnd)) as f:
            text = f.read()
    except FileNotFoundError:
        return []
    decoder, pos, out = json.JSONDecoder(), 0, []
    while True:
        while pos < len(text) and text[pos].isspace():
            pos += 1
        if pos >= len(text):
            return out
        doc, pos = decoder.raw_decode(text, pos)
        out.extend(doc.get("benchmarks", []))

def times(side, program, rnd):
    out = {}
    for b in runs_of(side, program, rnd):
        if b.get("run_type", "iteration") != "iteration":
            continue
        # one unit for both sides: nanoseconds
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
        # a benchmark timing itself ("/manual_time") reports its time as real_time
        key = "real_time" if b["name"].endswith("/manual_time") else "cpu_time"
        out[b["name"]] = b[key] * scale
    return out

def fmt(ns):
    for unit, div in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= div:
            return "%.3g %s" % (ns / div, unit)
    return "%.3g ns" % ns

print()
print("%-30s %12s %12s %8s %8s  %s" % ("benchmark", "old (median)", "new (median)", "new/old", "best", "per round"))
for p in programs:
    rounds = [(times("old", p, r), times("new", p, r)) for r in range(1, runs + 1)]
    names = []
    for o, n in rounds:
        for k in list(n) + list(o):
            if k not in names:
                names.append(k)
    for name in names:
        olds = [o[name] for o, n in rounds if name in o]
        news = [n[name] for o, n in rounds if name in n]
        ratios = [o[name] / n[name] for o, n in rounds if name in o and name in n]
        if not ratios:
            print("%-30s %12s %12s %8s %8s" % (name, fmt(statistics.median(olds)) if olds else "-",
                                               fmt(statistics.median(news)) if news else "-", "-", "-"))
            continue
        print("%-30s %12s %12s %8.2f %8.2f  %s" % (name, fmt(statistics.median(olds)), fmt(statistics.median(news)),
                                                   statistics.median(ratios), min(olds) / min(news),
                                                   " ".join("%.2f" % r for r in ratios)))
print()
print("new/old: speed of the working tree over REF's (old CPU time / new CPU time; a manual-time benchmark's own"
      " time), median of the rounds;")
print("best: the same from each side's fastest round.")
EOF
