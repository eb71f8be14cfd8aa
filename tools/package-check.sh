#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the package and the portable archive (cpack in build/default) and checks their
# parts with the ecosystem's own tools: desktop-file-validate on the menu entries,
# appstreamcli on the metainfo (alone and beside the entries it names), man --warnings on
# the manual pages, lintian on the package (no error, no warning: what stays is
# overridden in packaging/debian/lintian-overrides, with the reason). Any complaint fails.
# It also gathers the screenshots the metainfo names from the end-to-end tests' screens
# into build/default/screenshots/, for publishing with the release: run it after them, as
# test.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build/default
SYSTEM=$BUILD/packaging/system
failed=0
complain() {
    echo "package check: $*" >&2
    failed=1
}

echo "== package: cpack"
rm -f "$BUILD"/quorrel_*.deb "$BUILD"/quorrel-*-portable.tar.gz
(cd "$BUILD" && cpack >cpack.log 2>&1) || {
    tail -30 "$BUILD/cpack.log"
    exit 1
}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
deb=$BUILD/quorrel_${version}_amd64.deb
archive=$BUILD/quorrel-${version}-portable.tar.gz
[ -f "$deb" ] || complain "cpack made no $deb"
[ -f "$archive" ] || complain "cpack made no $archive"
ls -l "$deb" "$archive"

# The portable archive is the program folder that `cmake --install` makes.
portable=$(mktemp -d)
trap 'rm -rf "$portable"' EXIT
cmake --install "$BUILD" --prefix "$portable/folder" >/dev/null
listing=$(tar -tzf "$archive" | sed -e "s|^quorrel-${version}-portable/||" -e "s|/$||" | grep -v '^$' | sort)
installed=$(cd "$portable/folder" && find . -mindepth 1 | sed 's|^\./||' | sort)
[ "$listing" = "$installed" ] || complain "the portable archive is not the installed program folder:
$(diff <(echo "$installed") <(echo "$listing") || true)"

echo "== package: desktop-file-validate"
for entry in "$SYSTEM"/*.desktop; do
    said=$(desktop-file-validate "$entry" 2>&1) || complain "desktop-file-validate failed on $entry"
    [ -z "$said" ] || complain "desktop-file-validate on $entry: $said"
done

echo "== package: appstreamcli validate --no-net"
appstreamcli validate --no-net --pedantic --explain "$SYSTEM"/*.metainfo.xml || complain "the metainfo is not valid"
tree=$portable/system
DESTDIR=$tree cmake --install "$BUILD" --component system --prefix / >/dev/null
appstreamcli validate-tree --no-net --pedantic "$tree" || complain "the installed tree does not validate"

echo "== package: the metainfo's screenshots"
shots=$BUILD/screenshots
screens=$BUILD/e2e-screens
rm -rf "$shots"
mkdir -p "$shots"
while read -r name scenario screen; do
    found=$(compgen -G "$screens/$scenario/*-$screen.png" | head -1 || true)
    if [ -z "$found" ]; then
        complain "no screenshot $scenario/*-$screen.png from the end-to-end tests for $name.png"
        continue
    fi
    cp "$found" "$shots/$name.png"
    size=$(identify -format '%wx%h' "$shots/$name.png")
    grep -q "width=\"${size%x*}\" height=\"${size#*x}\">[^<]*/$name.png<" "$SYSTEM"/*.metainfo.xml ||
        complain "$name.png is $size, not the size the metainfo gives"
done <<'SHOTS'
main-window full_run main-window
question full_run question-1-right-by-key
result full_run result-screen
editor editor_creates question-1-typed
SHOTS
ls "$shots"

echo "== package: man --warnings"
for page in packaging/man/*.1; do
    # groff says what it thinks of a page on standard error; the status stays 0.
    said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 >/dev/null)
    [ -z "$said" ] || complain "man --warnings on $page: $said"
done

echo "== package: lintian"
said=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) || complain "lintian finds errors or warnings in $deb"
grep -v '^running with root privileges' <<<"$said" || true

exit $failed
