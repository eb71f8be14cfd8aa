#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need.
# Only what is missing is installed; recommends stay out (they would pull in systemd).
set -euo pipefail

PACKAGES=(
    # build
    g++ cmake ninja-build pkg-config git ca-certificates
    qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev qt6-svg-dev libsodium-dev libbenchmark-dev libxcb1-dev
    # the package: cpack's DEB generator (dpkg-shlibdeps, file) and the checks of its parts
    dpkg-dev file lintian desktop-file-utils appstream man-db debootstrap
    # runtime: fonts, sound, printing
    fonts-liberation2 fontconfig qt6-qpa-plugins libqt6multimedia6 gstreamer1.0-plugins-base
    pulseaudio pulseaudio-utils espeak-ng sox
    cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
    # headless desktop for the end-to-end tests
    xvfb xauth x11-utils openbox xdotool dbus dbus-x11 at-spi2-core python3-pyatspi imagemagick
    # fuzzing and sanitizers
    clang-14 libclang-rt-14-dev
)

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
