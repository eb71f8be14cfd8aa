#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$PWD

./tools/deps.sh test

echo "== formatting (clang-format)"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== the design note names what the tree has"
python3 tools/check-design.py

echo "== every file says its licence (reuse lint)"
reuse lint >/dev/null || reuse lint
echo "== catalogues complete and up to date with the sources"
tools/check-translations.py

export JOBS=${JOBS:-$(nproc)}

echo "== shared code alone, with Qt Core only"
cmake --preset common-only >/dev/null
cmake --build build/common-only -j "$JOBS"
ctest --test-dir build/common-only --output-on-failure -j "$JOBS"
# Whatever the spelling of an include, the compiler's own list of the headers each object
# read shows a widget or GUI header that reached the Qt-Core-only libraries.
echo "== the shared code reads no header of Qt's GUI modules"
if gui=$(ninja -C build/common-only -t deps |
    awk '/^[^ ]/ { target = $1 } /\/Qt(Gui|Widgets|PrintSupport|Multimedia|Charts|OpenGL|Svg)\// { print target }' |
    sort -u | grep .); then
    echo "these objects of the Qt-Core-only build read Qt GUI headers:" >&2
    echo "$gui" >&2
    exit 1
fi

echo "== full build"
cmake --preset default >/dev/null
cmake --build build/default -j "$JOBS"

# The layers of docs/DESIGN.md, from the headers the compiler read for every object: none reads
# a layer above its own or another program's folder; the operating system named only in os/.
echo "== the layers (tools/check-layers.py)"
python3 tools/check-layers.py build/default

source tools/services.sh
trap services_stop EXIT
export QUORREL_TEST_RUNTIME=$ROOT/build/test-runtime
rm -rf "$QUORREL_TEST_RUNTIME"
mkdir -p "$QUORREL_TEST_RUNTIME"
services_start

echo "== tests"
ctest --test-dir build/default --output-on-failure -j "$JOBS"

# The Debian package and the portable archive, checked by the ecosystem's tools.
tools/package-check.sh

echo "== install test"
if [ "$(id -u)" -eq 0 ]; then
    tools/chroot-test.sh --package build/default/quorrel_*_amd64.deb
elif [ "${CI:-}" = true ]; then
    echo "install test: needs root (debootstrap, mount, chroot)" >&2
    exit 1
else
    echo "install test: SKIPPED, it needs root (debootstrap, mount, chroot)"
fi

echo "== sanitizers"
tools/sanitize.sh

echo "== fuzzing, short"
tools/fuzz-short.sh
