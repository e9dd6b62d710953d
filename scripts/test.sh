#!/usr/bin/env bash
# The test command: installs what is missing, builds with ASan + UBSan, runs
# every test, then the bounded fuzz pass (each fuzz target for 30 s).
# Needs only bash and the base system of Debian bookworm, as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"
export JOBS
bash scripts/install-deps.sh
cmake --preset asan
cmake --build --preset asan -j "$JOBS"
ctest --preset asan -j "$JOBS"
bash scripts/fuzz.sh 30
