#!/usr/bin/env bash
# The compiler of the fuzz build: clang (clang++ when called as
# fuzz-clang++.sh) without -fexec-charset=GBK, which clang lacks. The fuzzed
# decoders hold no literal text, so the execution character set does not matter.
compiler=clang
case "$0" in *++*) compiler=clang++ ;; esac
args=()
for a in "$@"; do
  [ "$a" = "-fexec-charset=GBK" ] || args+=("$a")
done
exec "$compiler" "${args[@]}"
