#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Two editors on one test file: the first opens it and holds its lock file; the second is
told who has it open, opens it read-only, and cannot change it; the first saves a question
and exits; the second exits without rewriting. Nothing of the first one's work is lost."""

import os
import pwd
import re
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import flows  # noqa: E402
import testfiles  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

CHANGED = "What is 2 + 2, said the first teacher?"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def give_code(editor):
    """The access check of an existing file, as for editing; the Record Editor window."""
    editor.answer_messages(2)  # the temporary-code message, while the initial code is in force
    dialog = driver.MessageBox(editor, editor.window("Password"))
    driver.typing_into(driver.box_below(dialog.window, "Type in your authorize number"), "plover")
    dialog.press("Enter")
    editor.no_window("Password", 10)
    return flows.editor_window(editor)


def bring_forward(program, window):
    """Raises the window over the other editor's backdrop and window, which stand where it does."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid), "--name",
                            "^" + re.escape(window.name) + "$"], capture_output=True, text=True, timeout=15).stdout
    check(found.split(), f"no X window of {program.label} named {window.name!r}")
    for wid in found.split():
        driver.xdotool("windowraise", wid)
    time.sleep(0.5)
    driver.make_active(window, driver.find_one(window, {"label"}, "RECORDS"), f"{program.label}'s window")


def body(s):
    path = s.file("shared.txt")
    s.write(path, testfiles.test_file("Shared", testfiles.ARITHMETIC[:3]))
    lock = os.path.join(os.path.dirname(path), ".shared.txt.lock")

    first = s.start("pennick", "the first editor")
    flows.unlock_editor(first, path)
    first_window = flows.wait_caption(first, flows.editor_caption(path, 1, 4))
    check(os.path.exists(lock), "the first editor made no lock file")
    s.shot("first-editor-open")

    second = s.start("pennick", "the second editor")
    driver.FileDialog(second, flows.EDITOR_OPEN_TITLE).choose(path)
    asked = second.message(driver.EDITOR_TITLE)
    account = pwd.getpwuid(os.geteuid()).pw_name
    text = asked.text()
    log(f"the second editor asks: {text!r}")
    check(text.startswith("This test file is open in the editor of ") and
          f" ({account}) on {socket.gethostname()} since " in text and text.endswith("."),
          f"the second editor's question names nobody: {text!r}")
    expect_equal(asked.buttons(), ["Cancel", "Open anyway", "Open read-only"], "the question's buttons")
    s.shot("second-editor-asks")
    asked.answer("Open read-only")
    second_window = give_code(second)
    read_only = flows.editor_caption(path, 1, 4) + " (read-only)"
    second_window = flows.wait_caption(second, read_only)
    for name in ("Add", "Delete"):
        button = driver.find_one(second_window, {"push button"}, name)
        check("enabled" not in driver.states(button), f"{name} is not disabled in the read-only editor")
    s.shot("second-editor-read-only")

    # The first one edits question 1 and leaves it: saved in place, then the file rewritten at Exit.
    bring_forward(first, first_window)
    s.shot("first-editor-in-front")
    flows.press(first_window, "Next")
    first_window = flows.wait_caption(first, flows.editor_caption(path, 2, 4))
    flows.fill(first_window, "Question", CHANGED)
    flows.press(first_window, "Next")
    first_window = flows.wait_caption(first, flows.editor_caption(path, 3, 4))
    expect_equal(testfiles.fields_of(read(path), 2)[0], CHANGED, "question 1 after the first editor's Next")
    check(not os.path.exists(os.path.join(os.path.dirname(path), ".shared.txt.journal")),
          "the note of the save was left behind")
    flows.press(first_window, "Exit")
    first.wait_exit(15)
    check(not os.path.exists(lock), "the first editor left its lock file")
    saved = read(path)
    expect_equal(len(saved), 4 * testfiles.RECORD_LENGTH, "the file's length after the first editor's Exit")

    # The read-only one goes through the records and exits: the file stays as the first left it.
    flows.press(second_window, "Next")
    second_window = flows.wait_caption(second, flows.editor_caption(path, 2, 4) + " (read-only)")
    flows.press(second_window, "Exit")
    second.wait_exit(15)
    expect_equal(read(path), saved, "the file after the read-only editor's Exit")
    expect_equal(testfiles.fields_of(saved, 2)[0], CHANGED, "the first editor's question")
    check(not os.path.exists(lock), "a lock file was left behind")
    log("the first editor's work is all there; the second changed nothing")


if __name__ == "__main__":
    driver.main("two_editors", body)
