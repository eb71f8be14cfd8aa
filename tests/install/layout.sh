# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's folders against what other accounts put in their way, sourced by inside.sh
# (which gives step, fail, expect_stat, STATE, RESULTS and OLD_RESULTS):
#
#   planted_in_state_folder DEB   a teacher's link, dangling link, FIFO and file where the
#                                 results folder used to be, each followed by the package
#                                 configured again: nothing changes through them, the
#                                 configure says so and succeeds
#   previous_layout DEB MADE      the package as it was (its own scripts: previous-postinst,
#                                 previous-postrm), two teachers' state files, learners'
#                                 results, an override on each folder, an edited quorrel.ini
#   upgraded_layout               after the upgrade: every file as it was, at its new place

# configure_again HOW DEB LOG: the installed package configured once more, as root.
configure_again() {
    case $1 in
        reconfigure) dpkg-reconfigure quorrel ;;
        reinstall) apt-get install -y -q --reinstall --no-install-recommends "$2" ;;
        unpacked) dpkg --unpack "$2" && dpkg --configure quorrel ;;
    esac >"$3.out" 2>"$3"
}

# What PATH is, owner, group and mode, a link not followed: one line to compare.
described() {
    stat -c '%F %U:%G %a %i' -- "$1"
}

planted_in_state_folder() {
    local deb=$1 kind how target before said
    # A folder only root may change, standing in for /etc: the link's target.
    install -d -o root -g root -m 755 /srv/root-only
    : >/srv/root-only/passwd
    before=$(described /srv/root-only)
    for kind in link dangling fifo file folder; do
        case $kind in
            link) how=reconfigure target=/srv/root-only ;;
            dangling) how=reinstall target=/srv/no-such-folder ;;
            fifo) how=unpacked target= ;;
            file | folder) how=reconfigure target= ;;
        esac
        step "a teacher's $kind where $OLD_RESULTS was, then the package configured again ($how)"
        case $kind in
            link | dangling) runuser -u teacher -- ln -s "$target" "$OLD_RESULTS" ;;
            fifo) runuser -u teacher -- mkfifo "$OLD_RESULTS" ;;
            file) runuser -u teacher -- touch "$OLD_RESULTS" ;;
            # A folder of the teacher's own: not the one the package made, so never moved.
            folder) runuser -u teacher -- mkdir -m 777 "$OLD_RESULTS" ;;
        esac
        local planted
        planted=$(described "$OLD_RESULTS")
        configure_again "$how" "$deb" "configure-$kind.log" || {
            cat "configure-$kind.log" >&2
            fail "configuring the package again over a teacher's $kind failed"
        }
        # The script speaks on standard error; apt passes what dpkg's scripts say on to its output.
        said=$(cat "configure-$kind.log")
        [ "$how" != reinstall ] || said+=$(cat "configure-$kind.log.out")
        [[ $said == *"$OLD_RESULTS"* ]] || fail "nothing was said of the teacher's $kind: $said"
        [ "$(described "$OLD_RESULTS")" = "$planted" ] ||
            fail "the teacher's $kind changed: $planted, now $(described "$OLD_RESULTS")"
        [ "$(described /srv/root-only)" = "$before" ] || fail "the link's target changed: $(described /srv/root-only)"
        [ "$(ls -A /srv/root-only)" = passwd ] || fail "something was made in the link's target"
        [ ! -e /srv/no-such-folder ] || fail "the dangling link's target was made"
        [ "$(readlink "$OLD_RESULTS" || true)" = "$target" ] || fail "the teacher's $kind was replaced"
        expect_stat "$RESULTS" '%F %U:%G %a' 'directory root:quorrel 3773'
        runuser -u teacher -- rm -d "$OLD_RESULTS"
    done
    rm -r /srv/root-only
}

# manifest FOLDER...: every file below each folder, its path relative to the folder, kind,
# owner, group, mode and a digest of its bytes, one line each.
manifest() {
    local folder
    for folder in "$@"; do
        (cd "$folder" && find . -mindepth 1 ! -type d -printf '%P %y %u:%g %m ' -exec sh -c 'sha256sum <"$0"' {} \; | sort)
    done
}

