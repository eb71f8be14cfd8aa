# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by tools/services.sh: a private X server for the end-to-end tests.
#
# start_xvfb starts Xvfb on a free display with its own authority cookie, a D-Bus
# session bus with the accessibility bus on it (the tests read and press the programs'
# widgets through AT-SPI), and openbox: without a window manager a first window gets no
# keyboard focus and the focus does not come back after a dialog closes.
#
# QUORREL_XVFB_SCREEN sets the screen's size (1280x1024 unless given).
#
# Exports DISPLAY, XAUTHORITY, DBUS_SESSION_BUS_ADDRESS, QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# and QUORREL_E2E_DISPLAY (the display number; the end-to-end tests skip when it is unset).

# The lock file says which displays are taken in this file system; the abstract socket,
# which a chroot shares with its host, says which are taken on the machine.
xvfb_free_display() {
    local n
    for n in $(seq "${1:-90}" 199); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ] &&
            ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
            echo "$n"
            return 0
        fi
    done
    return 1
}

start_xvfb() {
    local missing=() tool
    for tool in Xvfb xauth xdpyinfo openbox dbus-daemon dbus-send; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
        missing+=(at-spi-bus-launcher)
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        echo "xvfb: missing ${missing[*]}" >&2
        return 1
    fi

    local runtime=${QUORREL_TEST_RUNTIME:-${TMPDIR:-/tmp}}/xvfb
    mkdir -p "$runtime"
    export XAUTHORITY=$runtime/Xauthority
    local n=89 pid attempt up=""
    # Another X server may take the number between the look and the start: try the next.
    for attempt in 1 2 3; do
        n=$(xvfb_free_display $((n + 1))) || { echo "xvfb: no free display number" >&2; return 1; }
        : >"$XAUTHORITY"
        xauth -q -f "$XAUTHORITY" add ":$n" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
        Xvfb ":$n" -screen 0 "${QUORREL_XVFB_SCREEN:-1280x1024}x24" -nolisten tcp -noreset -auth "$XAUTHORITY" >"$runtime/Xvfb.log" 2>&1 &
        pid=$!
        export DISPLAY=:$n
        if wait_until 15 sh -c "kill -0 $pid && xdpyinfo"; then
            service_started "$pid"
            up=1
            break
        fi
        kill "$pid" 2>/dev/null || true
    done
    if [ -z "$up" ]; then
        echo "xvfb: no X server would start; see $runtime/Xvfb.log" >&2
        unset DISPLAY
        return 1
    fi

    # A session bus of our own, never the developer's.
    local bus
    bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 2>"$runtime/dbus.log") || {
        echo "xvfb: the D-Bus session bus did not start; see $runtime/dbus.log" >&2
        return 1
    }
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    service_started "$(sed -n 2p <<<"$bus")"

    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$runtime/at-spi.log" 2>&1 &
    service_started $!
    if ! wait_until 15 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress; then
        echo "xvfb: the accessibility bus did not start; see $runtime/at-spi.log" >&2
        return 1
    fi
    # Qt finds the accessibility bus through the session bus; it must not be given
    # AT_SPI_BUS_ADDRESS, with which Qt 6.4 never registers its windows.
    unset AT_SPI_BUS_ADDRESS
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

    openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
    service_started $!
    # openbox owns the root window's window-manager selection once it is up.
    if ! wait_until 15 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"; then
        echo "xvfb: openbox did not come up; see $runtime/openbox.log" >&2
        return 1
    fi

    export QUORREL_E2E_DISPLAY=$n
    echo "xvfb: display :$n, accessibility bus up, openbox running"
}
