#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Faults a user can run into: a read-only program folder (auto help, settings file, code
file, in both programs), the test file replaced or deleted between choosing and loading,
a test file that grows while the editor has it open, and a full disk at the editor's Exit.
Each must end in a message a user understands, with nothing lost that was saved, and no
crash."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import flows  # noqa: E402
import testfiles  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

TITLE = "Arithmetic"
ROOT = os.geteuid() == 0
findings = []


def note(text):
    """A fault handled in a way the user can live with, but worth a look."""
    findings.append(text)
    log(f"NOTE: {text}")


def read_only(s, folder):
    """The folder made read-only for the programs; root ignores modes, so a read-only bind mount."""
    if ROOT:
        subprocess.run(["mount", "--bind", folder, folder], check=True)
        s.on_cleanup(lambda: subprocess.run(["umount", folder], check=True))
        subprocess.run(["mount", "-o", "remount,ro,bind", folder], check=True)
    else:
        os.chmod(folder, 0o555)
        s.on_cleanup(lambda: os.chmod(folder, 0o755))
    check(not os.access(folder, os.W_OK) or ROOT, "the folder is still writable")


def mentions(messages, name):
    return any(name in text for _, text in messages)


def read_only_program_folder(s, test):
    read_only(s, s.folder)

    # The runner at a first start (no marker, so the help shows), then Auto help off.
    runner = s.start("quorrel1")
    main = runner.window(flows.MAIN_TITLE, {"frame", "window"})
    help_boxes = runner.answer_messages(3)
    expect_equal(len(help_boxes), 4, "help boxes at a first start")
    driver.menu(main, "Help", "Auto help")
    said = runner.answer_messages(3, shoot=lambda n: s.shot(f"read-only-auto-help-{n}"))
    check(mentions(said, "autohelp.fil"), f"no message names autohelp.fil: {said}")
    check(runner.running(), "the runner ended after failing to write autohelp.fil")
    if not driver.menu_checked(main, "Help", "Auto help"):
        note("Auto help shows unchecked although autohelp.fil could not be written")

    # The code file cannot be made; the settings file cannot be written.
    driver.menu(main, "File", "Disable selecting test file")
    said = runner.answer_messages(3, shoot=lambda n: s.shot(f"read-only-code-file-{n}"))
    check(mentions(said, "quorrel.pws"), f"no message names quorrel.pws: {said}")
    dialog = driver.MessageBox(runner, runner.window("Password"))
    driver.typing_into(driver.box_below(dialog.window, "Type in your authorize number"), "plover")
    dialog.press("Enter")
    driver.FileDialog(runner, flows.OPEN_TITLE).choose(test)
    said = runner.answer_messages(3, shoot=lambda n: s.shot(f"read-only-settings-file-{n}"))
    check(mentions(said, "quorrel.fil"), f"no message names quorrel.fil: {said}")
    check(not os.path.exists(s.program_file("quorrel.fil")), "a settings file appeared in a read-only folder")
    dialog = driver.MessageBox(runner, runner.window("Password"))
    dialog.answer("Cancel")
    main = flows.main_window(runner)
    driver.menu(main, "File", "Exit")
    runner.wait_exit(10)

    # The editor: the code file again, then a normal Exit of an unchanged test.
    before = open(test, "rb").read()
    editor = s.start("pennick")
    driver.FileDialog(editor, flows.EDITOR_OPEN_TITLE).choose(test)
    said = editor.answer_messages(3, shoot=lambda n: s.shot(f"editor-read-only-code-file-{n}"))
    check(mentions(said, "quorrel.pws"), f"the editor names no quorrel.pws: {said}")
    dialog = driver.MessageBox(editor, editor.window("Password"))
    driver.typing_into(driver.box_below(dialog.window, "Type in your authorize number"), "plover")
    dialog.press("Enter")
    editor.no_window("Password", 10)
    flows.press(flows.editor_window(editor), "Exit")
    said = editor.answer_messages(3)
    if said:
        note(f"the editor's Exit with a read-only program folder said: {said}")
    if editor.running():
        note("the editor is still running after Exit with a read-only program folder")
        s.shot("editor-exit-read-only")
    else:
        editor.wait_exit(5)
    expect_equal(open(test, "rb").read(), before, "the test file after the editor's Exit")
    s.stop_all()  # also undoes the read-only mount


