#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Nothing lost, nothing opened by accident, on the real programs: a link left under the
editor's temporary name leads the rewrite nowhere; a sound name written with backslashes,
as Windows writes it, survives the editor and plays in the runner; a settings file that
cannot be deleted keeps test file selection disabled and says so; and a learner's
account that may not read the teacher's code file meets a shut lock, not the shipped
code. That last part runs the runner as an ordinary account (nobody) when the scenario
runs as root, in a desktop session of that account's own."""

import atexit
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
LEARNER = sys.argv[1:2] == ["--learner"]
NOBODY = 65534


def start_own_session():
    """A D-Bus session bus and an accessibility bus of this account: another account's buses
    take no connections from it. Everything started here ends with this process."""
    said = subprocess.run(["dbus-daemon", "--session", "--fork", "--nopidfile", "--print-address=1",
                           "--print-pid=1"], capture_output=True, text=True, check=True, timeout=30).stdout.split()
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = said[0]
    pids = [int(said[1])]
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop():
        # The accessibility bus and its registry are the launcher's children.
        children = []
        for entry in os.listdir("/proc"):
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    if int(stat.read().rsplit(") ", 1)[1].split()[1]) == launcher.pid:
                        children.append(int(entry))
            except (OSError, ValueError, IndexError):
                continue
        for pid in [launcher.pid, *children, *pids]:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    atexit.register(stop)
    end = time.monotonic() + 20
    while subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                          "org.a11y.Bus.GetAddress"], capture_output=True).returncode != 0:
        if time.monotonic() > end:
            raise SystemExit("the learner's accessibility bus did not start")
        time.sleep(0.2)


if LEARNER:
    start_own_session()  # before pyatspi comes in with the driver

sys.path.insert(0, HERE)
import driver  # noqa: E402
import flows  # noqa: E402
import testfiles  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

TITLE = "Arithmetic"
ROOT = os.geteuid() == 0
TEMPORARY_NAME = "~~Tmp~~.Tmp"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def link_under_temporary_name(s, test):
    """A link under the temporary file's name, to a file of somebody else's: the editor's
    rewrite removes the link and leaves that file alone."""
    victim = s.write(s.file("notes.txt"), b"somebody else's notes\n")
    os.symlink(victim, s.file(TEMPORARY_NAME))
    before = read(test)
    editor = s.start("pennick")
    window = flows.unlock_editor(editor, test)
    flows.press(window, "Next")
    flows.settle()
    flows.press(flows.editor_window(editor), "Exit")
    editor.wait_exit(15)
    expect_equal(read(victim), b"somebody else's notes\n", "the file the leftover link pointed to")
    check(not os.path.islink(test), "the test file became a link")
    expect_equal(read(test), before, "the test file after the editor's Exit")
    check(not os.path.lexists(s.file(TEMPORARY_NAME)), "the temporary name is still taken")


def sink_inputs_of(pid):
    said = subprocess.run(["pactl", "list", "sink-inputs"], capture_output=True, text=True, timeout=15).stdout
    return said.count(f'application.process.id = "{pid}"')


def backslash_sound_name(s):
    """snd\\q01.wav, as a test made on Windows names a sound in a folder beside it: the editor
    keeps the name, and the runner plays it on Q."""
    os.makedirs(s.file("snd"))
    shutil.copy(s.program_file("q01.wav"), s.file("snd", "q01.wav"))
    name = "snd\\q01.wav"
    data = testfiles.header("Sounds") + testfiles.question(1, "Which planet is this?", "Mars", "Venus", "Pluto",
                                                           "Vulcan", sound=name)
    test = s.write(s.file("sounds.txt"), data)

    editor = s.start("pennick")
    window = flows.unlock_editor(editor, test)
    flows.press(window, "Next")  # shows the question: a name the runner can play stays in its box
    flows.settle()
    flows.press(flows.editor_window(editor), "Next")  # saves it, with whatever the box holds
    editor.answer_messages(2)  # there are no records greater than 2
    flows.press(flows.editor_window(editor), "Exit")
    editor.wait_exit(15)
    expect_equal(testfiles.fields_of(read(test), 2)[1], name, "the question's sound name after the editor")
    expect_equal(read(test), data, "the test file after the editor")

    if not os.environ.get("PULSE_SERVER"):
        driver.skip("no sound server: ./test.sh starts a private PulseAudio (tools/services/pulse.sh)")
    runner, main = flows.start_runner(s)
    flows.continue_with(runner, main, test)
    flows.count_box(runner, "Sounds", 1).answer("OK")
    screen = flows.QuestionScreen(runner, "Sounds", {})
    driver.make_active(screen.window, driver.find_one(screen.window, {"label"}, "Which planet is this?"),
                       "the question screen")
    driver.key("q")
    driver.poll("the runner to play snd\\q01.wav", lambda: sink_inputs_of(runner.pid) > 0, 10, 0.05)
    s.shot("sound-playing")
    driver.key("e")  # EXIT
    runner.wait_exit(15)


