#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets (preset fuzz), replays each one's seed corpus and then
# fuzzes each for a short while. ./fuzz.sh runs them long.
#
#   tools/fuzz-short.sh [SECONDS-PER-TARGET]      (default 12; QUORREL_FUZZ_SECONDS too)
#
# Without SECONDS-PER-TARGET, the targets listed in brief_targets get a few seconds only
# (QUORREL_FUZZ_BRIEF_SECONDS, default 4), so that ./test.sh stays short; given, it holds for all.
#
# A finding stops the script with the input that broke the rule saved under
# build/fuzz/findings/; copy it into fuzz/corpus/<target>/ once it is fixed, so that
# every later run replays it. To step through it, build the target unoptimised:
#   cmake --preset fuzz-debug && cmake --build build/fuzz-debug --target <target>
#   build/fuzz-debug/fuzz/<target> <input>
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

SECONDS_EACH=${1:-${QUORREL_FUZZ_SECONDS:-12}}
BRIEF_SECONDS=${QUORREL_FUZZ_BRIEF_SECONDS:-4}
if [ $# -ge 1 ] || [ -n "${QUORREL_FUZZ_SECONDS:-}" ]; then
    BRIEF_SECONDS=$SECONDS_EACH
fi
# The readers of outside input whose rules a short run mostly checks by replaying their seeds.
brief_targets=(fuzz_installsettings fuzz_settingsfile fuzz_textinput fuzz_csvdelimiter
    fuzz_export fuzz_transcode fuzz_check fuzz_dump)

seconds_of() {
    local name=$1 brief
    for brief in "${brief_targets[@]}"; do
        if [ "$brief" = "$name" ]; then
            echo "$BRIEF_SECONDS"
            return
        fi
    done
    echo "$SECONDS_EACH"
}
JOBS=$(nproc)

echo "== fuzz targets: build"
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j "$JOBS" >build/fuzz-build.log 2>&1 || {
    tail -40 build/fuzz-build.log
    exit 1
}

mapfile -t targets < <(find build/fuzz -type f -perm -u+x -name 'fuzz_*' ! -name '*.*' | sort)
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets were built" >&2
    exit 1
fi

corpus_of() {
    local name=$1
    if [ -d "fuzz/corpus/$name" ]; then
        echo "fuzz/corpus/$name"
    elif [ -d "fuzz/corpus/${name#fuzz_}" ]; then
        echo "fuzz/corpus/${name#fuzz_}"
    fi
}

findings=$ROOT/build/fuzz/findings
work=$ROOT/build/fuzz/work
mkdir -p "$findings"
# Some targets write the files they read (settings, a transcoded test) into a temporary
# folder, which a folder in memory makes several times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
# The sanitizers stop at the first report; leaks count as findings.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

# fuzz_one TARGET: replay, then fuzz; prints one summary line.
fuzz_one() {
    local target=$1 name corpus log seconds
    name=$(basename "$target")
    corpus=$(corpus_of "$name")
    seconds=$(seconds_of "$name")
    log=$work/$name.log
    rm -rf "${work:?}/$name"
    mkdir -p "$work/$name"
    if [ -z "$corpus" ]; then
        echo "$name: no seed corpus in fuzz/corpus/$name" >&2
        return 1
    fi
    # New inputs go to the work folder; the seeds in the repository stay as they are.
    if ! "$target" -runs=0 -artifact_prefix="$findings/$name-" "$corpus" >"$log.replay" 2>&1; then
        echo "$name: FAILED replaying $corpus; see $log.replay" >&2
        return 1
    fi
    if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work/$name" "$corpus" >"$log" 2>&1; then
        echo "$name: FINDING; see $log and $findings/" >&2
        grep -E 'ERROR|broken rule|SUMMARY' "$log" | head -5 >&2
        return 1
    fi
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "$name: replayed $(find "$corpus" -type f | wc -l) seeds, survived ${runs:-?} executions in ${seconds} s"
}

echo "== fuzz targets: ${#targets[@]}, ${SECONDS_EACH} s each (${#brief_targets[@]} of them ${BRIEF_SECONDS} s), $JOBS at a time"
failed=0
pids=()
for target in "${targets[@]}"; do
    fuzz_one "$target" >"$work.$(basename "$target").summary" 2>&1 &
    pids+=($!)
    # Keep at most JOBS fuzzers running: each one takes one core.
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do sleep 0.5; done
done
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || failed=1
    cat "$work.$(basename "${targets[$i]}").summary"
    rm -f "$work.$(basename "${targets[$i]}").summary"
done
exit $failed
