# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The print spooler with a PDF printer as the default printer, for the tests that print for
# real. Exports QUORREL_CUPS_PDF_DIR (where the printed pages arrive as PDF files) and
# QUORREL_CUPS_PRINTER (the queue's name). The machine's CUPS set-up is put back as it was.

QUORREL_CUPS_QUEUE=QuorrelPDF
# A second queue that refuses every job, for the tests of a failed print job. A test picks
# it as its default printer with PRINTER=QuorrelRejecting.
QUORREL_CUPS_REFUSING_QUEUE=QuorrelRejecting
QUORREL_CUPS_PDF_CONF=/etc/cups/cups-pdf.conf
# Kept beside the original, not in the test folder, so that a run that was killed before it
# could tidy up still finds the original the next time.
QUORREL_CUPS_SAVED=/etc/cups/.quorrel-saved
QUORREL_CUPS_OWN_PID=
QUORREL_CUPS_PREVIOUS_DEFAULT=

_cups_running() { lpstat -r 2>/dev/null | grep -q 'is running'; }
_cups_idle() { [ -z "$(lpstat -o 2>/dev/null)" ]; }

# What cupsd writes when printers change. Kept only when we start cupsd ourselves, and put
# back once it has stopped; a cupsd that was already running keeps its own view of them.
_cups_state_files() { echo printers.conf printers.conf.O classes.conf classes.conf.O subscriptions.conf subscriptions.conf.O; }

_cups_save_conf() {
    mkdir -p "$QUORREL_CUPS_SAVED"
    cp -p "$QUORREL_CUPS_PDF_CONF" "$QUORREL_CUPS_SAVED/cups-pdf.conf"
}

_cups_save_state() {
    local f
    # Still there from a run whose cupsd outlived it: those copies are the originals.
    [ -e "$QUORREL_CUPS_SAVED/owners" ] && return 0
    mkdir -p "$QUORREL_CUPS_SAVED"
    for f in $(_cups_state_files); do
        if [ -e "/etc/cups/$f" ]; then cp -p "/etc/cups/$f" "$QUORREL_CUPS_SAVED/$f"; else touch "$QUORREL_CUPS_SAVED/$f.absent"; fi
    done
    # cupsd hands its folders to its own group when it starts.
    stat -c '%U:%G %n' /etc/cups /etc/cups/ppd >"$QUORREL_CUPS_SAVED/owners"
}

_cups_put_back() {
    local f owner path
    [ -d "$QUORREL_CUPS_SAVED" ] || return 0
    if [ -e "$QUORREL_CUPS_SAVED/cups-pdf.conf" ]; then
        cp -p "$QUORREL_CUPS_SAVED/cups-pdf.conf" "$QUORREL_CUPS_PDF_CONF" && rm -f "$QUORREL_CUPS_SAVED/cups-pdf.conf"
    fi
    # The printer files only while no cupsd runs, or it would write its own view over them.
    if [ -e "$QUORREL_CUPS_SAVED/owners" ] && ! pgrep -x cupsd >/dev/null 2>&1; then
        for f in $(_cups_state_files); do
            if [ -e "$QUORREL_CUPS_SAVED/$f" ]; then
                cp -p "$QUORREL_CUPS_SAVED/$f" "/etc/cups/$f"
            elif [ -e "$QUORREL_CUPS_SAVED/$f.absent" ]; then
                rm -f "/etc/cups/$f"
            fi
            rm -f "$QUORREL_CUPS_SAVED/$f" "$QUORREL_CUPS_SAVED/$f.absent"
        done
        rm -f /etc/cups/ppd/"$QUORREL_CUPS_QUEUE".ppd* /etc/cups/ppd/"$QUORREL_CUPS_REFUSING_QUEUE".ppd*
        while read -r owner path; do chown "$owner" "$path"; done <"$QUORREL_CUPS_SAVED/owners"
        rm -f "$QUORREL_CUPS_SAVED/owners"
    fi
    rmdir "$QUORREL_CUPS_SAVED" 2>/dev/null || true
}