previous_layout() {
    local deb=$1 made=$2 version folder previous
    step "the package as it was: its results folder inside the state folder"
    version=$(dpkg-deb -f "$deb" Version)
    folder=$(mktemp -d)
    dpkg-deb -R "$deb" "$folder/package"
    cp "$HERE/previous-postinst" "$folder/package/DEBIAN/postinst"
    cp "$HERE/previous-postrm" "$folder/package/DEBIAN/postrm"
    sed -i "s/^Version: .*/Version: $version~previous/" "$folder/package/DEBIAN/control"
    previous=$HERE/quorrel-previous.deb
    dpkg-deb -b "$folder/package" "$previous" >/dev/null
    rm -rf "$folder"
    # An administrator's choice for each folder, as the previous package applied them; both
    # still let the teachers read everything and the learners add their runs.
    dpkg-statoverride --add teacher quorrel 2775 "$STATE"
    dpkg-statoverride --add root quorrel 1773 "$OLD_RESULTS"
    apt-get install -y -q --no-install-recommends "$previous" >>apt-install.log 2>&1 || {
        tail -30 apt-install.log
        fail "the previous package did not install"
    }
    expect_stat "$STATE" '%U:%G %a' 'teacher:quorrel 2775'
    expect_stat "$OLD_RESULTS" '%U:%G %a' 'root:quorrel 1773'
    # What the programs made for the teachers and the learners, each file as its account
    # left it: the code by one teacher, the fixed test and the help marker by the other.
    install -o teacher -g quorrel -m 664 "$made/quorrel.pws" "$STATE/"
    install -o teacher2 -g quorrel -m 664 "$made/quorrel.fil" "$made/autohelp.fil" "$STATE/"
    install -o learner -g quorrel -m 640 "$made/learner.jsonl" "$OLD_RESULTS/"
    install -o learner2 -g quorrel -m 640 "$made/learner2.jsonl" "$OLD_RESULTS/"
    # An administrator's own change to the settings, which the upgrade must keep.
    sed -i 's|^tests=$|tests=/srv/tests|' /etc/quorrel/quorrel.ini
    grep -qx 'tests=/srv/tests' /etc/quorrel/quorrel.ini || fail "quorrel.ini was not edited"
    manifest "$STATE" >state.before
    manifest "$OLD_RESULTS" >results.before
    grep -v '^results/' state.before >state.files.before
}

upgraded_layout() {
    step "after the upgrade: every file as it was, the results beside the state folder"
    if [ -e "$OLD_RESULTS" ] || [ -L "$OLD_RESULTS" ]; then
        fail "$OLD_RESULTS is still there after the upgrade"
    fi
    manifest "$STATE" >state.after
    diff state.files.before state.after || fail "the state files changed in the upgrade"
    manifest "$RESULTS" >results.after
    diff results.before results.after || fail "the results files changed in the upgrade"
    [ -s results.after ] || fail "no results after the upgrade"
    expect_stat "$STATE" '%U:%G %a' 'teacher:quorrel 2775'
    expect_stat "$RESULTS" '%U:%G %a' 'root:quorrel 1773'
    [ "$(dpkg-statoverride --list "$RESULTS")" = "root quorrel 1773 $RESULTS" ] ||
        fail "the override did not move to $RESULTS: $(dpkg-statoverride --list)"
    ! dpkg-statoverride --list "$OLD_RESULTS" >/dev/null || fail "the override for $OLD_RESULTS stayed"
    grep -qx 'tests=/srv/tests' /etc/quorrel/quorrel.ini || fail "the administrator's quorrel.ini was not kept"
    grep -qx "state=$STATE" /etc/quorrel/quorrel.ini || fail "quorrel.ini names no state folder"
    [ -z "$(ls -d /var/lib/quorrel-moving.* 2>/dev/null)" ] || fail "the upgrade left a folder aside"
}
