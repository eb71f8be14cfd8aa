#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (preset
# sanitize, in build/sanitize) and runs the unit tests there. Any report fails.
# The end-to-end scenarios and tests labelled heavy stay out: they run in the normal
# build, and under the sanitizers they would take too long for CI.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)

echo "== sanitizers: build"
cmake --preset sanitize >/dev/null
cmake --build build/sanitize -j "$JOBS" >build/sanitize-build.log 2>&1 || {
    tail -40 build/sanitize-build.log
    exit 1
}
grep -E 'warning:' build/sanitize-build.log | sort -u | head -20 || true

# Stop at the first report of either sanitizer, leaks included. No suppressions: the
# tests run offscreen, and neither Qt nor fontconfig leaves a leak report there.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

echo "== sanitizers: unit tests"
ctest --test-dir build/sanitize --output-on-failure -j "$JOBS" -LE 'e2e|heavy' --timeout 600
