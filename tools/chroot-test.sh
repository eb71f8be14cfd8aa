#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The fresh-machine proofs, each in a bare Debian 12 (debootstrap, variant minbase):
#
#   tools/chroot-test.sh [DIR]
#       the committed project cloned into it, ./run.sh run there with nothing else done
#       (until the runner is up), then ./test.sh. Whatever they need must come from
#       tools/deps.sh.
#   tools/chroot-test.sh --package DEB [DIR]
#       the install test: apt-get install ./DEB there, a teacher and a learner using it
#       under Xvfb, what a teacher plants where the results folder used to be, apt-get remove
#       and purge, and the upgrade from the layout of the package before (tests/install/inside.sh).
#
# DIR (default: a new folder under /var/tmp) must not exist yet; it is removed at the
# end. Environment: QUORREL_CHROOT_REF (default main) is the commit that is cloned,
# QUORREL_CHROOT_MIRROR the Debian mirror, QUORREL_CHROOT_KEEP=1 keeps the folder; CI is
# passed in.
# Needs root.
set -euo pipefail
HERE=$(cd "$(dirname "$0")/.." && pwd)
PACKAGE=
if [ "${1:-}" = --package ]; then
    PACKAGE=${2:?--package needs the .deb file}
    [ -f "$PACKAGE" ] || { echo "chroot-test: no package $PACKAGE" >&2; exit 1; }
    PACKAGE=$(cd "$(dirname "$PACKAGE")" && pwd)/$(basename "$PACKAGE")
    shift 2
fi
REF=${QUORREL_CHROOT_REF:-main}
MIRROR=${QUORREL_CHROOT_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
    echo "chroot-test: needs root (debootstrap, mount, chroot)" >&2
    exit 1
fi
DIR=${1:-$(mktemp -u /var/tmp/quorrel-chroot.XXXXXX)}
if [ -e "$DIR" ]; then
    echo "chroot-test: $DIR exists already; give a new folder" >&2
    exit 1
fi
case "$DIR" in
    /*) ;;
    *) DIR=$PWD/$DIR ;;
esac
case "$DIR/" in
    "$HERE"/*) echo "chroot-test: the chroot must not lie inside the repository" >&2; exit 1 ;;
esac

if ! command -v debootstrap >/dev/null 2>&1; then
    echo "== installing debootstrap on this machine"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
fi

MOUNTS=()
cleanup() {
    local i
    set +e
    # Whatever test.sh left running in the chroot was started by us.
    local pid
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$DIR" ] && kill -9 "$pid" 2>/dev/null
    done
    for ((i = ${#MOUNTS[@]} - 1; i >= 0; i--)); do
        umount "${MOUNTS[$i]}" 2>/dev/null || umount -l "${MOUNTS[$i]}"
    done
    # Never remove while anything is still mounted below: rm would reach the real /dev.
    if grep -q " $DIR/" /proc/mounts; then
        echo "chroot-test: mounts remain under $DIR; not removing it" >&2
        return
    fi
    if [ "${QUORREL_CHROOT_KEEP:-}" = 1 ]; then
        echo "chroot-test: kept $DIR"
    else
        rm -rf --one-file-system "$DIR"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

bind() {
    mkdir -p "$DIR$1"
    mount --bind "$1" "$DIR$1"
    MOUNTS+=("$DIR$1")
}

echo "== debootstrap bookworm (minbase) into $DIR"
start=$SECONDS
debootstrap --variant=minbase bookworm "$DIR" "$MIRROR" >"$DIR.debootstrap.log" 2>&1 || {
    tail -20 "$DIR.debootstrap.log" >&2
    exit 1
}
rm -f "$DIR.debootstrap.log"
echo "   done in $((SECONDS - start)) s"

bind /proc
bind /sys
bind /dev
bind /dev/pts
bind /dev/shm
cp /etc/resolv.conf "$DIR/etc/resolv.conf"

run_in_chroot() {
    # CI=true goes in with the rest: there too, a test whose service is missing fails.
    chroot "$DIR" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb ${CI:+CI=$CI} \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "$1"
}

if [ -n "$PACKAGE" ]; then
    # Outside /root, which the test's users may not enter.
    test_dir=$DIR/opt/quorrel-install-test
    mkdir -p "$test_dir/install" "$test_dir/e2e"
    cp "$PACKAGE" "$HERE"/tests/install/* "$HERE/tools/services/xvfb.sh" "$test_dir/install/"
    cp "$HERE"/tests/e2e/*.py "$test_dir/e2e/"
    echo "== the install test inside the chroot: $(basename "$PACKAGE")"
    start=$SECONDS
    set +e
    run_in_chroot /opt/quorrel-install-test/install/inside.sh
    rc=$?
    set -e
    echo "== the install test ended with $rc after $((SECONDS - start)) s"
    exit $rc
fi

echo "== cloning $REF of $HERE"
git clone -q --no-hardlinks --branch "$REF" "$HERE" "$DIR/root/quorrel" 2>/dev/null ||
    { git clone -q --no-hardlinks "$HERE" "$DIR/root/quorrel" && git -C "$DIR/root/quorrel" checkout -q "$REF"; }
git -C "$DIR/root/quorrel" log --oneline -1

# run.sh first, on the bare system: it must install, build and start the runner by itself.
# There is no display in the chroot, so the runner draws offscreen; it counts as started when
# run.sh has become quorrel1 and is still running five seconds later.
echo "== ./run.sh inside the chroot"
start=$SECONDS
set +e
run_in_chroot 'cd /root/quorrel
    QT_QPA_PLATFORM=offscreen ./run.sh >/root/run.log 2>&1 &
    pid=$!
    while kill -0 $pid 2>/dev/null; do
        if [ "$(cat /proc/$pid/comm 2>/dev/null)" = quorrel1 ]; then
            sleep 5
            if kill -0 $pid 2>/dev/null; then
                echo "run.sh: the runner is up"
                kill $pid
                exit 0
            fi
        fi
        sleep 1
    done
    tail -20 /root/run.log
    exit 1'
rc=$?
set -e
echo "== run.sh in the chroot ended with $rc after $((SECONDS - start)) s"
[ $rc -eq 0 ] || exit $rc

echo "== ./test.sh inside the chroot"
start=$SECONDS
set +e
run_in_chroot 'cd /root/quorrel && ./test.sh'
rc=$?
set -e
echo "== test.sh in the chroot ended with $rc after $((SECONDS - start)) s"
exit $rc
