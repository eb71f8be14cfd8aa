#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A class's report: quorrel-results opens a class folder (the machine's accounts as learners,
one of them with a finish whose per cent was made up, one with a torn line), each tab is
photographed, and the runs are printed to the PDF printer: every learner's row is in the
printed text, the header on every page. quorrel-results --report writes the same without a
window."""

import json
import os
import pwd
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import flows  # noqa: E402
from driver import check, log  # noqa: E402

TITLE = "Fractions"
QUESTIONS = 20
DIGEST = "00112233445566778899aabbccddeeff"


def letter(ratio):
    return "A" if ratio >= 0.9 else "B" if ratio >= 0.8 else "C" if ratio >= 0.7 else "D" if ratio >= 0.6 else "F"


def finish(run, account, day, right, percent=None, grade=None):
    asked = []
    for q in range(QUESTIONS):
        ok = q < right
        asked.append({"record": q + 2, "rotation": q % 4, "first": 1, "answer": 0 if ok else 1 + q % 3,
                      "right": ok, "picks": 1 if ok else 2, "seconds": 4.25})
    test = {"file": "/srv/tests/fractions.txt", "title": TITLE, "digest": DIGEST}
    at = f"2026-11-{day:02d}T08:{run % 60:02d}:00.000Z"
    end = f"2026-11-{day:02d}T08:{run % 60:02d}:59.000Z"
    learner = {"account": account, "fullName": account, "host": "lab-07"}
    start = {"v": 1, "kind": "start", "run": f"{run:032x}", "at": at, "offset": 60, **learner, "test": test,
             "questions": QUESTIONS, "chosen": QUESTIONS}
    end_record = {"v": 1, "kind": "finish", "run": f"{run:032x}", **learner, "test": test, "start": at,
                  "startOffset": 60, "end": end, "endOffset": 60, "elapsed": 59.0, "questions": QUESTIONS,
                  "chosen": QUESTIONS, "asked": asked, "score": right,
                  "percent": (200 * right + QUESTIONS) // (2 * QUESTIONS) if percent is None else percent,
                  "grade": letter(right / QUESTIONS) if grade is None else grade}
    return json.dumps(start) + "\n" + json.dumps(end_record) + "\n"


def class_folder(s):
    """The machine's accounts, two runs each; the first account's second finish claims 100 %.
    The folder is the staged installation's own results folder, which the window opens."""
    folder = os.path.join(s.folder, "results")
    os.makedirs(folder, exist_ok=True)
    os.chmod(folder, 0o755)
    accounts = [e for e in pwd.getpwall() if 0 < e.pw_uid < 65534][:24]
    check(len(accounts) >= 5, f"too few accounts on this machine: {[e.pw_name for e in accounts]}")
    run = 0
    for i, entry in enumerate(accounts):
        path = os.path.join(folder, f"{entry.pw_name}.jsonl")
        text = ""
        for attempt in range(2):
            run += 1
            right = 8 + (i * 3 + attempt * 5) % 13
            made_up = i == 0 and attempt == 1
            text += finish(run, entry.pw_name, 1 + (i + attempt * 7) % 28, 5 if made_up else right,
                           100 if made_up else None, "A" if made_up else None)
        if i == 1:
            text += '{"v":1,"kind":"fin\n'  # torn
        with open(path, "w") as f:
            f.write(text)
        os.chown(path, entry.pw_uid, entry.pw_gid)
        os.chmod(path, 0o640)
    return folder, [e.pw_name for e in accounts]


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, timeout=120,
                          check=True).stdout


def check_report(text, accounts, what):
    pages = [p for p in text.split("\f") if p.strip()]
    check(pages, f"{what}: no page")
    for n, page in enumerate(pages, 1):
        for expected in (f"{TITLE} - Runs", "Learner", "Full name", "Percent", f"Page {n} of {len(pages)}"):
            check(expected in page, f"{what}, page {n}: no {expected!r}")
    for account in accounts:
        check(re.search(rf"^\s*{re.escape(account)}\s", text, re.M),
              f"{what}: no row of {account}")
    # The made-up 100 % of the first account shows as the 25 % its score gives, and says so.
    check(re.search(rf"^\s*{re.escape(accounts[0])}\s.*\b25%\s+F\b.*recomputed", text, re.M),
          f"{what}: the made-up finish is not shown recomputed")
    log(f"{what}: {len(pages)} page(s), every learner's row")


def body(s):
    folder, accounts = class_folder(s)
    pdf_dir = os.environ.get("QUORREL_CUPS_PDF_DIR", "")
    check(pdf_dir or not os.environ.get("CI"), "no CUPS PDF printer was started (tools/services/cups.sh)")

    # Without a window first: the same report, offscreen.
    offscreen = s.file("report.pdf")
    done = subprocess.run([s.program_file("quorrel-results"), "--report", folder, "-o", offscreen],
                          capture_output=True, text=True, timeout=120, env=s.env())
    check(done.returncode == 0, f"quorrel-results --report failed: {done.stderr}")
    check_report(pdf_text(offscreen), accounts, "the report written with --report")
    s.keep(offscreen, "report-offscreen")

    window = s.start("quorrel-results")
    shown = window.window(f"Quorrel results - {folder}")
    driver.poll(f"{accounts[-1]}'s run in the runs list",
                lambda: accounts[-1] in [driver.text_of(n) for n in driver.find_all(shown, {"table cell"})])
    # The torn line and the made-up finish are counted where the teacher sees them.
    driver.find_one(shown, {"push button"}, "2 files damaged, unreadable or not as written: see Files")
    for tab, name in (("Runs", "runs"), ("Item analysis", "items"), ("Statistics", "statistics"),
                      ("Charts", "charts"), ("Files", "files")):
        driver.click(driver.find_one(shown, {"page tab"}, tab), f"the tab {tab}")
        s.shot(f"report-tab-{name}")
    driver.click(driver.find_one(shown, {"page tab"}, "Runs"), "the tab Runs")

    if pdf_dir:
        before = flows.pdfs_now(pdf_dir)
        driver.menu(shown, "File", "Print the page shown")
        window.no_message("Print", 3)
        printed = flows.wait_pdf(pdf_dir, before)
        s.keep(printed, "report-printed")
        log(f"printed: {printed}")
        # The job is the report, every page of it. The spooler's PDF printer redraws the pages
        # through Ghostscript, whose fonts keep no text to read back: the text itself is checked
        # in the report written above, which is what went to the spooler.
        check("Fractions_-_Runs" in os.path.basename(printed), f"the printed job is not the report: {printed}")
        expect_pages = flows.pdf_pages(offscreen)
        check(flows.pdf_pages(printed) == expect_pages,
              f"the printed report has {flows.pdf_pages(printed)} pages, not {expect_pages}")
    else:
        log("no CUPS PDF printer was started; the printed report is not checked")
    driver.menu(shown, "File", "Exit")
    window.wait_exit(10)


if __name__ == "__main__":
    driver.main("class_report", body)
