#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""First start: the four help boxes in order over the main window; Auto help off; a
restart shows no help."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

MAIN_TITLE = "Quorrel system #1"

HELP_BOXES = [
    "\n".join([
        "ZOLVEN Quorrel System #1 NT and W95 Ver. 2.00",
        "",
        "The easiest and fastest way to create multiple choice tests.",
        "",
        "",
        "",
        "1- Edit test file - allows user creating test file.",
        "",
        "2- Enable selecting file - allows user selecting test file.  You need to have authorize code to "
        "change this option.  After install the software, the default authorize code is: plover",
        "",
        "3- Disable selecting file - allows user running from predifined test file, Also you need to have "
        "authorize code to change this option. Select the test file that you want it to be automatically "
        "loaded from the Open file dialog box.",
        "",
        "Test files are read and written in code page 1252 (Western European). The administrator chooses it "
        "with codepage= in the [files] section of quorrel.ini.",
    ]),
    "\n4- Help - displays the help information.",
    "\n".join([
        "",
        "8- Continue - Start loading the test file.  If you selected the Enable selecting file option then you "
        "have the opportunity to select test file from a dialog box file open otherwise the program "
        "automatically load the predefined test file.  If you select the number of questions to work with "
        "less than maximum number then program will randomly pick the questions from the test file but not "
        "2 questions twice in the same session.",
        "",
        "9- The full score is taken on the first pick.  You can continue to pick the choices to find the "
        "correct answer but the next run the answer may not be in the same order either the questions may be "
        "in the same order. They are in random orders in each run",
    ]),
    "\n".join([
        "",
        "10- Editing test file - It is a tool to create test files. Maximum of 255 characters for each "
        "question and answer.",
        "11- Type in the information in each text boxes.  The information is automatically saved when you "
        "select the Exit button.",
        "12- The Quorrel System 1 automatically detect how many questions are in the test file when loading "
        "the test file.",
        " ",
    ]),
]


def help_boxes_in_order(s, runner):
    for number, expected in enumerate(HELP_BOXES, start=1):
        box = runner.message(driver.RUNNER_TITLE)
        expect_equal(box.text(), expected, f"text of help box {number}")
        expect_equal(box.buttons(), ["OK"], f"buttons of help box {number}")
        s.shot(f"help-box-{number}")
        box.answer("OK")


def body(s):
    marker = s.program_file("autohelp.fil")
    check(not os.path.exists(marker), "the staged program folder already holds autohelp.fil")

    runner = s.start("quorrel1")
    main = runner.window(MAIN_TITLE, {"frame", "window"})
    log("main window up; expecting the four help boxes")
    help_boxes_in_order(s, runner)
    check(not any(w.name == driver.RUNNER_TITLE for w in runner.windows()),
          "a fifth box followed the four help boxes")

    main = runner.window(MAIN_TITLE, {"frame", "window"})
    welcome = driver.find_all(main, {"push button"}, "WELCOME ")
    check(welcome, "the main window has no \"WELCOME \" button:\n" + driver.describe(main))
    s.shot("main-window")

    check(driver.menu_checked(main, "Help", "Auto help"), "Auto help is not checked at a first start")
    driver.menu(main, "Help", "Auto help")
    driver.poll("autohelp.fil to be written", lambda: os.path.exists(marker), 10)
    with open(marker, "rb") as f:
        expect_equal(f.read(), b'"autohelp"\r\n', "content of autohelp.fil")
    check(not driver.menu_checked(main, "Help", "Auto help"), "Auto help is still checked after switching it off")
    s.shot("auto-help-off")

    driver.menu(main, "File", "Exit")
    runner.wait_exit(10)
    log("runner ended by File > Exit; starting it again")

    runner = s.start("quorrel1")
    main = runner.window(MAIN_TITLE, {"frame", "window"})
    time.sleep(2.5)  # the help would have come up by now
    boxes = [w for w in runner.windows() if w.name == driver.RUNNER_TITLE]
    check(not boxes, "help shown although autohelp.fil exists")
    check(not driver.menu_checked(main, "Help", "Auto help"), "Auto help is checked although autohelp.fil exists")
    s.shot("restart-no-help")

    # The window manager's close (Alt+F4 in openbox) does not end the program: the main
    # window has no control box, and Exit is the way out.
    driver.click(driver.find_one(main, {"push button"}, "WELCOME "), "WELCOME ")
    driver.key("alt+F4")
    time.sleep(1.5)
    check(runner.running(), "Alt+F4 ended the runner")
    main = runner.window(MAIN_TITLE, {"frame", "window"}, 5)

    # About: the title and the version, closed by its OK.
    driver.menu(main, "Help", "About")
    about = runner.window("About")
    texts = [driver.text_of(label) for label in driver.find_all(about, {"label"})]
    check(MAIN_TITLE in texts and " Ver. 2.00" in texts, f"the about box shows {texts!r}")
    s.shot("about-box")
    driver.click(driver.find_one(about, {"push button"}, "OK"), "OK")
    runner.no_window("About", 10)

    # File > Edit test file starts the editor beside the runner; cancelling its first
    # Open dialog ends the editor, and the runner goes on.
    driver.menu(main, "File", "Edit test file")
    editor = s.find_program("pennick")
    dialog = driver.FileDialog(editor, "Open File")
    # The runner brought the editor's window to the front by the process it started.
    driver.poll("the editor's window to be the active one", lambda: driver.active_window_pid() == editor.pid, 10)
    s.shot("editor-started-from-runner")
    dialog.cancel()
    editor.wait_exit(10)
    check(runner.running(), "the runner ended with the editor")

    # Switched on again, the marker goes and the next start shows the help again.
    driver.menu(main, "Help", "Auto help")
    driver.poll("autohelp.fil to be deleted", lambda: not os.path.exists(marker), 10)
    driver.menu(main, "File", "Exit")
    runner.wait_exit(10)


if __name__ == "__main__":
    driver.main("first_start", body)
