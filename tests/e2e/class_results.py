#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A class's results: three learners take a test with planned right and wrong first picks;
quorrel-results shows their runs and the item analysis, and quorrel-convert results --items
prints the same figures.

The scenario runs under one account, so each learner's file is the one the runner wrote,
handed afterwards to one of the machine's own accounts (daemon, bin, nobody) as if that
account had written it: the readers go by a file's owner, as they do on a shared machine."""

import csv
import io
import os
import pwd
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import flows  # noqa: E402
import testfiles  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

TITLE = "Arithmetic"
QUESTIONS = [q[0] for q in testfiles.ARITHMETIC]
# Which questions each learner gets wrong at the first pick (then right).
PLANS = [("daemon", set()), ("bin", {0, 1}), ("nobody", {0, 1, 2, 3})]


def take(s, test, wrong):
    runner, main = flows.start_runner(s)
    flows.continue_with(runner, main, test)
    box = flows.count_box(runner, TITLE, len(QUESTIONS))
    box.answer("OK")
    screen = flows.QuestionScreen(runner, TITLE, {q[0]: q[1:] for q in testfiles.ARITHMETIC})
    previous = None
    for n in range(1, len(QUESTIONS) + 1):
        flows.wait_for_question(screen, n, previous)
        right, previous = screen.correct_place()
        if QUESTIONS.index(previous) in wrong:
            screen.pick_by_button(next(letter for letter in "ABCD" if letter != right))
            flows.settle()
        screen.pick_by_button(right)
        flows.settle()
        screen.next_question()
    percent = round(100 * (len(QUESTIONS) - len(wrong)) / len(QUESTIONS))
    result, texts = flows.result_panels(runner, TITLE)
    check(f"YOU MADE {percent}%, YOUR GRADE IS:" in texts, f"the result screen does not show {percent}%: {texts!r}")
    runner.no_message(TITLE, 1.5)  # recorded without a word
    driver.click(driver.find_one(result, {"push button"}, "EXIT"), "EXIT")
    runner.wait_exit(10)


def pearson(xs, ys):
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
    sxx = sum((x - mx) ** 2 for x in xs)
    syy = sum((y - my) ** 2 for y in ys)
    return None if sxx == 0 or syy == 0 else sxy / (sxx * syy) ** 0.5


def expected_items():
    """record -> (asked, facility, discrimination) as the CSV writes them, worked from the plans."""
    items = {}
    for q in range(len(QUESTIONS)):
        right = [0 if q in wrong else 1 for _, wrong in PLANS]
        rest = [100 * sum(1 for o in range(len(QUESTIONS)) if o != q and o not in wrong) / (len(QUESTIONS) - 1)
                for _, wrong in PLANS]
        r = pearson(right, rest)
        items[str(q + 2)] = (str(len(PLANS)), f"{100 * sum(right) / len(right):.1f}",
                             "\u2013" if r is None else f"{100 * r:.1f}")
    return items


def body(s):
    test = s.write(s.file("arithmetic.txt"), testfiles.test_file(TITLE, testfiles.ARITHMETIC))
    results = os.path.join(s.folder, "results")
    me = pwd.getpwuid(os.geteuid()).pw_name
    for account, wrong in PLANS:
        take(s, test, wrong)
        mine = os.path.join(results, f"{me}.jsonl")
        theirs = os.path.join(results, f"{account}.jsonl")
        os.rename(mine, theirs)
        entry = pwd.getpwnam(account)
        os.chown(theirs, entry.pw_uid, entry.pw_gid)
        os.chmod(theirs, 0o640)
        log(f"{account}: {len(open(theirs, 'rb').read().splitlines())} records")

    convert = os.path.join(s.folder, "quorrel-convert")
    items_csv = subprocess.run([convert, "results", results, "--items"], capture_output=True, text=True,
                               check=True).stdout
    log(items_csv)
    rows = list(csv.DictReader(io.StringIO(items_csv)))
    printed = {row["record"]: (row["asked"], row["facility"], row["discrimination"]) for row in rows}
    expect_equal(printed, expected_items(), "the item analysis quorrel-convert prints")
    s.keep(s.write(s.file("items.csv"), items_csv.encode()), "items-csv")

    window = s.start("quorrel-results")
    shown = window.window(f"Quorrel results - {results}")

    def cells():
        return [driver.text_of(n) for n in driver.find_all(shown, {"table cell"})]
    for account, _ in PLANS:
        driver.poll(f"{account}'s run in the runs list", lambda: account in cells())
    s.shot("results-runs")
    missing, count = driver.windows_without_icon(window.pid)
    check(count >= 1 and not missing, f"of the results window's {count} windows, these have no icon: {missing!r}")
    driver.click(driver.find_one(shown, {"page tab"}, "Item analysis"), "the tab Item analysis")

    seen = []

    def item_rows():
        # Every table of the window is in the tree, hidden tabs' too, without their headers: an
        # item row is six cells, the record first and the wrong answer picked first most fifth.
        texts = cells()
        seen[:] = texts
        got = {}
        for i in range(len(texts) - 5):
            row = texts[i:i + 6]
            if row[0] in printed and row[1].isdigit() and row[5].isdigit() and \
                    (row[4].startswith("answer ") or row[4] == "\u2013"):
                got[row[0]] = (row[1], row[2], row[3])
        return got if len(got) == len(printed) else None

    try:
        shown_items = driver.poll("the item analysis in the window", item_rows)
    except driver.ScenarioFailure:
        log(f"the window's table cells: {seen!r}")
        raise
    expect_equal(shown_items, printed, "the item analysis the window shows")
    s.shot("results-items")
    driver.click(driver.find_one(shown, {"page tab"}, "Charts"), "the tab Charts")
    s.shot("results-charts")
    driver.menu(shown, "File", "Exit")
    window.wait_exit(10)


if __name__ == "__main__":
    driver.main("class_results", body)
