#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (preset
# sanitize, in build/sanitize), runs the unit tests there, then the end-to-end scenarios
# against the sanitized programs. Any report fails.
# The scenarios need the X server that ./test.sh starts before it calls this script.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=${JOBS:-$(nproc)}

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
ctest --test-dir build/sanitize --output-on-failure -j "$JOBS" -LE 'e2e|display' --timeout 600

# A fatal error of the leak checker at a program's exit (its tracer cannot stop the program's
# threads: here because the program is traced already, in the wild a tracer that crashed)
# holds no leak, but must fail a test and leave a report where the scenarios look, as a leak
# does. Shown once under the options in force, so that no change to them can hide one.
echo "== sanitizers: a fatal error of the leak checker fails the run"
probe=$ROOT/build/sanitize/probe
rm -rf "$probe"
mkdir -p "$probe"
if ASAN_OPTIONS=$ASAN_OPTIONS:log_path=$probe/asan strace -f -o /dev/null \
    build/sanitize/tests/common/tst_numbers >/dev/null 2>&1; then
    echo "a program whose leak check failed still succeeded" >&2
    exit 1
fi
if ! grep -qs 'LeakSanitizer has encountered a fatal error' "$probe"/asan.*; then
    echo "a fatal error of the leak checker left no report:" >&2
    head -n 20 "$probe"/* >&2 || true
    exit 1
fi
rm -rf "$probe"

# The programs' reports go to files of their own: the scenarios drive them from outside,
# and a report must fail the run even where a scenario would not notice it. The folder is
# open to every account, as one scenario runs the runner as an ordinary user. On a real
# display the X keyboard library hands strndup names that are not NUL-terminated, which
# strndup allows: strict string checks would report that, so they stay off here.
echo "== sanitizers: end-to-end scenarios and the other tests on the real display"
reports=$ROOT/build/sanitize/reports
rm -rf "$reports"
mkdir -p "$reports"
chmod 1777 "$reports"
ASAN_OPTIONS=${ASAN_OPTIONS//:strict_string_checks=1/}:log_path=$reports/asan \
    UBSAN_OPTIONS=$UBSAN_OPTIONS:log_path=$reports/ubsan \
    ctest --test-dir build/sanitize --output-on-failure -L 'e2e|display' --timeout 900
if [ -n "$(ls -A "$reports")" ]; then
    echo "sanitizer reports from the programs:" >&2
    head -n 60 "$reports"/* >&2
    exit 1
fi
echo "no sanitizer reports from the programs"
