#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# session.sh SCRIPT STEP: runs the scenario script in a desktop session of the calling
# user's own, as a login gives one: a session bus with the accessibility bus on it, on the
# display the caller named, with the cookie in the user's home.
set -euo pipefail
if [ -z "${QUORREL_IN_SESSION:-}" ]; then
    export QUORREL_IN_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR XAUTHORITY=$HOME/.Xauthority
# The first call starts the accessibility bus, by D-Bus activation as on a desktop.
for _ in $(seq 75); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 &&
        break
    sleep 0.2
done
# Qt finds the accessibility bus through the session bus, as on a desktop.
unset AT_SPI_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 -B "$@"
