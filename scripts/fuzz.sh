#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan, coverage on every
# library) in build/fuzz and runs the JCE fuzzer for a while.
# Usage: scripts/fuzz.sh [seconds, default 600]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN="${1:-600}"
BUILD=build/fuzz
CC="$PWD/scripts/fuzz-clang.sh" CXX="$PWD/scripts/fuzz-clang++.sh" cmake -S . -B "$BUILD" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_FUZZ=ON -DLUMORA_SANITIZE=ON \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
cmake --build "$BUILD" --target jce_fuzzer jce_fuzz_seeds reply_fuzzer reply_fuzz_seeds
CORPUS="$BUILD/corpus/jce"
mkdir -p "$CORPUS"
"$BUILD/protocol/jce/fuzz/jce_fuzz_seeds" "$CORPUS"
"$BUILD/protocol/jce/fuzz/jce_fuzzer" -max_total_time="$SECONDS_TO_RUN" -max_len=4096 \
  -artifact_prefix="$BUILD/" "$CORPUS"
CORPUS="$BUILD/corpus/reply"
mkdir -p "$CORPUS"
"$BUILD/client/game/Lumora/protocol/fuzz/reply_fuzz_seeds" "$CORPUS"
"$BUILD/client/game/Lumora/protocol/fuzz/reply_fuzzer" -max_total_time="$SECONDS_TO_RUN" -max_len=4096 \
  -artifact_prefix="$BUILD/" "$CORPUS"
