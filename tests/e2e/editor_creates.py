#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The editor creates a new test through its window (Create File? -> OK, the header,
three questions) and exits; the file holds exactly the expected bytes; the runner then
runs that test."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import flows  # noqa: E402
import testfiles  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

TITLE = "Birds"
INTRO = "Three questions about birds."
HELP = "Pick the one right answer."
QUESTIONS = [
    ("Which bird cannot fly?", "Penguin", "Sparrow", "Swallow", "Robin"),
    ("Which bird hoots at night?", "Owl", "Duck", "Gull", "Wren"),
    ("Which bird is the largest?", "Ostrich", "Finch", "Crow", "Magpie"),
]


def body(s):
    path = s.file("birds.txt")
    editor = s.start("pennick")
    dialog = driver.FileDialog(editor, flows.EDITOR_OPEN_TITLE)
    s.shot("open-file-dialog")
    # Every window of the editor carries its icon: the backdrop, the Record Editor, the Open File dialog.
    missing, count = driver.windows_without_icon(editor.pid)
    check(count >= 3 and not missing, f"of the editor's {count} windows, these have no icon: {missing!r}")
    dialog.choose(path)

    create = editor.message("Create File?")
    expect_equal(create.text(), f"The file {path} does not exist. Do you want to create it?", "the question")
    expect_equal(create.buttons(), ["Cancel", "OK"], "buttons of Create File?")
    s.shot("create-file")
    create.answer("OK")

    window = flows.wait_caption(editor, flows.editor_caption(path, 1, 1))
    check(os.path.getsize(path) == testfiles.RECORD_LENGTH, "the new file does not hold one blank record")
    for label in ("Title", "Font Size", "Introduction #1", "Help #1 Text"):
        driver.find_one(window, {"label"}, label, f"the header view's label {label!r}")
    flows.fill(window, "Title", TITLE)
    flows.fill(window, "Font Size", "20")
    flows.fill(window, "Introduction #1", INTRO)
    flows.fill(window, "Help #1 Text", HELP)
    s.shot("header-typed")

    for number, (question, correct, wrong1, wrong2, wrong3) in enumerate(QUESTIONS, start=1):
        flows.press(window, "Add")
        window = flows.wait_caption(editor, flows.editor_caption(path, number + 1, number + 1))
        number_box = driver.box_right_of(window, "Question Number")
        driver.poll(f"the question number {number}", lambda: driver.text_of(number_box) == str(number))
        flows.fill(window, "Question", question)
        flows.fill(window, "Correct Ans.", correct)
        flows.fill(window, "Wrong Ans1.", wrong1)
        flows.fill(window, "Wrong Ans2.", wrong2)
        flows.fill(window, "Wrong Ans3.", wrong3)
        s.shot(f"question-{number}-typed")

    flows.press(window, "Exit")
    editor.wait_exit(15)
    check(not os.path.exists(s.file("~~Tmp~~.Tmp")) and not os.path.exists(s.program_file("~~Tmp~~.Tmp")),
          "the temporary file was left behind")

    expected = testfiles.header(TITLE, "20", INTRO, HELP, "1")
    for number, q in enumerate(QUESTIONS, start=1):
        expected += testfiles.question(number, *q)
    with open(path, "rb") as f:
        actual = f.read()
    if actual != expected:
        for k in range(1, max(len(actual), len(expected)) // testfiles.RECORD_LENGTH + 1):
            a, e = testfiles.fields_of(actual, k), testfiles.fields_of(expected, k)
            if a != e:
                log(f"record {k}: expected {e}\n          actual   {a}")
    expect_equal(len(actual), len(expected), "length of the new test file")
    check(actual == expected, "the new test file's bytes differ (records above)")
    log("the editor wrote exactly the expected bytes")

    # The runner runs what the editor made.
    runner, main = flows.start_runner(s)
    flows.continue_with(runner, main, path)
    box = flows.count_box(runner, TITLE, 3)
    box.answer("OK")
    screen = flows.QuestionScreen(runner, TITLE, {q[0]: q[1:] for q in QUESTIONS})
    previous = None
    for n in range(1, 4):
        previous = flows.wait_for_question(screen, n, previous)[0]
        if n == 1:
            # F1: the short help, then the introduction and the help text typed in the editor.
            screen.press_keys("F1")
            for title, text in ((driver.RUNNER_TITLE, "help"), (TITLE, INTRO), (TITLE, HELP)):
                box = runner.message(title)
                expect_equal(box.text(), text, f"the box {title!r} after F1")
                box.answer("OK")
            s.shot("runner-after-f1")
        right, _ = screen.correct_place()
        screen.pick_by_key(right)
        flows.settle()
        s.shot(f"runner-question-{n}")
        screen.press_keys("n")
    result, texts = flows.result_panels(runner, TITLE)
    flows.check_result_screen(result, texts, TITLE, 3, "100%", "A")
    s.shot("runner-result")
    driver.click(driver.find_one(result, {"push button"}, "EXIT"), "EXIT")
    runner.wait_exit(10)


if __name__ == "__main__":
    driver.main("editor_creates", body)
