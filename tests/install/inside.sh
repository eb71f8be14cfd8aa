#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The install test, inside a bare Debian 12 (tools/chroot-test.sh --package starts it
# there as root, in the folder that holds the package and this folder's scripts):
#
#   apt-get install ./quorrel_*.deb, the layout it leaves, a teacher in group quorrel and two
#   learners outside it, each driving the programs under Xvfb in a session of their own
#   (installed.py): the learners take the test, neither can list or read the other's results,
#   the teacher reads both; a teacher's link, FIFO or file where the results folder used to be,
#   and the package configured again (layout.sh); then apt-get remove (the state stays) and
#   purge (it goes); the upgrade from the package whose results folder lay inside the state
#   folder: every file kept, the fixed test still fixed, the results read at their new place.
set -euo pipefail
cd "$(dirname "$0")"
HERE=$PWD
export DEBIAN_FRONTEND=noninteractive
STATE=/var/lib/quorrel
# Beside the state folder, in /var/lib, which only root can write.
RESULTS=/var/lib/quorrel-results
# Where the results folder was before, inside the state folder the teachers may write.
OLD_RESULTS=$STATE/results

step() { echo "== $*"; }
fail() {
    echo "install test: $*" >&2
    exit 1
}
expect_stat() { # PATH FORMAT EXPECTED
    local got
    got=$(stat -c "$2" "$1") || fail "$1 is missing"
    [ "$got" = "$3" ] || fail "$1: expected $3 ($2), found $got"
}

