#!/usr/bin/env bash
# The bounded fuzz pass: builds the libFuzzer targets listed in
# scripts/fuzz-targets.txt with clang (ASan + UBSan, coverage on every library)
# in build/fuzz, writes each target's seed corpus and runs each target for the
# given time, at most JOBS at once. Any crash, leak, time-out (one input over
# FUZZ_TIMEOUT seconds) or out-of-memory (over 2048 MB) fails the pass; the
# failing input is kept as build/fuzz/artifacts/<target>/crash-* (or leak-,
# timeout-, oom-) and replays with: build/fuzz/bin/<target> <that file>.
# Usage: scripts/fuzz.sh [seconds per target, default 600] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:-600}"
shift || true
JOBS="${JOBS:-$(nproc)}"
FUZZ_TIMEOUT="${FUZZ_TIMEOUT:-10}"
BUILD=build/fuzz
# Line tables are enough for the traces; -O1 compiles the generated records
# markedly faster than -O2 and still fuzzes at full speed.
FUZZ_OPT="-O1 -gline-tables-only -DNDEBUG"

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

mkdir -p "$BUILD"
CC="$PWD/scripts/fuzz-clang.sh" CXX="$PWD/scripts/fuzz-clang++.sh" cmake -S . -B "$BUILD" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_FUZZ=ON -DLUMORA_SANITIZE=ON \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$FUZZ_OPT" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$FUZZ_OPT" \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$PWD/$BUILD/bin" \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link > "$BUILD/configure.log" ||
  { cat "$BUILD/configure.log"; exit 1; }
targets=()
for n in "${names[@]}"; do targets+=("$n" "${seeders[$n]}"); done
cmake --build "$BUILD" -j "$JOBS" --target "${targets[@]}"

# One target: fresh seeds, then the timed run; its output goes to its log.
run_one() {
  local name=$1 corpus="$BUILD/corpus/$1" artifacts="$BUILD/artifacts/$1"
  rm -rf "$corpus" "$artifacts"
  mkdir -p "$corpus" "$artifacts"
  "$BUILD/bin/${seeders[$name]}" "$corpus" &&
    ASAN_OPTIONS="abort_on_error=0:detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      "$BUILD/bin/$name" -max_total_time="$SECONDS_PER_TARGET" -rss_limit_mb=2048 -timeout="$FUZZ_TIMEOUT" \
      -print_final_stats=1 -artifact_prefix="$artifacts/" ${options[$name]} "$corpus"
}

mkdir -p "$BUILD/logs"
echo "fuzz: ${#names[@]} targets, ${SECONDS_PER_TARGET} s each, $JOBS at once"
declare -A pids
failed=()
passed=0
finish() {
  local name=$1
  if wait "${pids[$name]}"; then
    passed=$((passed + 1))
    echo "fuzz: $name passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/logs/$name.log" | grep -o '[0-9]*$') runs)"
  else
    failed+=("$name")
    echo "fuzz: $name FAILED; its log ($BUILD/logs/$name.log) ends:"
    tail -n 60 "$BUILD/logs/$name.log"
    for f in "$BUILD/artifacts/$name"/*; do
      [ -e "$f" ] && echo "fuzz: reproduce with: $BUILD/bin/$name $f"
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
