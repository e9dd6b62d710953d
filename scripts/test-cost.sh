#!/usr/bin/env bash
# What CI costs: clones this repository's HEAD (and REF, when given) into a
# temporary folder, runs what CI runs there (.ci/run: the README's run command
# headless, then its test command) with the compiler cache off, and prints wall
# time and CPU-seconds (user + system of every process), whole and by stage:
# dependencies, the release build, the headless run, the sanitizer build, test
# run, fuzz build and fuzz pass. With REF, runs REF's tree first, then HEAD's,
# and prints the ratios new/old.
# Usage: scripts/test-cost.sh [--keep] [REF]
#   taskset -c 0,1 scripts/test-cost.sh 5eb6fdf   # the figures on 2 cores
# Commit first: the clone holds only what is committed. The test command runs
# with JOBS = nproc (what taskset allows); each clone needs about 15 GB of disk.
set -euo pipefail
keep=0
if [ "${1:-}" = "--keep" ]; then keep=1; shift; fi
ref="${1:-}"
repo="$(cd "$(dirname "$0")/.." && git rev-parse --show-toplevel)"
work="$(mktemp -d "${TMPDIR:-/tmp}/lumora-cost.XXXXXX")"
[ $keep -eq 1 ] || trap 'rm -rf "$work"' EXIT

# Shims ahead of PATH time the stages: `bash scripts/install-deps.sh` is the
# dependencies; `bash scripts/run.sh` the run command, cmake inside it the
# release build and the rest of it (but its dependencies) the headless run;
# `bash scripts/fuzz.sh` the fuzz stage, cmake inside it the fuzz build and the
# rest of it the fuzz pass; `bash scripts/check-alone.sh` the check that each
# changed source compiles alone; any other cmake the sanitizer build, ctest the
# test run. Bash's `time` counts every waited-for descendant.
shims="$work/shims"
mkdir -p "$shims"
cat > "$shims/timed" <<'EOF'
#!/bin/bash
# timed STAGE PROGRAM ARGS...: runs PROGRAM and appends "STAGE wall user sys".
stage=$1; shift
TIMEFORMAT="$stage %R %U %S"
{ time "$@" 2>&3 3>&-; } 3>&2 2>> "$LUMORA_COST_LOG"
EOF
cat > "$shims/bash" <<'EOF'
#!/bin/bash
case "${1:-}" in
  scripts/install-deps.sh)
    stage=deps
    [ -n "${LUMORA_COST_IN_RUN:-}" ] && stage=rundeps
    exec "$LUMORA_COST_SHIMS/timed" $stage /bin/bash "$@" ;;
  scripts/run.sh) LUMORA_COST_IN_RUN=1 exec "$LUMORA_COST_SHIMS/timed" runcmd /bin/bash "$@" ;;
  scripts/fuzz.sh) LUMORA_COST_IN_FUZZ=1 exec "$LUMORA_COST_SHIMS/timed" fuzz /bin/bash "$@" ;;
  scripts/check-alone.sh) exec "$LUMORA_COST_SHIMS/timed" alone /bin/bash "$@" ;;
esac
exec /bin/bash "$@"
EOF
for tool in cmake ctest; do
  cat > "$shims/$tool" <<EOF
