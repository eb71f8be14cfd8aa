#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that a task needs, and only those not yet there:
#
#   tools/deps.sh run     build the programs and run them (./run.sh)
#   tools/deps.sh test    and run every test: the services, the X server, the sanitizers (./test.sh)
#   tools/deps.sh bench   and build the benchmarks (./bench.sh)
#
# Recommends stay out (they would pull in systemd).
set -euo pipefail

RUN=(
    # build
    g++ cmake ninja-build pkg-config ca-certificates
    qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev qt6-svg-dev libsodium-dev libxcb1-dev libxml2-dev
    # the digest of a test's bytes in its results (XXH3-128); the results window's charts
    libxxhash-dev qt6-charts-dev
    # the catalogues: lupdate and lrelease, and Qt's CMake functions for them
    qt6-l10n-tools qt6-tools-dev
    # runtime: fonts, the X11 platform, sound, printing. Liberation draws Latin, Greek, Cyrillic,
    # Hebrew and Vietnamese; Noto the Arabic, Thai and CJK of tests in those code pages.
    fonts-liberation2 fonts-noto-core fonts-noto-cjk fontconfig
    qt6-qpa-plugins libqt6multimedia6 gstreamer1.0-plugins-base cups-client
    # Qt's own texts (the Open dialog, the standard buttons) in the programs' languages
    qt6-translations-l10n
)
TEST=(
    git
    # the package: cpack's DEB generator (dpkg-shlibdeps, file) and the checks of its parts,
    # and debootstrap for the install test
    dpkg-dev file lintian desktop-file-utils appstream man-db debootstrap
    # the services the tests start: a sound server, a print spooler with a PDF printer
    pulseaudio pulseaudio-utils cups cups-bsd printer-driver-cups-pdf poppler-utils
    # a headless desktop for the end-to-end tests
    xvfb xauth x11-utils openbox xdotool dbus dbus-x11 at-spi2-core python3-pyatspi imagemagick
    # setxkbmap: a run on a Russian keyboard layout
    x11-xkb-utils
    # fuzzing and sanitizers; strace shows that a fatal error of the leak checker fails the run
    clang-14 libclang-rt-14-dev strace
    # the licence of every file; the formatting of every source
    reuse clang-format
)
BENCH=(
    libbenchmark-dev
    # the start-up benchmark: an X server with a window manager and the accessibility bus, and
    # the Damage extension to see when a window is first painted
    xvfb xauth x11-utils openbox dbus at-spi2-core libxcb-damage0-dev
)
# Only to make the sample test's recordings again (samples/sounds/README.md).
SOUNDS=(espeak-ng sox)

case "${1:-test}" in
    run) PACKAGES=("${RUN[@]}") ;;
    test) PACKAGES=("${RUN[@]}" "${TEST[@]}") ;;
    bench) PACKAGES=("${RUN[@]}" "${BENCH[@]}") ;;
    sounds) PACKAGES=("${SOUNDS[@]}") ;;
    *)
        echo "usage: tools/deps.sh run|test|bench|sounds" >&2
        exit 2
        ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=(sudo)
else
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
