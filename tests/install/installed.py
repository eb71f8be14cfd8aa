#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installed package, as its users meet it: one step of tools/chroot-test.sh --package,
run as the user the step names, in that user's own desktop session.

  installed.py teacher-first | learner-first | teacher-fixes | learner-runs | learner-takes-test
               | learner2-takes-test | teacher-reads-results

The programs are started as their menu entries start them (Exec in Path). The state folder
and the messages that must name it come from the installed settings."""

import configparser
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import driver  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402
import first_start  # noqa: E402  (the four help boxes)
import flows  # noqa: E402

ENTRIES = "/usr/share/applications"
STATE = "/var/lib/quorrel"
TEST_FILE = os.environ.get("QUORREL_INSTALL_TEST_FILE", "/srv/tests/fractions.txt")
TEST_TITLE = "Fractions"
TEST_QUESTIONS = 4
TEMPORARY = "Your temporary password is:  plover "
UPDATED = "Your new password is updated, please keep it in a safe place for future use."
NEW_CODE = "Kestrel 9"
CODE_LABEL = "Type in your authorize number"
# Beside the state folder, where only root can make or rename it.
RESULTS = "/var/lib/quorrel-results"
# The teacher's test, as tests/install/fractions.gift has it: question -> right, then wrong answers.
QUESTIONS = {
    "What is one half of 8?": ("4", "2", "6", "16"),
    "What is one quarter of 12?": ("3", "4", "6", "48"),
    "What is one third of 9?": ("3", "6", "27", "1"),
    "What is one half plus one quarter?": ("three quarters", "two sixths", "one sixth", "two quarters"),
}


def desktop_entry(program):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(ENTRIES, f"org.quorrel.{program}.desktop"))
    section = entry["Desktop Entry"]
    return section["Exec"].split(), section.get("Path", os.path.expanduser("~"))


class InstalledScenario(driver.Scenario):
    """A scenario over the installed programs rather than a copy of the staged folder."""

    def __init__(self, name, deadline=240):  # noqa: D107  (the base copies a stage we do not have)
        import tempfile
        self.name = name
        self.screens = None
        self.root = tempfile.mkdtemp(prefix=f"install-{name}-")
        self.files = os.path.join(self.root, "files")
        os.makedirs(self.files)
        self.runtime = os.path.join(self.root, "xdg")
        os.makedirs(self.runtime, mode=0o700)
        self.programs = []
        self.language = {}  # the desktop's own locale, as the session gives it
        self.cleanups = []
        self.shots = 0
        self.deadline = deadline

    def start(self, program, label=None):
        import subprocess
        command, folder = desktop_entry(program)
        process = subprocess.Popen(command, cwd=folder, env=self.env(), start_new_session=True,
                                   stdout=open(os.path.join(self.root, f"{program}.log"), "ab"),
                                   stderr=subprocess.STDOUT)
        started = driver.Program(self, process.pid, label or program, process)
        self.programs.append(started)
        log(f"started {' '.join(command)} in {folder} (pid {process.pid}) as {os.environ.get('USER')}")
        driver.poll(f"{program} to appear in the accessibility tree",
                    lambda: started.app() is not None or (not started.running() and self._ended_early(started)))
        return started


def state_file(name):
    return os.path.join(STATE, name)


def password_dialog(program):
    return driver.MessageBox(program, program.window("Password"))


def type_code(dialog, label, code):
    find = driver.box_below if label == CODE_LABEL else driver.box_right_of
    driver.typing_into(find(dialog.window, label, ("password text", "text")), code, f"the box {label!r}")


def start_runner_with_help(s):
    """The runner at a first start: the four help boxes and nothing else."""
    runner = s.start("quorrel1")
    first_start.help_boxes_in_order(s, runner)
    runner.no_message(driver.RUNNER_TITLE, 1.5)
    return runner, flows.main_window(runner)


def leave(runner, main):
    driver.menu(main, "File", "Exit")
    runner.wait_exit(10)


def teacher_first(s):
    # No error at the first start; the code file is made in the state folder.
    check(not os.path.exists(state_file("quorrel.pws")), "the state folder holds a code file before anyone started")
    runner, main = start_runner_with_help(s)
    driver.menu(main, "File", "Enable selecting test file")
    said = runner.answer_messages(3)
    expect_equal([text for _, text in said], [TEMPORARY], "what the teacher is told when the dialog opens")
    check(os.path.isfile(state_file("quorrel.pws")), "the code file was not made in the state folder")
    password_dialog(runner).answer("Cancel")
    leave(runner, main)


def learner_first(s):
    # The learner sees the temporary-code message and nothing fails.
    runner, main = start_runner_with_help(s)
    driver.menu(main, "File", "Disable selecting test file")
    said = runner.answer_messages(3)
    expect_equal([text for _, text in said], [TEMPORARY], "what the learner is told when the dialog opens")
    password_dialog(runner).answer("Cancel")
    # Auto help cannot be switched off by a learner: a message that names the state folder.
    driver.menu(main, "Help", "Auto help")
    said = runner.answer_messages(3)
    check(len(said) == 1 and state_file("autohelp.fil") in said[0][1],
          f"switching auto help off does not name {state_file('autohelp.fil')}: {said!r}")
    check(driver.menu_checked(main, "Help", "Auto help"), "Auto help shows off although the marker was not written")
    check(runner.running(), "the runner ended")
    leave(runner, main)


def teacher_fixes(s):
    # The teacher changes the code in the editor, then fixes the test with it.
    editor = s.start("pennick")
    driver.FileDialog(editor, flows.EDITOR_OPEN_TITLE).choose(TEST_FILE)
    temporary = editor.message(driver.EDITOR_TITLE)
    expect_equal(temporary.text(), TEMPORARY, "the editor's temporary-code message")
    temporary.answer("OK")
    dialog = password_dialog(editor)
    dialog.press("Changing your authorize number ")
    type_code(dialog, "Old #", "plover")
    type_code(dialog, "New #", NEW_CODE)
    type_code(dialog, "Verify New #", NEW_CODE)
    dialog.press("Enter")
    updated = editor.message(driver.EDITOR_TITLE)
    expect_equal(updated.text(), UPDATED, "the message after the change of code")
    updated.answer("OK")
    editor.no_window("Password", 10)
    flows.press(flows.editor_window(editor), "Exit")
    editor.wait_exit(15)

    runner = s.start("quorrel1")
    first_start.help_boxes_in_order(s, runner)
    main = flows.main_window(runner)
    driver.menu(main, "File", "Disable selecting test file")
    dialog = password_dialog(runner)
    runner.no_message(driver.RUNNER_TITLE, 1.5)  # the code is no longer temporary
    type_code(dialog, CODE_LABEL, NEW_CODE)
    dialog.press("Enter")
    driver.FileDialog(runner, flows.OPEN_TITLE).choose(TEST_FILE)
    runner.no_window("Password", 10)
    with open(state_file("quorrel.fil"), "rb") as f:
        expect_equal(f.read(), b'"' + TEST_FILE.encode() + b'"\r\n', "the settings file in the state folder")
    # The teacher switches the help at start off for everybody.
    driver.menu(main, "Help", "Auto help")
    runner.no_message(driver.RUNNER_TITLE, 1.5)
    check(os.path.isfile(state_file("autohelp.fil")), "the auto-help marker was not made in the state folder")
    leave(runner, main)


def learner_runs(s):
    # The fixed test loads without asking; the code does not let a learner change the choice.
    runner = s.start("quorrel1")
    main = flows.main_window(runner)
    runner.no_message(driver.RUNNER_TITLE, 1.5)  # the teacher switched the help off
    driver.menu(main, "Continue")
    box = flows.count_box(runner, TEST_TITLE, TEST_QUESTIONS)
    check(not any(w.name == flows.OPEN_TITLE for w in runner.windows()), "Continue asked for a test file")
    box.answer("Cancel")

    before = open(state_file("quorrel.fil"), "rb").read()
    driver.menu(main, "File", "Enable selecting test file")
    dialog = password_dialog(runner)
    runner.no_message(driver.RUNNER_TITLE, 1.5)
    type_code(dialog, CODE_LABEL, NEW_CODE)
    dialog.press("Enter")
    said = runner.answer_messages(3)
    check(len(said) == 1 and state_file("quorrel.fil") in said[0][1],
          f"the learner is not told that {state_file('quorrel.fil')} cannot be changed: {said!r}")
    expect_equal(open(state_file("quorrel.fil"), "rb").read(), before, "the settings file after the learner's try")
    password_dialog(runner).answer("Cancel")
    check(driver.menu_checked(main, "File", "Disable selecting test file"), "the marks say selection is enabled")
    leave(runner, main)


def take_test(s, wrong_first):
    """The fixed test to its end: the first wrong_first questions picked wrong first, the rest right."""
    runner = s.start("quorrel1")
    main = flows.main_window(runner)
    runner.no_message(driver.RUNNER_TITLE, 1.5)
    driver.menu(main, "Continue")
    flows.count_box(runner, TEST_TITLE, TEST_QUESTIONS).answer("OK")
    screen = flows.QuestionScreen(runner, TEST_TITLE, QUESTIONS)
    previous = None
    for n in range(1, TEST_QUESTIONS + 1):
        flows.wait_for_question(screen, n, previous)
        right, previous = screen.correct_place()
        if n <= wrong_first:
            screen.pick_by_button(next(letter for letter in "ABCD" if letter != right))
            flows.settle()
        screen.pick_by_button(right)
        flows.settle()
        screen.next_question()
    percent = round(100 * (TEST_QUESTIONS - wrong_first) / TEST_QUESTIONS)
    result, texts = flows.result_panels(runner, TEST_TITLE)
    check(f"YOU MADE {percent}%, YOUR GRADE IS:" in texts, f"the result screen does not show {percent}%: {texts!r}")
    # Recorded silently: no box saying the result could not be recorded.
    runner.no_message(TEST_TITLE, 2)
    s.shot(f"result-{os.environ.get('USER')}")
    driver.click(driver.find_one(result, {"push button"}, "EXIT"), "EXIT")
    runner.wait_exit(10)
    own = os.path.join(RESULTS, f"{os.environ['USER']}.jsonl")
    lines = open(own, "rb").read().splitlines()
    expect_equal(len(lines), 2, f"records in {own}")
    check(b'"kind":"finish"' in lines[1] and f'"percent":{percent},'.encode() in lines[1],
          f"the finish record in {own}: {lines[1]!r}")
    # Nobody else's results can be listed or read.
    try:
        os.listdir(RESULTS)
        check(False, f"a learner can list {RESULTS}")
    except PermissionError:
        pass
    for other in ("learner", "learner2"):
        if other != os.environ["USER"] and os.path.exists(os.path.join(RESULTS, f"{other}.jsonl")):
            try:
                open(os.path.join(RESULTS, f"{other}.jsonl"), "rb").read()
                check(False, f"{os.environ['USER']} can read {other}'s results")
            except PermissionError:
                pass


def learner_takes_test(s):
    take_test(s, 0)


def learner2_takes_test(s):
    take_test(s, 1)


def teacher_reads_results(s):
    import subprocess
    runs = subprocess.run(["quorrel-convert", "results", RESULTS, "--runs"], capture_output=True, text=True,
                          check=True).stdout
    log(runs)
    for account, percent in (("learner", "100"), ("learner2", "75")):
        check(any(line.startswith(f"{account},") and f",{percent}," in line for line in runs.splitlines()),
              f"the teacher's runs list lacks {account} at {percent}%: {runs!r}")
    window = s.start("results")
    title = f"Quorrel results - {RESULTS}"
    shown = window.window(title)

    def both():
        texts = {driver.text_of(n) for n in driver.descendants(shown)}
        return texts if {"learner", "learner2"} <= texts else None
    driver.poll("both learners in the results window", both)
    s.shot("results-window")
    driver.menu(shown, "File", "Exit")
    window.wait_exit(10)


STEPS = {
    "teacher-first": teacher_first,
    "learner-first": learner_first,
    "teacher-fixes": teacher_fixes,
    "learner-runs": learner_runs,
    "learner-takes-test": learner_takes_test,
    "learner2-takes-test": learner2_takes_test,
    "teacher-reads-results": teacher_reads_results,
}

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in STEPS:
        sys.exit(f"usage: installed.py {' | '.join(STEPS)}")
    InstalledScenario(sys.argv[1]).run(STEPS[sys.argv[1]])
