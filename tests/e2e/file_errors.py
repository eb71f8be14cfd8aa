#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""File errors as a user meets them: the editor given a path in a folder that does not
exist says "That path doesn't exist." and asks again; the runner given a garbage file
shows its one failure message and goes on running."""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import flows  # noqa: E402
import testfiles  # noqa: E402
from driver import check, expect_equal  # noqa: E402

TITLE = "Arithmetic"


def body(s):
    missing_folder = s.file("no such folder")
    path = os.path.join(missing_folder, "new test.txt")

    editor = s.start("pennick")
    driver.FileDialog(editor, flows.EDITOR_OPEN_TITLE).choose(path)
    create = editor.message("Create File?")
    expect_equal(create.text(), f"The file {path} does not exist. Do you want to create it?", "the question")
    create.answer("OK")
    error = editor.message("File Error")
    expect_equal(error.text(), "That path doesn't exist.", "the file error message")
    expect_equal(error.buttons(), ["OK"], "buttons of the file error message")
    s.shot("path-does-not-exist")
    error.answer("OK")
    check(not os.path.exists(missing_folder), "the editor made the missing folder")
    # The editor asks for a file again; cancelled before any file was loaded, it ends.
    dialog = driver.FileDialog(editor, flows.EDITOR_OPEN_TITLE)
    s.shot("asked-again")
    dialog.cancel()
    editor.wait_exit(10)

    # Bytes that are no test file: the one failure message, and the runner goes on.
    rng = random.Random(1382)
    garbage = s.write(s.file("garbage.txt"), bytes(rng.randrange(256) for _ in range(3 * 1382 + 17)))
    good = s.write(s.file("good.txt"), testfiles.test_file(TITLE, testfiles.ARITHMETIC))
    runner, main = flows.start_runner(s)
    flows.continue_with(runner, main, garbage)
    failure = runner.message(driver.RUNNER_TITLE)
    expect_equal(failure.text(), flows.FAILURE_TEXT, "the runner's failure message")
    expect_equal(failure.buttons(), ["OK"], "buttons of the failure message")
    s.shot("garbage-refused")
    failure.answer("OK")
    runner.no_message(driver.RUNNER_TITLE, 1.5)
    main = flows.main_window(runner)

    # A file of the header alone is refused the same way.
    header_only = s.write(s.file("header only.txt"), testfiles.header("Empty test"))
    flows.continue_with(runner, main, header_only)
    failure = runner.message(driver.RUNNER_TITLE)
    expect_equal(failure.text(), flows.FAILURE_TEXT, "the failure message for a header alone")
    failure.answer("OK")

    # After a failed load a good test loads normally.
    flows.continue_with(runner, main, good)
    box = flows.count_box(runner, TITLE, len(testfiles.ARITHMETIC))
    s.shot("good-test-after-failure")
    box.answer("Cancel")
    main = flows.main_window(runner)
    driver.menu(main, "File", "Exit")
    runner.wait_exit(10)


if __name__ == "__main__":
    driver.main("file_errors", body)
