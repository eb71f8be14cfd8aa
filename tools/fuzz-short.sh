#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets (preset fuzz), replays each one's seed corpus and then
# fuzzes each for a short while. ./fuzz.sh runs them long.
#
#   tools/fuzz-short.sh [-j JOBS] [-t SECONDS-PER-TARGET] [SECONDS-PER-TARGET]
#
# JOBS fuzzers run at once (default: one per core; QUORREL_FUZZ_JOBS too), each for
# SECONDS-PER-TARGET (default 12; QUORREL_FUZZ_SECONDS too). Without a time, the targets
# listed in brief_targets get a few seconds only (QUORREL_FUZZ_BRIEF_SECONDS, default 4), so
# that ./test.sh stays short; given, it holds for all. A target with a dictionary,
# fuzz/dict/<name>.dict (the name without fuzz_), is given it; the import gets Moodle XML's. Each target's line says its
# inputs, inputs per second and the most memory it held.
#
# A finding stops the script with the input that broke the rule saved under
# build/fuzz/findings/; copy it into fuzz/corpus/<target>/ once it is fixed, so that
# every later run replays it. To step through it, build the target unoptimised:
#   cmake --preset fuzz-debug && cmake --build build/fuzz-debug --target <target>
#   build/fuzz-debug/fuzz/<target> <input>
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

usage() {
    echo "usage: tools/fuzz-short.sh [-j JOBS] [-t SECONDS-PER-TARGET] [SECONDS-PER-TARGET]" >&2
    exit 2
}
whole_number() {
    [[ $1 =~ ^[1-9][0-9]*$ ]] || usage
}
JOBS=${QUORREL_FUZZ_JOBS:-$(nproc)}
SECONDS_EACH=${QUORREL_FUZZ_SECONDS:-}
while [ $# -gt 0 ]; do
    case $1 in
    -j)
        [ $# -ge 2 ] || usage
        JOBS=$2
        shift 2
        ;;
    -t)
        [ $# -ge 2 ] || usage
        SECONDS_EACH=$2
        shift 2
        ;;
    -*) usage ;;
    *)
        [ $# -eq 1 ] || usage
        SECONDS_EACH=$1
        shift
        ;;
    esac
done
whole_number "$JOBS"
BRIEF_SECONDS=${QUORREL_FUZZ_BRIEF_SECONDS:-4}
if [ -n "$SECONDS_EACH" ]; then
    whole_number "$SECONDS_EACH"
    BRIEF_SECONDS=$SECONDS_EACH
else
    SECONDS_EACH=12
fi
# The readers of outside input whose rules a short run mostly checks by replaying their seeds.
brief_targets=(fuzz_installsettings fuzz_settingsfile fuzz_textinput fuzz_csvdelimiter
    fuzz_export fuzz_transcode fuzz_check fuzz_dump fuzz_import)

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
# The sanitizers stop at the first report; leaks count as findings. Two frames of each
# allocation's stack are kept, not thirty: the records of the full stacks grow a long run to
# gigabytes (a false out-of-memory) and slow it several-fold.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:abort_on_error=0:malloc_context_size=2}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

dictionary_of() {
    local file=fuzz/dict/${1#fuzz_}.dict
    # The import reads Moodle XML among its formats.
    if [ "$1" = fuzz_import ]; then
        file=fuzz/dict/moodlexml.dict
    fi
    if [ -f "$file" ]; then
        echo "-dict=$file"
    fi
}

# fuzz_one TARGET: replay, then fuzz; prints one summary line.
fuzz_one() {
    local target=$1 name corpus log seconds dictionary
    name=$(basename "$target")
    corpus=$(corpus_of "$name")
    seconds=$(seconds_of "$name")
    dictionary=$(dictionary_of "$name")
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
    # shellcheck disable=SC2086 # no dictionary: no argument
    if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 $dictionary \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work/$name" "$corpus" >"$log" 2>&1; then
        echo "$name: FINDING; see $log and $findings/" >&2
        grep -E 'ERROR|broken rule|SUMMARY' "$log" | head -5 >&2
        return 1
    fi
    local runs speed memory
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    memory=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
    echo "$name: replayed $(find "$corpus" -type f | wc -l) seeds, survived ${runs:-?} executions in ${seconds} s" \
        "(${speed:-?}/s, at most ${memory:-?} MB)"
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
