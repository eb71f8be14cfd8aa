#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Long fuzzing runs: every libFuzzer target for a while, growing its corpus in
# build/fuzz/work/<target>/ (the seeds in fuzz/corpus/ stay as they are).
#
#   ./fuzz.sh [SECONDS-PER-TARGET]    default 600
#
# A finding stops its target and is saved under build/fuzz/findings/. Once it is fixed,
# keep the input as fuzz/corpus/<target>/<what-it-was> so every later run replays it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh test
exec tools/fuzz-short.sh "${1:-600}"