def read_only_folder(s, folder):
    """The folder made read-only for the programs; root ignores modes, so a read-only bind
    mount. Gives the undo."""
    if ROOT:
        subprocess.run(["mount", "--bind", folder, folder], check=True)
        subprocess.run(["mount", "-o", "remount,ro,bind", folder], check=True)
        return lambda: subprocess.run(["umount", folder], check=True)
    os.chmod(folder, 0o555)
    return lambda: os.chmod(folder, 0o755)


def settings_file_cannot_be_deleted(s, test):
    """Enable selecting test file, while quorrel.fil cannot be deleted: the message names it,
    the dialog stays, and selection stays disabled."""
    settings = s.write(s.program_file("quorrel.fil"), b'"' + test.encode() + b'"\r\n')
    undo = read_only_folder(s, s.folder)
    try:
        runner, main = flows.start_runner(s)
        driver.menu(main, "File", "Enable selecting test file")
        runner.answer_messages(2)  # the temporary-code message, while the initial code is in force
        dialog = driver.MessageBox(runner, runner.window("Password"))
        driver.typing_into(driver.box_below(dialog.window, "Type in your authorize number"), "plover")
        dialog.press("Enter")
        said = runner.message(driver.RUNNER_TITLE)
        text = said.text()
        check(text.startswith("Selecting the test file stays disabled: the settings file ")
              and settings in text, f"the message for a settings file that stays: {text!r}")
        s.shot("settings-file-stays")
        said.answer("OK")
        dialog = driver.MessageBox(runner, runner.window("Password"))
        dialog.answer("Cancel")
        main = flows.main_window(runner)
        check(driver.menu_checked(main, "File", "Disable selecting test file"),
              "Disable selecting test file lost its check mark")
        driver.menu(main, "File", "Exit")
        runner.wait_exit(10)
    finally:
        s.stop_all()
        undo()
    expect_equal(read(settings), b'"' + test.encode() + b'"\r\n', "the settings file")
    os.remove(settings)


def learner_steps(s):
    """As the learner: the code file cannot be read, so the dialog says so once and the lock
    stays shut, the shipped code included."""
    runner, main = flows.start_runner(s)
    driver.menu(main, "File", "Enable selecting test file")
    said = runner.message(driver.RUNNER_TITLE)
    text = said.text()
    check("quorrel.pws" in text and "cannot be read" in text, f"the message for an unreadable code file: {text!r}")
    check("temporary password" not in text, "the temporary code was offered")
    s.shot("code-file-unreadable")
    said.answer("OK")
    dialog = driver.MessageBox(runner, runner.window("Password"))
    driver.typing_into(driver.box_below(dialog.window, "Type in your authorize number"), "plover")
    dialog.press("Enter")
    runner.no_message(driver.RUNNER_TITLE, 2)
    check(any(w.name == "Password" for w in runner.windows()), "the shipped code opened the lock")
    dialog.answer("Cancel")
    driver.menu(flows.main_window(runner), "File", "Exit")
    runner.wait_exit(10)


def learner_reports(home):
    """The sanitizers' options for the learner's processes, with their reports written in its
    home: (variable, options, folder written, folder the reports belong in) for each."""
    reports = []
    for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
        options = os.environ.get(key, "").split(":")
        paths = [o for o in options if o.startswith("log_path=")]
        if not paths:
            continue
        wanted = paths[0][len("log_path="):]
        written = os.path.join(home, key.lower())
        os.makedirs(written)
        options = [f"log_path={os.path.join(written, os.path.basename(wanted))}" if o in paths else o
                   for o in options]
        reports.append((key, ":".join(options), written, os.path.dirname(wanted)))
    return reports


