#!/usr/bin/env bash
# The bounded fuzz pass: builds the libFuzzer targets listed in
# scripts/fuzz-targets.txt in the sanitizer build (build/asan: clang, ASan +
# UBSan, libFuzzer coverage on every library, so only the targets' own files
# are compiled here once the tests are built), writes each target's seed corpus
# and runs each target for the given time, at most JOBS at once. Any crash,
# leak, time-out (one input over FUZZ_TIMEOUT seconds) or out-of-memory (over
# 2048 MB) fails the pass; the failing input is kept as
# build/asan/fuzz/artifacts/<target>/crash-* (or leak-, timeout-, oom-) and
# replays with: build/asan/bin/fuzz/<target> <that file>. Each seed is run once
# on its own first, and the report names the slowest with its time (a slow seed
# makes every input derived from it slow, and the target's rate with it).
# Usage: scripts/fuzz.sh [seconds per target, default 600] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:-600}"
shift || true
JOBS="${JOBS:-$(nproc)}"
FUZZ_TIMEOUT="${FUZZ_TIMEOUT:-10}"
BUILD=build/asan/fuzz
BIN=build/asan/bin/fuzz

# name -> seed writer and options, in the list's order.
names=()
declare -A seeders options
while read -r fuzzer seeder rest; do
  case "$fuzzer" in "" | "#"*) continue ;; esac
  if [ -z "$seeder" ]; then
    echo "fuzz: scripts/fuzz-targets.txt: $fuzzer has no seed writer" >&2
    exit 2
  fi
  if [ $# -gt 0 ] && ! [[ " $* " == *" $fuzzer "* ]]; then continue; fi
  names+=("$fuzzer")
  seeders[$fuzzer]="$seeder"
  options[$fuzzer]="$rest"
done < scripts/fuzz-targets.txt
if [ ${#names[@]} -eq 0 ]; then
  echo "fuzz: no target of scripts/fuzz-targets.txt matches: $*" >&2
  exit 2
fi

[ -f build/asan/CMakeCache.txt ] || cmake --preset asan > /dev/null
targets=()
for n in "${names[@]}"; do targets+=("$n" "${seeders[$n]}"); done
cmake --build --preset asan -j "$JOBS" --target "${targets[@]}"

# One target: fresh seeds, each run once (the seeds' times go to their own
# log), then the timed run; its output goes to its log.
run_one() {
  local name=$1 corpus="$BUILD/corpus/$1" artifacts="$BUILD/artifacts/$1"
  rm -rf "$corpus" "$artifacts"
  mkdir -p "$corpus" "$artifacts"
  "$BIN/${seeders[$name]}" "$corpus" || return 1
  export ASAN_OPTIONS="abort_on_error=0:detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  "$BIN/$name" -rss_limit_mb=2048 -timeout="$FUZZ_TIMEOUT" -artifact_prefix="$artifacts/" ${options[$name]} \
    "$corpus"/* > "$BUILD/logs/$name.seeds.log" 2>&1 || { cat "$BUILD/logs/$name.seeds.log"; return 1; }
  "$BIN/$name" -max_total_time="$SECONDS_PER_TARGET" -rss_limit_mb=2048 -timeout="$FUZZ_TIMEOUT" \
    -print_final_stats=1 -artifact_prefix="$artifacts/" ${options[$name]} "$corpus"
}

mkdir -p "$BUILD/logs"
echo "fuzz: ${#names[@]} targets, ${SECONDS_PER_TARGET} s each, $JOBS at once"
declare -A pids
failed=()
passed=0
# One of libFuzzer's final statistics from a target's log.
stat_of() { grep -m1 -o "stat::$1: *[0-9]*" "$BUILD/logs/$2.log" | grep -o '[0-9]*$'; }
# The slowest seed of a target's seed run: "<ms> ms (<seed>)".
slowest_seed() {
  grep -o 'Executed .* in [0-9]* ms' "$BUILD/logs/$1.seeds.log" |
    awk '{ sub(".*/", "", $2); if ($(NF-1) + 0 >= most) { most = $(NF-1) + 0; seed = $2 } }
         END { if (seed != "") print most " ms (" seed ")"; else print "none" }'
}
finish() {
  local name=$1
  if wait "${pids[$name]}"; then
    passed=$((passed + 1))
    echo "fuzz: $name passed ($(stat_of number_of_executed_units "$name") runs, $(stat_of average_exec_per_sec "$name") per second; slowest seed $(slowest_seed "$name"))"
  else
    failed+=("$name")
    echo "fuzz: $name FAILED; its log ($BUILD/logs/$name.log) ends:"
    tail -n 60 "$BUILD/logs/$name.log"
    for f in "$BUILD/artifacts/$name"/*; do
      [ -e "$f" ] && echo "fuzz: reproduce with: $BIN/$name $f"
    done
  fi
  unset "pids[$name]"
}
running=()
for n in "${names[@]}"; do
  run_one "$n" > "$BUILD/logs/$n.log" 2>&1 &
  pids[$n]=$!
  running+=("$n")
  if [ ${#running[@]} -ge "$JOBS" ]; then
    finish "${running[0]}"
    running=("${running[@]:1}")
  fi
done
for n in "${running[@]}"; do finish "$n"; done

echo "fuzz: $passed passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
