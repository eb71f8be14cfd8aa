#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and runs the benchmarks (not part of test.sh); the last lines say each ratio with
# its target, OK or SLOW.
set -euo pipefail
cd "$(dirname "$0")"

./tools/deps.sh bench
cmake --preset bench >/dev/null
cmake --build build/bench -j "$(nproc)"

LOG=build/bench/bench.log
: >"$LOG"
for b in build/bench/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    echo "== $(basename "$b")" | tee -a "$LOG"
    "$b" --benchmark_color=false 2>&1 | tee -a "$LOG"
done
echo "== start-up" | tee -a "$LOG"
bench/startup.sh build/bench 2>&1 | tee -a "$LOG"

echo
echo "== targets"
grep -E '\(target <= [0-9.]+\) (OK|SLOW)$' "$LOG"