def file_changes_under_the_runner(s, test):
    runner, main = flows.start_runner(s)
    good = open(test, "rb").read()

    # Replaced by garbage after it was typed in the Open dialog, before the load.
    dialog = flows.continue_to_open_dialog(runner, main)
    field = driver.find_one(dialog.window, {"text"}, "File name:")
    driver.typing_into(field, test, "File name:")
    s.write(test, b"\x00garbage" * 400)
    driver.key("Return")
    failure = runner.message(driver.RUNNER_TITLE)
    expect_equal(failure.text(), flows.FAILURE_TEXT, "the message for a replaced test file")
    failure.answer("OK")

    # Deleted after it was typed: the dialog itself refuses the name; cancelled, nothing happens.
    s.write(test, good)
    dialog = flows.continue_to_open_dialog(runner, main)
    field = driver.find_one(dialog.window, {"text"}, "File name:")
    driver.typing_into(field, test, "File name:")
    os.remove(test)
    driver.key("Return")
    said = runner.answer_messages(2)
    s.shot("deleted-before-load")
    if any(w.name == flows.OPEN_TITLE for w in runner.windows()):
        driver.FileDialog(runner, flows.OPEN_TITLE).cancel()
    else:
        check(said and said[-1][1] == flows.FAILURE_TEXT, f"a deleted test file gave {said}")
    runner.no_message(driver.RUNNER_TITLE, 1)
    main = flows.main_window(runner)

    # The predefined test deleted: Continue shows the failure message and no Open dialog.
    s.write(s.program_file("quorrel.fil"), b'"' + test.encode() + b'"\r\n')
    driver.menu(main, "Continue")
    failure = runner.message(driver.RUNNER_TITLE)
    expect_equal(failure.text(), flows.FAILURE_TEXT, "the message for a deleted predefined test")
    failure.answer("OK")
    check(not any(w.name == flows.OPEN_TITLE for w in runner.windows()), "the Open dialog followed the failure")
    os.remove(s.program_file("quorrel.fil"))
    s.write(test, good)
    driver.menu(main, "File", "Exit")
    runner.wait_exit(10)


def file_grows_under_the_editor(s, test):
    original = open(test, "rb").read()
    records = len(original) // testfiles.RECORD_LENGTH
    editor = s.start("pennick")
    window = flows.unlock_editor(editor, test)
    # Another program appends two questions while the editor has the file open.
    extra = testfiles.question(records, "Added elsewhere?", "yes", "no", "maybe", "never") + \
        testfiles.question(records + 1, "Also added?", "yes", "no", "maybe", "never")
    with open(test, "ab") as f:
        f.write(extra)
    for _ in range(records + 1):
        flows.press(window, "Next")
        flows.settle()
    said = editor.answer_messages(2)
    s.shot("grown-file-last-record")
    log(f"Next past the end said: {said}")
    # Exit finds the file longer than the editor left it: it writes nothing, says so and reads it again.
    flows.press(flows.editor_window(editor), "Exit")
    changed = editor.message(driver.EDITOR_TITLE)
    check(changed.text().startswith("This test file has been changed by another program"),
          f"Exit over a grown file said {changed.text()!r}")
    expect_equal(changed.buttons(), ["Reload", "Save mine as a copy"], "the buttons of the changed-file question")
    s.shot("grown-file-changed")
    changed.answer("Reload")
    flows.wait_caption(editor, flows.editor_caption(test, records, records + 2))
    flows.press(flows.editor_window(editor), "Exit")
    editor.answer_messages(2)
    editor.wait_exit(15)
    after = open(test, "rb").read()
    expect_equal(after, original + extra, "the grown file after the editor read it again and exited")


def disk_full_at_exit(s, test):
    if not ROOT:
        log("not root: the full disk is not tried")
        return
    small = os.path.join(s.root, "small")
    os.makedirs(small)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", small], check=True)
    s.on_cleanup(lambda: subprocess.run(["umount", small], check=True))
    path = os.path.join(small, "full.txt")
    original = open(test, "rb").read()
    s.write(path, original)

    editor = s.start("pennick")
    window = flows.unlock_editor(editor, path)
    flows.fill(window, "Title", "Arithmetic, edited")
    # Fill the disk.
    fd = os.open(os.path.join(small, "filler"), os.O_WRONLY | os.O_CREAT)
    try:
        while os.write(fd, b"\0" * 4096) > 0:
            pass
    except OSError:
        pass
    finally:
        os.close(fd)
    flows.press(window, "Exit")
    said = []
    try:
        box = editor.any_message(8)
        s.shot("disk-full-at-exit")
        said.append((box.window.name, box.text()))
        box.answer("OK" if "OK" in box.buttons() else box.buttons()[0])
    except driver.ScenarioFailure:
        pass  # no message: then the edit must have been saved, checked below
    said += editor.answer_messages(3)
    if editor.running():
        note(f"the editor keeps running after a failed Exit (said {said})")
    else:
        editor.wait_exit(5)
    after = open(path, "rb").read()
    edited = testfiles.header("Arithmetic, edited") + original[testfiles.RECORD_LENGTH:]
    check(len(after) == len(original), f"the test file is {len(after)} bytes after a full disk, was {len(original)}")
    if after == original:
        check(said, "the edit was lost without a word")
        log(f"the edit could not be saved, and the user was told: {said}")
    else:
        expect_equal(testfiles.fields_of(after, 1)[0], "Arithmetic, edited", "the saved title")
        check(after[testfiles.RECORD_LENGTH:] == edited[testfiles.RECORD_LENGTH:], "the questions changed")
        log(f"the edit was saved in place despite the full disk; the user was told: {said}")
    if not said:
        note("the full disk at Exit went without a message")


def body(s):
    test = s.write(s.file("arithmetic.txt"), testfiles.test_file(TITLE, testfiles.ARITHMETIC))
    read_only_program_folder(s, test)
    file_changes_under_the_runner(s, test)
    file_grows_under_the_editor(s, test)
    disk_full_at_exit(s, test)
    for text in findings:
        log(f"finding: {text}")


if __name__ == "__main__":
    driver.main("faults", body, deadline=280)
