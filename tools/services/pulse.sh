# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sound server for the tests: a private PulseAudio with a null sink, reachable only
# through a socket in the test run's own folder.
#
# Exports for the tests: XDG_RUNTIME_DIR, PULSE_SERVER, PULSE_COOKIE, and
# QUORREL_PULSE_READY=1 once the server answers and plays without the start-up delay.

start_pulse() {
    command -v pulseaudio >/dev/null 2>&1 || { echo "pulse: pulseaudio is not installed" >&2; return 1; }
    command -v pactl >/dev/null 2>&1 || { echo "pulse: pactl is not installed" >&2; return 1; }

    local dir=${QUORREL_TEST_RUNTIME:?}/pulse
    mkdir -p "$dir/runtime" "$dir/state"
    chmod 700 "$dir" "$dir/runtime" "$dir/state"
    local socket=$dir/runtime/native

    # Everything the server and its clients keep stays in the private folder; the home
    # folder gets no cookie and no state.
    export XDG_RUNTIME_DIR=$dir/runtime
    export PULSE_RUNTIME_PATH=$dir/runtime
    export PULSE_STATE_PATH=$dir/state
    export PULSE_COOKIE=$dir/cookie
    export PULSE_SERVER=unix:$socket

    # -n: no default script, so nothing looks for sound hardware, D-Bus or systemd.
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit \
        --log-target=file:"$dir/pulseaudio.log" \
        --load="module-native-protocol-unix socket=$socket auth-anonymous=1 auth-cookie-enabled=0" \
        --load="module-null-sink sink_name=quorrel_null" </dev/null >/dev/null 2>&1 &
    service_started $!

    if ! wait_until 15 pactl info; then
        echo "pulse: the server did not answer; see $dir/pulseaudio.log" >&2
        return 1
    fi

    # An idle null sink adds about two seconds to the next sound; a silent stream keeps it awake.
    if command -v pacat >/dev/null 2>&1; then
        pacat --latency-msec=20 --raw --format=s16le --rate=44100 --channels=2 /dev/zero >/dev/null 2>&1 &
        service_started $!
        sleep 2.5
    fi
    export QUORREL_PULSE_READY=1
}
