#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of quorrel1 and pennick against a bare Qt window, on an X server of its own with a
# window manager and the accessibility bus (tools/services/xvfb.sh), each program started in
# turn ROUNDS times. Stops everything it started, by process id.
#
#   bench/startup.sh BUILD_DIR [ROUNDS]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:?usage: bench/startup.sh BUILD_DIR [ROUNDS]}" && pwd)
ROUNDS=${2:-9}
TARGET=1.30

source "$ROOT/tools/services.sh"
source "$ROOT/tools/services/xvfb.sh"
export QUORREL_TEST_RUNTIME
QUORREL_TEST_RUNTIME=$(mktemp -d "${TMPDIR:-/tmp}/quorrel-startup.XXXXXX")
cleanup() {
    services_stop
    rm -rf "$QUORREL_TEST_RUNTIME"
}
trap cleanup EXIT
start_xvfb >/dev/null
# Where Qt would look for its runtime folder; without one it says so on every start.
export XDG_RUNTIME_DIR=$QUORREL_TEST_RUNTIME/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A program folder of its own, with the help at start switched off.
STAGE=$QUORREL_TEST_RUNTIME/programfolder
cp -r "$BUILD/programfolder" "$STAGE"
: >"$STAGE/autohelp.fil"

"$BUILD/bench/startup-timer" "$ROUNDS" "$TARGET" \
    bare "Bare window" "$STAGE" "$BUILD/bench/barewindow" \
    quorrel1 "Quorrel system #1" "$STAGE" "$STAGE/quorrel1" \
    pennick "Record Editor" "$STAGE" "$STAGE/pennick"
