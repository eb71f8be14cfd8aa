#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Long fuzzing runs: every libFuzzer target for a while, growing its corpus in
# build/fuzz/work/<target>/ (the seeds in fuzz/corpus/ stay as they are).
#
#   ./fuzz.sh [-j JOBS] [-t SECONDS-PER-TARGET] [SECONDS-PER-TARGET]
#
# JOBS fuzzers at once (default: one per core), so that a long campaign can leave cores to
# other work; each target SECONDS-PER-TARGET (default 600).
#
# A finding stops its target and is saved under build/fuzz/findings/. Once it is fixed,
# keep the input as fuzz/corpus/<target>/<what-it-was> so every later run replays it.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
seconds=600
while [ $# -gt 0 ]; do
    case $1 in
    -j | -t)
        [ $# -ge 2 ] || { echo "usage: ./fuzz.sh [-j JOBS] [-t SECONDS-PER-TARGET]" >&2; exit 2; }
        if [ "$1" = -j ]; then jobs=$2; else seconds=$2; fi
        shift 2
        ;;
    -*)
        echo "usage: ./fuzz.sh [-j JOBS] [-t SECONDS-PER-TARGET]" >&2
        exit 2
        ;;
    *)
        seconds=$1
        shift
        ;;
    esac
done
./tools/deps.sh test
exec tools/fuzz-short.sh -j "$jobs" -t "$seconds"