def code_file_the_learner_cannot_read(s):
    code_file = s.program_file("quorrel.pws")
    check(os.path.exists(code_file), "no code file was made by the editor")
    os.chmod(code_file, 0o600 if ROOT else 0o000)
    before_mode = os.stat(code_file)
    if not ROOT:
        try:
            learner_steps(s)
        finally:
            os.chmod(code_file, 0o600)
        return

    # The learner's own account: its home, its buses, a copy of the X cookie it may read, and
    # a copy of these scripts (the checkout may lie where nobody may enter, under /root say).
    home = tempfile.mkdtemp(prefix="quorrel-learner-", dir=os.path.dirname(s.root))
    s.on_cleanup(lambda: shutil.rmtree(home, ignore_errors=True))
    scripts = os.path.join(home, "e2e")
    shutil.copytree(HERE, scripts, ignore=shutil.ignore_patterns("__pycache__"))
    reports = learner_reports(home)
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    cookie = os.path.join(home, "Xauthority")
    shutil.copy(os.environ["XAUTHORITY"], cookie)
    for path in (home, runtime, cookie, *(written for _, _, written, _ in reports)):
        os.chown(path, NOBODY, NOBODY)
    for path in (s.root, s.folder, s.files):
        os.chmod(path, 0o755)
    screens = os.path.dirname(s.screens) if s.screens else None
    env = {key: value for key, value in os.environ.items()
           if key not in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME", "XAUTHORITY")}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XAUTHORITY=cookie, TMPDIR=home,
               QUORREL_TEST_RUNTIME=home, QUORREL_E2E_FOLDER=s.folder, QUORREL_E2E_FILES=s.files,
               QUORREL_E2E_STAGE=s.folder)
    if screens:
        env["QUORREL_E2E_SCREENS"] = os.path.join(home, "screens")
    else:
        env.pop("QUORREL_E2E_SCREENS", None)
    for key, options, _, _ in reports:
        env[key] = options
    log("the learner's part, as nobody")
    try:
        result = subprocess.run([sys.executable, "-B", os.path.join(scripts, os.path.basename(__file__)),
                                 "--learner"], env=env, user=NOBODY, group=NOBODY, extra_groups=[], cwd=home,
                                timeout=150)
    finally:
        # What the learner's processes wrote goes where the other runs' screens and reports are.
        if screens and os.path.isdir(os.path.join(home, "screens")):
            shutil.copytree(os.path.join(home, "screens"), screens, dirs_exist_ok=True)
        for _, _, written, wanted in reports:
            for name in os.listdir(written):
                shutil.copy(os.path.join(written, name), os.path.join(wanted, name))
    check(result.returncode == 0, f"the learner's part failed (exit status {result.returncode})")
    after = os.stat(code_file)
    expect_equal((after.st_uid, after.st_mode, after.st_mtime_ns),
                 (before_mode.st_uid, before_mode.st_mode, before_mode.st_mtime_ns), "the code file")


def body(s):
    test = s.write(s.file("arithmetic.txt"), testfiles.test_file(TITLE, testfiles.ARITHMETIC))
    s.write(s.program_file("autohelp.fil"), b'"autohelp"\r\n')  # no help at start: the folder goes read-only
    link_under_temporary_name(s, test)
    settings_file_cannot_be_deleted(s, test)
    code_file_the_learner_cannot_read(s)
    backslash_sound_name(s)


def reachable_by_others(path):
    while True:
        if not os.stat(path).st_mode & 0o001:
            return False
        parent = os.path.dirname(path)
        if parent == path:
            return True
        path = parent


def open_runtime():
    """The learner's account must reach the scenario's folders; a checkout under /root is out of
    its reach, so the scenario's folders then go into a folder of their own in /tmp."""
    base = os.path.abspath(os.environ.get("QUORREL_TEST_RUNTIME") or tempfile.gettempdir())
    if reachable_by_others(base):
        return
    base = tempfile.mkdtemp(prefix="quorrel-e2e-", dir="/tmp")
    os.chmod(base, 0o755)
    os.environ["QUORREL_TEST_RUNTIME"] = base

    def remove_if_empty():
        try:
            os.rmdir(base)
        except OSError:
            log(f"files kept for a look: {base}")
    atexit.register(remove_if_empty)


if __name__ == "__main__":
    if LEARNER:
        driver.main("hardening-learner", learner_steps, deadline=120)
    if ROOT:
        open_runtime()
    driver.main("hardening", body, deadline=280)
