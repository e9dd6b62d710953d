#!/usr/bin/env bash
# The check that every source compiles alone, which the unity batches of both
# builds cannot make: each source a change touches (added or edited, or
# including a header whose change drops an include) is parsed alone with its
# batch's flags; one the build compiles alone already (a library built one
# object a source, a batch of one, a batch's first source with no header forced
# in ahead of it) is left to the build.
# Usage: scripts/check-alone.sh [BUILD [BASE | --all]]
#   BUILD  a configured build folder (default build/asan, after the test command)
#   BASE   the change is BASE..HEAD plus the working tree's edits; default: the
#          commit in .ci/checked-base, the last one CI passed (each landing
#          moves it on). A BASE that is not an ancestor of HEAD checks every source.
#   --all  every source the build compiles (about half a release build's CPU)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/asan}"
jobs="${JOBS:-$(nproc)}"
if [ "${2:-}" = "--all" ]; then
  exec python3 scripts/check_alone.py "$build" --all --jobs "$jobs"
fi
base="${2:-$(cat .ci/checked-base 2>/dev/null || true)}"
if [ -n "$base" ] && git merge-base --is-ancestor "$base" HEAD 2>/dev/null; then
  exec python3 scripts/check_alone.py "$build" --base "$base" --jobs "$jobs"
fi
echo "check-alone: '$base' is not a commit before HEAD: checking every source"
exec python3 scripts/check_alone.py "$build" --all --jobs "$jobs"
