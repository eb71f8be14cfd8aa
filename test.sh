#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$PWD

./tools/deps.sh test

echo "== system headers only in platform/"
if offenders=$(grep -rlE '#include <(unistd|fcntl|poll|sys/)' --include='*.cpp' --include='*.h' . |
    grep -v -e '^./platform/' -e '^./build'); then
    echo "system headers outside platform/ in:" >&2
    echo "$offenders" >&2
    exit 1
fi

JOBS=$(nproc)

echo "== shared code alone, with Qt Core only"
cmake --preset common-only >/dev/null
cmake --build build/common-only -j "$JOBS"
ctest --test-dir build/common-only --output-on-failure -j "$JOBS"

echo "== full build"
cmake --preset default >/dev/null
cmake --build build/default -j "$JOBS"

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