deb=$(ls "$HERE"/*.deb)
step "apt-get install ./$(basename "$deb")"
apt-get update -q >/dev/null
# Without recommends: what the package depends on must be enough on its own.
apt-get install -y -q --no-install-recommends "$deb" >apt-install.log 2>&1 || {
    tail -30 apt-install.log
    fail "the package did not install"
}

step "the installed layout"
for program in quorrel1 pennick quorrel-convert quorrel-results; do
    [ "$(readlink -f "/usr/bin/$program")" = "/usr/lib/quorrel/$program" ] || fail "/usr/bin/$program is not the program"
    missing=$(ldd "/usr/lib/quorrel/$program" | grep 'not found' || true)
    [ -z "$missing" ] || fail "$program lacks libraries the package does not depend on: $missing"
done
for module in quorrel-sound quorrel-print; do
    [ -f "/usr/lib/quorrel/$module.so" ] || fail "the module $module is not beside the programs"
    missing=$(ldd "/usr/lib/quorrel/$module.so" | grep 'not found' || true)
    [ -z "$missing" ] || fail "$module lacks libraries the package does not depend on: $missing"
done
for language in de es fr ja ru; do
    [ -f "/usr/lib/quorrel/translations/quorrel_$language.qm" ] || fail "the $language catalogue is not installed"
    [ -f "/usr/share/qt6/translations/qtbase_$language.qm" ] || fail "Qt's own $language catalogue is missing"
done
quorrel-convert --version
getent group quorrel >/dev/null || fail "the group quorrel was not made"
expect_stat "$STATE" '%U:%G %a' 'root:quorrel 2775'
# Learners make and add to files of their own, but neither list nor remove anyone else's.
expect_stat "$RESULTS" '%U:%G %a' 'root:quorrel 3773'
expect_stat "$(dirname "$RESULTS")" '%U:%G %a' 'root:root 755'
[ -z "$(ls -A "$STATE")" ] || fail "$STATE is not empty after the install"
[ -z "$(ls -A "$RESULTS")" ] || fail "$RESULTS is not empty after the install"
[ "$(readlink /usr/lib/quorrel/quorrel.ini)" = /etc/quorrel/quorrel.ini ] || fail "quorrel.ini does not point to /etc"
grep -qx "state=$STATE" /etc/quorrel/quorrel.ini || fail "/etc/quorrel/quorrel.ini names no state folder"
grep -qx /etc/quorrel/quorrel.ini /var/lib/dpkg/info/quorrel.conffiles || fail "quorrel.ini is no conffile"
for page in quorrel1 pennick quorrel-convert quorrel-results; do
    [ -f "/usr/share/man/man1/$page.1.gz" ] || fail "no manual page for $page"
done
for entry in org.quorrel.quorrel1 org.quorrel.pennick org.quorrel.results; do
    [ -f "/usr/share/applications/$entry.desktop" ] || fail "no menu entry $entry"
    for size in 16x16 32x32 48x48 256x256 scalable; do
        ls /usr/share/icons/hicolor/$size/apps/$entry.* >/dev/null || fail "no $size icon $entry"
    done
done

step "the desktop the test needs"
apt-get install -y -q --no-install-recommends xvfb xauth x11-utils openbox xdotool dbus dbus-bin \
    at-spi2-core python3-pyatspi >>apt-install.log 2>&1 || {
    tail -30 apt-install.log
    fail "the test's own tools did not install"
}
useradd --create-home --groups quorrel teacher
useradd --create-home --groups quorrel teacher2
useradd --create-home learner
useradd --create-home learner2
# A folder of tests the teacher writes and every learner reads.
install -d -o teacher -g teacher -m 755 /srv/tests
runuser -u teacher -- quorrel-convert import --from gift --title Fractions -o /srv/tests/fractions.txt \
    "$HERE/fractions.gift"

# shellcheck source=/dev/null
source "$HERE/xvfb.sh" # xvfb_free_display
display=$(xvfb_free_display 90) || fail "no free display number"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
PIDS=()
cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
for user in root teacher learner learner2; do
    home=$(getent passwd "$user" | cut -d: -f6)
    : >"$home/.Xauthority"
    xauth -q -f "$home/.Xauthority" add ":$display" . "$cookie"
    chown "$user:" "$home/.Xauthority"
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -auth /root/.Xauthority >Xvfb.log 2>&1 &
PIDS+=($!)
export DISPLAY=:$display XAUTHORITY=/root/.Xauthority
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start (see Xvfb.log)"
openbox --sm-disable >openbox.log 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.2; done

chmod 755 "$HERE" "$HERE"/*.py "$HERE"/session.sh
# as USER STEP: one step of installed.py in the user's own session. The teacher works with
# umask 077: what the programs make in the state folder must not depend on it.
as() {
    local mask=022
    [ "$1" = teacher ] && mask=077
    step "$2, as $1 (umask $mask)"
    runuser -u "$1" -- sh -c 'umask "$0"; exec "$@"' "$mask" \
        env -i HOME="$(getent passwd "$1" | cut -d: -f6)" USER="$1" LANG=C.UTF-8 \
        PATH=/usr/local/bin:/usr/bin:/bin DISPLAY=":$display" QUORREL_E2E_DISPLAY="$display" \
        "$HERE/session.sh" "$HERE/installed.py" "$2"
}

# A learner may come first: the initial code is in force, and nothing is said about the code
# file that only a teacher may make.
as learner learner-first
[ ! -e "$STATE/quorrel.pws" ] || fail "a learner made the code file"
as teacher teacher-first
expect_stat "$STATE/quorrel.pws" '%U:%G %a' 'teacher:quorrel 664'
[ ! -e "$STATE/autohelp.fil" ] || fail "a learner made the auto-help marker"
as teacher teacher-fixes
expect_stat "$STATE/quorrel.fil" '%U:%G %a' 'teacher:quorrel 664'
as learner learner-runs
as learner learner-takes-test
as learner2 learner2-takes-test
for user in learner learner2; do
    expect_stat "$RESULTS/$user.jsonl" '%U:%G %a' "$user:quorrel 640"
done
! runuser -u learner -- cat "$RESULTS/learner2.jsonl" >/dev/null 2>&1 || fail "a learner read another's results"
! runuser -u learner -- ls "$RESULTS" >/dev/null 2>&1 || fail "a learner listed the results folder"
! runuser -u learner -- rm -f "$RESULTS/learner2.jsonl" 2>/dev/null || fail "a learner removed another's results"
[ -f "$RESULTS/learner2.jsonl" ] || fail "a learner removed another's results"
as teacher teacher-reads-results
# What the programs made, kept for the upgrade below.
made=$HERE/made
mkdir "$made"
cp "$STATE"/quorrel.pws "$STATE"/quorrel.fil "$STATE"/autohelp.fil "$RESULTS"/learner.jsonl \
    "$RESULTS"/learner2.jsonl "$made/"

# shellcheck source=tests/install/layout.sh
source "$HERE/layout.sh"
planted_in_state_folder "$deb"

step "apt-get remove: the teachers' code and choices stay"
apt-get remove -y -q quorrel >/dev/null
[ ! -e /usr/lib/quorrel/quorrel1 ] || fail "the runner is still there"
for file in "$STATE"/quorrel.pws "$STATE"/quorrel.fil "$STATE"/autohelp.fil "$RESULTS"/learner.jsonl \
    "$RESULTS"/learner2.jsonl; do
    [ -f "$file" ] || fail "$file went with apt-get remove"
done
[ -f /etc/quorrel/quorrel.ini ] || fail "the settings went with apt-get remove"

step "apt-get purge: they go, the results with them, and it says what stays"
apt-get purge -y -q quorrel >apt-purge.log 2>&1
[ ! -e "$STATE" ] || fail "$STATE is still there after apt-get purge"
[ ! -e "$RESULTS" ] || fail "$RESULTS is still there after apt-get purge"
[ ! -e /etc/quorrel/quorrel.ini ] || fail "/etc/quorrel/quorrel.ini is still there after apt-get purge"
grep -q 'A results folder that \[results\] folder= named elsewhere' apt-purge.log ||
    fail "apt-get purge does not say what it leaves: $(cat apt-purge.log)"
step "an administrator's dpkg-statoverride is applied after a purge and reinstall"
dpkg-statoverride --add teacher quorrel 2770 "$STATE"
dpkg-statoverride --add root quorrel 1733 "$RESULTS"
apt-get install -y -q --no-install-recommends "$deb" >>apt-install.log 2>&1 || {
    tail -30 apt-install.log
    fail "the package did not install again"
}
expect_stat "$STATE" '%U:%G %a' 'teacher:quorrel 2770'
expect_stat "$RESULTS" '%U:%G %a' 'root:quorrel 1733'
dpkg-statoverride --remove "$STATE"
dpkg-statoverride --remove "$RESULTS"
apt-get purge -y -q quorrel >/dev/null
[ ! -e "$STATE" ] || fail "$STATE is still there after the second apt-get purge"

previous_layout "$deb" "$made"
step "the upgrade to $(basename "$deb")"
apt-get install -y -q --no-install-recommends "$deb" >apt-upgrade.log 2>&1 || {
    tail -30 apt-upgrade.log
    fail "the upgrade did not install"
}
grep -q "$OLD_RESULTS is now $RESULTS" apt-upgrade.log || fail "the upgrade did not say where the results went"
upgraded_layout
# The teachers' code and fixed test are in force as before, and their window reads the
# learners' runs at the results folder's new place.
as learner learner-runs
as teacher teacher-reads-results
cleanup
PIDS=()
dpkg-statoverride --remove "$STATE"
dpkg-statoverride --remove "$RESULTS"
apt-get purge -y -q quorrel >/dev/null
[ ! -e "$STATE" ] || fail "$STATE is still there after the last apt-get purge"
[ ! -e "$RESULTS" ] || fail "$RESULTS is still there after the last apt-get purge"
echo "install test: passed"