#!/bin/bash
stage=build
[ "$tool" = ctest ] && stage=test
[ -n "\${LUMORA_COST_IN_FUZZ:-}" ] && stage=fuzzbuild
[ -n "\${LUMORA_COST_IN_RUN:-}" ] && stage=release
# The real program, found at run time: the dependencies stage may install it.
real=\$(PATH="\${PATH//\$LUMORA_COST_SHIMS:/}" command -v $tool)
exec "\$LUMORA_COST_SHIMS/timed" \$stage "\$real" "\$@"
EOF
done
chmod +x "$shims"/*

# measure NAME COMMIT: clone, run what CI runs, leave NAME.log (stages) and
# NAME.out (the command's output).
measure() {
  local name=$1 commit=$2 dir="$work/$1"
  git clone -q --no-local "$repo" "$dir"
  git -C "$dir" checkout -q --detach "$commit"
  echo "test-cost: $name: $(git -C "$dir" log -1 --format='%h %s' "$commit")"
  echo "test-cost: $name: running .ci/run on $(nproc) cores (output in $work/$name.out)"
  : > "$work/$name.log"
  local status=0
  (cd "$dir" &&
    export CCACHE_DISABLE=1 LUMORA_COST_LOG="$work/$name.log" LUMORA_COST_SHIMS="$shims" PATH="$shims:$PATH" &&
    env -u DISPLAY -u WAYLAND_DISPLAY "$shims/timed" total bash .ci/run) > "$work/$name.out" 2>&1 || status=$?
  if [ $status -ne 0 ]; then
    tail -n 40 "$work/$name.out"
    echo "test-cost: $name: .ci/run FAILED (exit $status)"
  fi
  # What ran: the tests' count and the fuzz targets.
  grep -E "tests passed|tests failed out of|^fuzz: [0-9]+ (targets|passed)|^shot-check:|^check-alone: [0-9]" "$work/$name.out" | sed "s/^/test-cost: $name: /" || true
  # The build's space is not needed once measured.
  [ $keep -eq 1 ] || rm -rf "$dir/build"
  return $status
}

# Sums the log into "stage wall cpu" lines, in the order of the stages.
stages() {
  awk '{ wall[$1] += $2; cpu[$1] += $3 + $4 }
       END {
         wall["fuzzpass"] = wall["fuzz"] - wall["fuzzbuild"]; cpu["fuzzpass"] = cpu["fuzz"] - cpu["fuzzbuild"]
         wall["run"] = wall["runcmd"] - wall["rundeps"] - wall["release"]
         cpu["run"] = cpu["runcmd"] - cpu["rundeps"] - cpu["release"]
         wall["other"] = wall["total"] - wall["deps"] - wall["runcmd"] - wall["build"] - wall["test"] - wall["fuzz"] - wall["alone"]
         cpu["other"] = cpu["total"] - cpu["deps"] - cpu["runcmd"] - cpu["build"] - cpu["test"] - cpu["fuzz"] - cpu["alone"]
         wall["deps"] += wall["rundeps"]; cpu["deps"] += cpu["rundeps"]
         n = split("total deps release run build test fuzzbuild fuzzpass alone other", order, " ")
         for (i = 1; i <= n; i++) printf "%s %.1f %.1f\n", order[i], wall[order[i]], cpu[order[i]]
       }' "$1"
}

label() {
  case $1 in
    total) echo "whole of .ci/run" ;; deps) echo "dependencies" ;; release) echo "release build" ;;
    run) echo "headless run" ;; build) echo "sanitizer build" ;;
    test) echo "test run" ;; fuzzbuild) echo "fuzz build" ;; fuzzpass) echo "fuzz pass" ;;
    alone) echo "compiles-alone check" ;;
    other) echo "(the rest)" ;;
  esac
}

status=0
head="$(git -C "$repo" rev-parse HEAD)"
if [ -n "$ref" ]; then
  old="$(git -C "$repo" rev-parse --verify "$ref^{commit}")"
  measure old "$old" || status=1
fi
measure new "$head" || status=1

echo
if [ -n "$ref" ]; then
  printf '%-20s %10s %10s %10s %10s %8s %8s\n' stage "old wall" "old CPU" "new wall" "new CPU" "wall n/o" "CPU n/o"
  join <(stages "$work/old.log" | cat -n | awk '{print $2, $1, $3, $4}' | sort) \
       <(stages "$work/new.log" | sort) | sort -k2,2n |
    while read -r s _ ow oc nw nc; do
      printf '%-20s %10s %10s %10s %10s %8s %8s\n' "$(label "$s")" "$ow" "$oc" "$nw" "$nc" \
        "$(awk -v a="$nw" -v b="$ow" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')" \
        "$(awk -v a="$nc" -v b="$oc" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')"
    done
else
  printf '%-20s %10s %10s\n' stage "wall s" "CPU s"
  stages "$work/new.log" | while read -r s w c; do printf '%-20s %10s %10s\n' "$(label "$s")" "$w" "$c"; done
fi
echo "test-cost: $(nproc) cores; CPU = user + system seconds of every process"
exit $status
