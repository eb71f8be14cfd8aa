#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The access lock, through both programs: the temporary-code message, a wrong code
refused without a word, a predefined test fixed by the code and loaded by Continue
without a dialog; the editor asking for the code on an existing file and changing it;
the runner then taking the new code only."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import flows  # noqa: E402
import testfiles  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

TITLE = "Arithmetic"
TEMPORARY = "Your temporary password is:  plover "
UPDATED = "Your new password is updated, please keep it in a safe place for future use."
NEW_CODE = "Kestrel 9"
CODE_LABEL = "Type in your authorize number"


def password_dialog(program):
    return driver.MessageBox(program, program.window("Password"))


def type_code(dialog, label, code):
    find = driver.box_below if label == CODE_LABEL else driver.box_right_of
    driver.typing_into(find(dialog.window, label, ("password text", "text")), code, f"the box {label!r}")


def code_file_text(s):
    with open(s.program_file("quorrel.pws"), "rb") as f:
        return f.read()


def body(s):
    # A comma and blanks in the path: the settings file must give it back whole.
    os.makedirs(s.file("tests, spring"))
    test = s.write(s.file("tests, spring", "arith metic.txt"), testfiles.test_file(TITLE, testfiles.ARITHMETIC))
    check(not os.path.exists(s.program_file("quorrel.pws")), "the staged program folder holds a code file")
    settings = s.program_file("quorrel.fil")

    runner, main = flows.start_runner(s)
    check(driver.menu_checked(main, "File", "Enable selecting test file"), "selection is not enabled at first")

    # Disable selecting: the code file is made with the initial code, which is temporary.
    driver.menu(main, "File", "Disable selecting test file")
    temporary = runner.message(driver.RUNNER_TITLE)
    expect_equal(temporary.text(), TEMPORARY, "the temporary-code message")
    s.shot("temporary-code")
    temporary.answer("OK")
    stored = code_file_text(s)
    check(stored.endswith(b"\r\n") and stored.count(b"\n") == 1, f"the code file is not one line: {stored!r}")
    check(b"plover" not in stored, "the code file holds the code in the clear")
    log(f"code file: {stored[:16]!r}...")

    dialog = password_dialog(runner)
    expect_equal(dialog.texts(), ["Type in your authorize number"], "the runner's access dialog")
    type_code(dialog, CODE_LABEL, "Plover")  # wrong case
    dialog.press("Enter")
    runner.no_message(driver.RUNNER_TITLE, 2)
    check(runner.window("Password"), "the dialog closed on a wrong code")
    check(not os.path.exists(settings), "a wrong code changed the mode")
    s.shot("wrong-code-refused")

    type_code(dialog, CODE_LABEL, "plover")
    dialog.press("Enter")
    open_dialog = driver.FileDialog(runner, flows.OPEN_TITLE)
    s.shot("choose-predefined-test")
    open_dialog.choose(test)
    runner.no_window("Password", 10)
    with open(settings, "rb") as f:
        expect_equal(f.read(), b'"' + test.encode() + b'"\r\n', "the settings file")
    check(driver.menu_checked(main, "File", "Disable selecting test file"), "Disable selecting is not checked")

    # Continue loads the predefined test at once: the count box, no Open dialog.
    driver.menu(main, "Continue")
    box = flows.count_box(runner, TITLE, len(testfiles.ARITHMETIC))
    check(not any(w.name == flows.OPEN_TITLE for w in runner.windows()), "Continue showed the Open dialog")
    s.shot("predefined-test-loaded")
    box.answer("Cancel")
    flows.main_window(runner)
    driver.menu(main, "File", "Exit")
    runner.wait_exit(10)

    # The editor asks for the code before it lets the existing test be edited, and changes it.
    before = open(test, "rb").read()
    editor = s.start("pennick")
    driver.FileDialog(editor, flows.EDITOR_OPEN_TITLE).choose(test)
    temporary = editor.message(driver.EDITOR_TITLE)
    expect_equal(temporary.text(), TEMPORARY, "the editor's temporary-code message")
    temporary.answer("OK")
    dialog = password_dialog(editor)
    window = flows.editor_window(editor)
    check("enabled" not in driver.states(window) or "sensitive" not in driver.states(window),
          "the Record Editor is usable while the access dialog is open")
    s.shot("editor-asks-for-code")
    dialog.press("Changing your authorize number ")
    for label in ("Old #", "New #", "Verify New #"):
        driver.find_one(dialog.window, {"label"}, label)
    type_code(dialog, "Old #", "plover")
    type_code(dialog, "New #", NEW_CODE)
    type_code(dialog, "Verify New #", NEW_CODE)
    s.shot("change-of-code")
    dialog.press("Enter")
    updated = editor.message(driver.EDITOR_TITLE)
    expect_equal(updated.text(), UPDATED, "the message after the change of code")
    updated.answer("OK")
    editor.no_window("Password", 10)
    check(code_file_text(s) != stored, "the code file did not change")
    check(NEW_CODE.encode() not in code_file_text(s), "the new code is stored in the clear")
    window = flows.editor_window(editor)
    s.shot("editor-unlocked")
    flows.press(window, "Exit")
    editor.wait_exit(15)
    expect_equal(open(test, "rb").read(), before, "the test file after opening and leaving it unchanged")

    # The runner takes the new code, and only that.
    runner, main = flows.start_runner(s)
    driver.menu(main, "File", "Enable selecting test file")
    dialog = password_dialog(runner)
    runner.no_message(driver.RUNNER_TITLE, 1.5)  # the code is no longer temporary
    type_code(dialog, CODE_LABEL, "plover")
    dialog.press("Enter")
    runner.no_message(driver.RUNNER_TITLE, 1.5)
    check(os.path.exists(settings), "the old code still opened the lock")
    type_code(dialog, CODE_LABEL, NEW_CODE)
    dialog.press("Enter")
    runner.no_window("Password", 10)
    driver.poll("the settings file to go", lambda: not os.path.exists(settings), 5)
    check(driver.menu_checked(main, "File", "Enable selecting test file"), "Enable selecting is not checked")
    s.shot("new-code-accepted")
    driver.menu(main, "File", "Exit")
    runner.wait_exit(10)


if __name__ == "__main__":
    driver.main("access_lock", body)