_cups_stop() {
    local previous_default=$QUORREL_CUPS_PREVIOUS_DEFAULT
    if _cups_running; then
        wait_until 30 _cups_idle || cancel -a "$QUORREL_CUPS_QUEUE" 2>/dev/null
        if [ -n "$previous_default" ]; then lpadmin -d "$previous_default" 2>/dev/null; fi
        lpadmin -x "$QUORREL_CUPS_QUEUE" 2>/dev/null
        lpadmin -x "$QUORREL_CUPS_REFUSING_QUEUE" 2>/dev/null
    fi
    if [ -n "$QUORREL_CUPS_OWN_PID" ]; then
        kill "$QUORREL_CUPS_OWN_PID" 2>/dev/null
        local _
        for _ in $(seq 100); do kill -0 "$QUORREL_CUPS_OWN_PID" 2>/dev/null || break; sleep 0.1; done
        QUORREL_CUPS_OWN_PID=
    fi
    _cups_put_back
}

start_cups() {
    local tool
    for tool in cupsd lpstat lpadmin lp pdfinfo; do
        command -v "$tool" >/dev/null 2>&1 || { echo "cups: $tool is missing" >&2; return 1; }
    done
    [ -e "$QUORREL_CUPS_PDF_CONF" ] || { echo "cups: $QUORREL_CUPS_PDF_CONF is missing (printer-driver-cups-pdf)" >&2; return 1; }
    [ "$(id -u)" -eq 0 ] || { echo "cups: setting up a printer needs root" >&2; return 1; }

    # A run that was killed left its changes behind: undo them first.
    _cups_put_back
    _cups_save_conf

    local out=$QUORREL_TEST_RUNTIME/cups-pdf
    mkdir -p "$out"
    # cups-pdf writes as the job's user (or nobody for anonymous jobs).
    chmod 1777 "$out"
    sed -i '/^[[:space:]]*Out[[:space:]]/d' "$QUORREL_CUPS_PDF_CONF"
    echo "Out $out" >>"$QUORREL_CUPS_PDF_CONF"

    if ! _cups_running; then
        _cups_save_state
        cupsd -f >"$QUORREL_TEST_RUNTIME/cupsd.log" 2>&1 &
        QUORREL_CUPS_OWN_PID=$!
        service_started "$QUORREL_CUPS_OWN_PID"
    fi

    service_cleanup _cups_stop

    if ! wait_until 20 _cups_running; then
        echo "cups: the scheduler did not start (see $QUORREL_TEST_RUNTIME/cupsd.log)" >&2
        return 1
    fi
    QUORREL_CUPS_PREVIOUS_DEFAULT=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
    if [ "$QUORREL_CUPS_PREVIOUS_DEFAULT" = "$QUORREL_CUPS_QUEUE" ]; then QUORREL_CUPS_PREVIOUS_DEFAULT=; fi
    # lpadmin warns on every call that printer drivers are deprecated: only a failure is news.
    local said
    if ! said=$(lpadmin -p "$QUORREL_CUPS_QUEUE" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>&1) ||
        ! said=$(lpadmin -d "$QUORREL_CUPS_QUEUE" 2>&1); then
        echo "cups: could not add the PDF printer: $said" >&2
        return 1
    fi
    if said=$(lpadmin -p "$QUORREL_CUPS_REFUSING_QUEUE" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>&1) &&
        cupsreject -r "paper jam" "$QUORREL_CUPS_REFUSING_QUEUE"; then
        export QUORREL_CUPS_REJECTING=$QUORREL_CUPS_REFUSING_QUEUE
    else
        echo "cups: could not add the refusing printer: $said" >&2
    fi
    export QUORREL_CUPS_PDF_DIR=$out
    export QUORREL_CUPS_PRINTER=$QUORREL_CUPS_QUEUE
}
