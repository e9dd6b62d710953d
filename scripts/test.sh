#!/usr/bin/env bash
# The test command: installs what is missing, builds with clang, ASan + UBSan
# (the one build of the tests and the fuzz targets), runs every test, then the
# bounded fuzz pass (each fuzz target for 30 s).
# Needs only bash and the base system of Debian bookworm, as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"
export JOBS
bash scripts/install-deps.sh
# The sanitizer build (about 13 GB) and the compiler cache (at most 5 GB) take about 18 GB;
# a full disk shows up only as a linker crash (SIGBUS) deep in the build.
free_kb=$(df -Pk . | awk 'NR == 2 { print $4 }')
if [ "${free_kb:-0}" -lt $((18 * 1024 * 1024)) ]; then
  echo "test: warning: only $((free_kb / 1024)) MB free here; the build needs about 18 GB" >&2
fi
cmake --preset asan
cmake --build --preset asan -j "$JOBS"
ctest --preset asan-whole -j "$JOBS"
bash scripts/fuzz.sh 30
