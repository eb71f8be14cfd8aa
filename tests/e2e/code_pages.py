#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Tests from a Russian and a Japanese machine on the real display: the installation's code page
set to 1251, then to 932, the runner reads each test's question and answers as they were written,
in faces that have their letters, and the about box names the code page in force."""

import json
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import flows  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "codepages")


def set_code_page(s, number):
    """codepage= in the program folder's quorrel.ini, the rest of the file as it was."""
    path = s.program_file("quorrel.ini")
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    text, found = re.subn(r"(?m)^codepage=.*$", f"codepage={number}", text)
    check(found == 1, f"no codepage= line in the shipped {path}")
    s.write(path, text.encode("utf-8"))


def one_question(s, name, title_of_about):
    with open(os.path.join(FIXTURES, name + ".json"), encoding="utf-8") as f:
        fixture = json.load(f)
    set_code_page(s, fixture["codepage"])
    test = s.file(fixture["file"])
    shutil.copy(os.path.join(FIXTURES, fixture["file"]), test)
    records = fixture["records"]
    title = records[0][0]
    questions = {r[0]: (r[2], r[4], r[6], r[8]) for r in records[1:]}

    runner, main = flows.start_runner(s)
    driver.menu(main, "Help", "About")
    about = runner.window("About")
    driver.find_one(about, {"label"}, f"Test files: code page {title_of_about}")
    s.shot(f"{name}-about")
    # The OK button is the flat green the about box gives it, not a shade of it.
    ok = driver.find_one(about, {"push button"}, "OK")
    x, y, w, h = driver.extents(ok)
    picture = s.file(f"{name}-about.png")
    driver.screenshot(picture)
    colours = driver.pixel_colours(picture, [(x + 6, y + h // 2), (x + w // 2, y + 5), (x + w - 7, y + h - 6)])
    expect_equal(colours, [(0, 255, 0)] * 3, "the OK button's colour on the screen")
    driver.click(driver.find_one(about, {"push button"}, "OK"), "OK")
    runner.no_window("About", 10)

    flows.continue_with(runner, main, test)
    box = flows.count_box(runner, title, len(questions))
    box.replace_text("1")
    box.answer("OK")
    screen = flows.QuestionScreen(runner, title, questions)
    flows.wait_for_question(screen, 1)
    _, question = screen.correct_place()  # the answers as written, in their cyclic order
    log(f"{name}: {question[:40]}...")
    check(question in questions, f"the question on screen is not one the test holds: {question!r}")
    s.shot(f"{name}-question")
    driver.click(driver.find_one(screen.window, {"push button"}, "EXIT"), "EXIT")
    runner.wait_exit(15)


def body(s):
    one_question(s, "cyrillic", "1251 (Cyrillic)")
    one_question(s, "japanese", "932 (Japanese)")


if __name__ == "__main__":
    driver.main("code_pages", body)
