# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by test.sh: starts the services the tests need (sound server, print spooler,
# X server) and stops exactly what it started, by PID, when the script ends.
#
# Each tools/services/NAME.sh defines start_NAME, which starts its service, waits until it
# answers, exports what the tests need to reach it, and records each PID it started with
# service_started PID. A start_NAME that cannot start its service returns non-zero and
# the tests that need it skip with the reason.

QUORREL_SERVICE_PIDS=()
QUORREL_SERVICE_CLEANUPS=()

service_started() { QUORREL_SERVICE_PIDS+=("$1"); }
# A command to run when the services stop (to put back a configuration, say).
service_cleanup() { QUORREL_SERVICE_CLEANUPS+=("$1"); }

services_stop() {
    local i
    for ((i = ${#QUORREL_SERVICE_CLEANUPS[@]} - 1; i >= 0; i--)); do
        eval "${QUORREL_SERVICE_CLEANUPS[$i]}" || true
    done
    for ((i = ${#QUORREL_SERVICE_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${QUORREL_SERVICE_PIDS[$i]}" 2>/dev/null || true
    done
    for pid in "${QUORREL_SERVICE_PIDS[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
    QUORREL_SERVICE_PIDS=()
    QUORREL_SERVICE_CLEANUPS=()
}

# wait_until SECONDS COMMAND...: polls until the command succeeds.
wait_until() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.2
    done
}

services_start() {
    local f name
    for f in "$(dirname "${BASH_SOURCE[0]}")"/services/*.sh; do
        [ -e "$f" ] || continue
        # shellcheck source=/dev/null
        source "$f"
        name=$(basename "$f" .sh)
        if declare -F "start_$name" >/dev/null; then
            if "start_$name"; then
                echo "service $name: started"
            else
                echo "service $name: could not start; the tests that need it will say so" >&2
            fi
        fi
    done
}
