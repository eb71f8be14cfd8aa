#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of test.sh).
set -euo pipefail
cd "$(dirname "$0")"

./tools/deps.sh bench
cmake --preset bench >/dev/null
cmake --build build/bench -j "$(nproc)"
for b in build/bench/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
